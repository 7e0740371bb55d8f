#include "inventory/screens/ItemCollectionPanel.h"

#include "platform/core/Format.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiText.h"
#include "ui/ProgressBar.h"
#include "ui/TabPanel.h"

void ItemCollectionPanelBase::Awake() {
    if (Panel) showToken_ = Panel->OnShow.AddListener([this](bool preselect) { OnShow(preselect); });
}

void ItemCollectionPanelBase::OnDestroy() {
    if (Panel) Panel->OnShow.RemoveListener(showToken_);
}

std::vector<ItemElement*> ItemCollectionPanelBase::Cards() const {
    std::vector<ItemElement*> cards;
    if (!CollectionItemsHolder) return cards;
    for (Transform* child : CollectionItemsHolder->children())
        if (!child->gameObject()->IsDestroyRequested())
            if (auto* card = child->gameObject()->GetComponent<ItemElement>()) cards.push_back(card);
    return cards;
}

void ItemCollectionPanelBase::ClearCards() {
    if (!CollectionItemsHolder) return;
    for (Transform* child : CollectionItemsHolder->children()) {
        child->gameObject()->SetActive(false);
        gameObject()->world().Destroy(child->gameObject());
    }
}

ItemElement* ItemCollectionPanelBase::NewCard() {
    if (!ItemTemplate || !CollectionItemsHolder) return nullptr;
    // The card wakes once it is whole, so that its labels know their phrases when they first connect.
    ConstructionScope scope(gameObject()->world());
    return ItemTemplate(CollectionItemsHolder);
}

void ItemCollectionPanelBase::ShowProgress(int owned, int total) {
    if (ProgressText) ProgressText->text = Text::Format("{0}/{1}", owned, total);
    // An empty collection shows an empty bar.
    if (ProgressBar) ProgressBar->Fill(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f);
}

void ItemCollectionPanelBase::AddCommingSoonCards() {
    for (int added = 0; static_cast<float>(added) < CommingSoonItems; ++added)
        if (ItemElement* card = NewCard()) card->SetupCommingSoon();
}

Routine ItemCollectionPanelBase::ScrollToTop() {
    co_await EndOfFrame();
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(1);
    if (CollectionItemsHolder)
        if (auto* rect = CollectionItemsHolder->gameObject()->GetComponent<RectTransform>())
            LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

int ItemCollectionPanelBase::CurrentLevelIndex() const {
    if (LevelPosition) return LevelPosition->GetCurrentGlobalLevelIndex();
    // Without a level under way: the level the player would play next.
    return LevelSeries ? LevelSeries->GetGlobalNextLevelIndex(Inventory::ReadLastCompletedLevelLevelIndex()) : 0;
}

// Counted the way the level screen numbers days (days without day screens are not counted), so the
// card names the day the player will see when the item comes.
int ItemCollectionPanelBase::DayIndexOf(int levelIndex) const {
    return LevelSeries ? LevelSeries->GetDisplayableDay(LevelSeries->GetDayIndex(levelIndex)) - 1 : 0;
}
