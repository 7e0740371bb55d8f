/*
 * Builds the object tree of a tabbed popup of item cards, and separately the pulsing badge on the
 * button that opens it. Build lays out the frame, an inactive tabs object, the button row and the
 * pages, then calls MakeTab for three item kinds. MakeTab hands its panel a card factory instead
 * of cards, so MakeCard runs only when that factory is called. Components switch sprites and
 * TintBySprite follows with the colours, which ties the looks to sprite identity. The panels and
 * the badge keep plain pointers into the content, so the content must outlive them.
 */
#include "scenes/screens/CollectionsScreen.h"
#include "platform/core/Math.h"
#include "scenes/parts/ScreenParts.h"

#include <cmath>
#include <utility>

#include "content/GameContent.h"
#include "art/sounds/GameSounds.h"
#include "art/sprites/HudSprites.h"
#include "scenes/parts/PopupCard.h"
#include "scenes/parts/RightToLeftRow.h"
#include "device/SoundPlay.h"
#include "inventory/screens/BandsItemElement.h"
#include "inventory/screens/CollectionsPopup.h"
#include "inventory/screens/EnterToolsCollectionButton.h"
#include "inventory/screens/ToolCollectionPanels.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/ItemIcons.h"
#include "ui/ProgressBar.h"
#include "ui/TabButton.h"
#include "ui/TabGroup.h"
#include "ui/TabPanel.h"
#include "ui/ThemedButtonData.h"
#include "ui/UiTheme.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

namespace {
// Both the card's own size and the grid's cell size, so the two cannot drift apart. Three columns
// take 3 x 280 + 2 x 22 of spacing + 20 of side padding = 904, within the page's 930 (a 1010 card
// less 40 at either side). A wider cell soon overflows the page.
constexpr Vec2 kCell{280, 330};

using ScreenParts::Localized;

// Gives an image the colour that goes with the sprite it shows (the cards' and tabs' backgrounds are
// sprites, switched by their components).
class TintBySprite : public Behaviour {
public:
    UiImage* Image = nullptr;
    // Sprites are matched by pointer, not by look, so the entries must be distinct objects and the
    // very ones the switching component assigns. There is no early exit from the search: if two
    // entries held the same sprite, the later colour would win.
    std::vector<std::pair<std::shared_ptr<Sprite>, Color>> Colors;
    // Runs late in the frame so that a sprite switched during Update gets its colour before
    // drawing. While the sprite is listed, the colour is written again on every pass, so a colour
    // set elsewhere does not last; with an unlisted sprite the colour is left alone.
    void LateUpdate() override {
        if (!Image) return;
        for (const auto& [sprite, color] : Colors)
            if (Image->sprite == sprite) Image->color = color;
    }
};

// The claim burst: a ring of stars that flies out and fades each time it is shown.
class StarBurst : public Behaviour {
public:
    std::vector<UiImage*> Stars;
    // The previous burst leaves its stars 150 units out and fully faded, so position, alpha and
    // scale are reset before the tweens start. Replaying therefore means switching the object off
    // and on again. An empty list skips the loop, and with it the division by the list's size.
    void OnEnable() override {
        for (size_t i = 0; i < Stars.size(); ++i) {
            UiImage* star = Stars[i];
            auto* rect = RectTransform::Of(star->gameObject());
            // Spreads the stars evenly over a full turn. With 8 stars the step is 45 degrees, so
            // star 0 flies to (150, 0) and star 2 to (0, 150).
            const float a = (2 * kPi) * static_cast<float>(i) / static_cast<float>(Stars.size());
            rect->anchoredPosition = {0, 0};
            star->color.a = 1;
            rect->transform()->localScale = Vec3(0.4f);
            DOAnchorPos(rect, Vec2(std::cos(a), std::sin(a)) * 150.0f, 0.6f).SetEase(Ease::OutQuad);
            DOScale(rect->transform(), Vec3(1.0f), 0.3f);
            DOFade(star, 0, 0.6f).SetEase(Ease::InQuad);
        }
    }
};

// Cards store the address of this object (see the end of MakeCard), so it is a static that lives
// as long as the program; a local copy would leave them with a dangling pointer.
const ThemedButtonData& CardPunch() {
    static const ThemedButtonData data = [] {
        ThemedButtonData d;
        d.PunchStrength = {0.18f, 0.18f, 0};
        d.PunchDuration = 0.4f;
        return d;
    }();
    return data;
}

// The radii differ by one unit, too little to see, but they ask for three different sprites.
// TintBySprite needs that to tell the states apart.
struct CardSprites {
    std::shared_ptr<Sprite> enabled = UiSprites::RoundedRect(40), disabled = UiSprites::RoundedRect(41),
                            selected = UiSprites::RoundedRect(42);
};

// A card: a rounded face, the icon, the frame of the selected tool, the claim pill, the unlock day, the
// new-item mark and the claim burst.
template <class TElement>
ItemElement* MakeCard(Transform* parent) {
    // Shared by the cards of one element type: each instantiation of the template has its own set,
    // made at its first card.
    static const CardSprites sprites;
    RectTransform* cell = MakeRect(parent, "Card", {0.5f, 0.5f}, {0, 0}, kCell);
    GameObject* o = cell->gameObject();
    ItemElement* card = o->AddComponent<TElement>();

    // Made before the face so that it draws behind it. It reaches 10 units past the card on each
    // side, and only that rim shows.
    RectTransform* frame = MakeRect(cell->transform(), "SelectedFrame", {0.5f, 0.5f}, {0, 0}, {0, 0});
    frame->Stretch();
    frame->SetOffsetMin({-10, -10});
    frame->SetOffsetMax({10, 10});
    auto* frameImage = frame->gameObject()->AddComponent<UiImage>();
    frameImage->sprite = UiSprites::RoundedRect(48);
    frameImage->type = UiImage::Type::Sliced;
    frameImage->color = Palette::Teal;
    frameImage->raycastTarget = false;
    card->SelectedFrame = frame->gameObject();

    RectTransform* face = MakeRect(cell->transform(), "Background", {0.5f, 0.5f}, {0, 0}, {0, 0});
    face->Stretch();
    card->BackgroundImage = face->gameObject()->AddComponent<UiImage>();
    card->BackgroundImage->type = UiImage::Type::Sliced;
    card->EnabledItemBackgroundSprite = sprites.enabled;
    card->DisabledItemBackgroundSprite = sprites.disabled;
    card->SelectedItemBackgroundSprite = sprites.selected;
    card->BackgroundImage->sprite = sprites.enabled;
    auto* tint = o->AddComponent<TintBySprite>();
    tint->Image = card->BackgroundImage;
    tint->Colors = {{sprites.enabled, Palette::Paper},
                    {sprites.disabled, Color::FromHex(0xE4DDEE)},
                    {sprites.selected, Color::FromHex(0xFFF3C4)}};

    ScreenParts::Picture(face->transform(), "IconBacking", {0.5f, 0.5f}, {0, 24}, {200, 200}, UiSprites::Circle(200),
            Color::FromHex(0xDED5EC));
    card->ItemImage = ScreenParts::Picture(face->transform(), "Icon", {0.5f, 0.5f}, {0, 24}, {170, 170}, nullptr, Color::White());
    card->ItemImage->preserveAspect = true;
    card->IconGrayscaleEffect = card->ItemImage->gameObject()->AddComponent<GreyOutEffect>();
    card->IconGrayscaleEffect->amount = 0.85f;
    card->CommingSoonSprite = HudSprites::Question(160);
    card->TintDisabledItemColor = Color(0.62f, 0.6f, 0.7f, 1);

    // Claim by watching an advert: a pill with a play mark (the card itself takes the tap).
    RectTransform* rv = MakeRect(face->transform(), "RvButton", {0.5f, 0}, {0, 18}, {232, 76});
    // With the pivot on the bottom edge, the 18 is the gap between the pill's foot and the card's,
    // whatever the pill's height.
    rv->pivot = {0.5f, 0};
    auto* pill = rv->gameObject()->AddComponent<UiImage>();
    pill->sprite = UiSprites::RoundedRect(38);
    pill->type = UiImage::Type::Sliced;
    pill->color = Deep(Palette::Coral);
    pill->raycastTarget = false;
    ScreenParts::ReadingRow(rv->gameObject(), 8);
    // Side of the square the shape is worked out in; it has to equal the size passed to
    // FromDistance below, or the triangle would be cut off or off centre.
    const float s = 64;
    auto play = UiSprites::FromDistance("collections-play", 64, [s](float x, float y) {
        // A rounded triangle pointing right.
        const float d1 = UiSprites::SegmentDistance(x, y, s * 0.3f, s * 0.2f, s * 0.3f, s * 0.8f);
        const float d2 = UiSprites::SegmentDistance(x, y, s * 0.3f, s * 0.2f, s * 0.8f, s * 0.5f);
        const float d3 = UiSprites::SegmentDistance(x, y, s * 0.3f, s * 0.8f, s * 0.8f, s * 0.5f);
        // The triangle's corners are (19.2, 12.8), (19.2, 51.2) and (51.2, 32). The slope 0.6 is
        // its half height over its length, 19.2 / 32, so this test agrees with the three segments.
        const bool inside = x > s * 0.3f && std::abs(y - s * 0.5f) < (s * 0.8f - x) * 0.6f;
        const float edge = std::min({d1, d2, d3}) - 4;
        // The distance is negative inside. Taking 4 off grows the shape by 4 units and rounds its
        // corners: a point 3 outside an edge gives -1 and is filled, one 5 outside gives 1 and is
        // not.
        return inside ? -std::max(std::min({d1, d2, d3}), 0.0f) - 4 : edge;
    });
    ScreenParts::Picture(rv->transform(), "Play", {0.5f, 0.5f}, {0, 0}, {44, 44}, play, Color::White());
    RectTransform* claimRect = MakeRect(rv->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {150, 60});
    UiText* claim = MakeLabel(claimRect->transform(), "", 36, Color::White(), TextAnchor::MiddleCenter, true);
    claim->wrap = false;
    claim->autoSize = true;
    claim->fontSizeMin = 20;
    Localized(claim, "claim");
    card->RvButton = rv->gameObject();
    card->RvButtonGrayscaleEffect = rv->gameObject()->AddComponent<GreyOutEffect>();

    // Shares the foot of the face with the claim pill: this spans 16 to 100 in height and the pill
    // 18 to 94, so they would overlap if shown together.
    RectTransform* unlockRect = MakeRect(face->transform(), "UnlocksAt", {0.5f, 0}, {0, 16}, {250, 84});
    unlockRect->pivot = {0.5f, 0};
    card->UnlocksAtText = MakeLabel(unlockRect->transform(), "", 30, Palette::Ink, TextAnchor::MiddleCenter, true);
    card->UnlocksAtText->autoSize = true;
    card->UnlocksAtText->fontSizeMin = 24;

    // Hangs on the cell, after the face, so it draws over the card, sticking out 10 to the right
    // and 14 above. The grid's spacing of 22 by 30 leaves room for that.
    RectTransform* mark = MakeRect(cell->transform(), "MarkNew", {1, 1}, {10, 14}, {150, 56});
    mark->pivot = {1, 1};
    auto* markImage = mark->gameObject()->AddComponent<UiImage>();
    markImage->sprite = UiSprites::RoundedRect(28);
    markImage->type = UiImage::Type::Sliced;
    markImage->color = Palette::Sun;
    markImage->raycastTarget = false;
    RectTransform* markText = MakeRect(mark->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    markText->Stretch();
    markText->SetOffsetMin({10, 0});
    markText->SetOffsetMax({-10, 0});
    UiText* fresh = MakeLabel(markText->transform(), "", 30, Palette::Ink, TextAnchor::MiddleCenter, true);
    fresh->wrap = false;
    fresh->autoSize = true;
    fresh->fontSizeMin = 16;
    Localized(fresh, "new_item");
    card->MarkNewGO = mark->gameObject();

    // Centred on the icon, which has the same 24 offset, and made last so that the stars fly over
    // the rest of the card.
    RectTransform* burst = MakeRect(cell->transform(), "ClaimBurst", {0.5f, 0.5f}, {0, 24}, {10, 10});
    auto* stars = burst->gameObject()->AddComponent<StarBurst>();
    for (int i = 0; i < 8; ++i)
        stars->Stars.push_back(
            ScreenParts::Picture(burst->transform(), "Star", {0.5f, 0.5f}, {0, 0}, {56, 56}, HudSprites::Star(64), Palette::Sun));
    card->ClaimBurst = burst->gameObject();
    card->ClaimSound = GameSounds::MakePlayer(o->transform(), "claim");
    card->ThemedButtonData = &CardPunch();

    card->Button = o->AddComponent<Button>();
    card->Button->targetGraphic = card->BackgroundImage;
    return card;
}

// One tab: its button in the row and its page (bar, count, grid) with the panel of kind TPanel.
template <class TPanel, class TElement, class TItem>
TabButton* MakeTab(Transform* row, Transform* pages, const std::string& phrase, const InventoryItemCollection<TItem>& items,
                   const GameContent& content, const ILevelPosition* level) {
    Button* button = MakeButton(row, phrase + "_tab", "", Palette::Sky, {290, 150});
    UiText* label = button->GetComponentInChildren<UiText>(true);
    label->autoSize = true;
    label->fontSizeMin = 22;
    label->fontSize = 42;
    Localized(label, phrase);
    GameSounds::Theme(button);
    auto* tab = button->gameObject()->AddComponent<TabButton>();
    auto* faceTint = button->gameObject()->AddComponent<TintBySprite>();
    // The cast gives null if the button's graphic is not an image, and TintBySprite then does
    // nothing. Its colours are filled in by Build, which knows the tab group's two sprites.
    faceTint->Image = dynamic_cast<UiImage*>(button->targetGraphic.Get());

    RectTransform* page = MakeRect(pages, phrase + "_page", {0.5f, 0.5f}, {0, 0}, {0, 0});
    page->Stretch();
    auto* tabPanel = page->gameObject()->AddComponent<TabPanel>();
    // The bar and the count sit side by side without overlapping: the bar spans -410 to 270 from
    // the centre and the count 270 to 430. Widening one means moving the other.
    ProgressBar* bar = ProgressBar::Create(page->transform(), "Progress", {0.5f, 1}, {-70, -20}, {680, 64}, Palette::Leaf);
    RectTransform::Of(bar->gameObject())->pivot = {0.5f, 1};
    bar->Show();
    RectTransform* countRect = MakeRect(page->transform(), "Count", {0.5f, 1}, {350, -16}, {160, 72});
    countRect->pivot = {0.5f, 1};
    UiText* count = MakeLabel(countRect->transform(), "0/0", 48, Palette::Ink, TextAnchor::MiddleCenter, true);
    count->wrap = false;

    ScrollRect* scroll = MakeScrollView(page->transform(), "Scroll", {0.5f, 0.5f}, {0, 0}, {900, 900});
    RectTransform* scrollRect = RectTransform::Of(scroll->gameObject());
    scrollRect->Stretch();
    // Leaves the top 110 units to the bar and the count, which end 84 and 88 below the page's top.
    scrollRect->SetOffsetMax({0, -110});
    RectTransform* content_ = scroll->content.Get();
    auto* grid = content_->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kCell;
    grid->spacing = {22, 30};
    grid->padding = {10, 10, 26, 26};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    // The content grows with its rows of cards; without this the scroll view would not know how
    // far it can scroll.
    content_->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    content_->gameObject()->AddComponent<RightToLeftRow>()->Grid = grid;

    auto* panel = page->gameObject()->AddComponent<TPanel>();
    panel->Panel = tabPanel;
    // The collection, the levels and the position are borrowed, not copied here, so their owners
    // must keep them alive as long as the popup.
    panel->CollectionOfAvailableItems = &items;
    panel->ProgressText = count;
    panel->ProgressBar = bar;
    panel->CollectionItemsHolder = content_->transform();
    panel->ScrollRect = scroll;
    // TElement must derive from ItemElement, since MakeCard returns the card as one. The lambda
    // captures nothing, so it stays valid after this function returns.
    panel->ItemTemplate = [](Transform* parent) { return MakeCard<TElement>(parent); };
    panel->LevelPosition = level;
    panel->LevelSeries = &content.Levels;
    panel->CommingSoonItems = 2;
    return tab;
}
}  // namespace

CollectionsScreen::Parts CollectionsScreen::Build(const GameContent& content, const ILevelPosition* level,
                                                  Transform* parent) {
    Parts parts;
    const PopupCard::Frame frame =
        PopupCard::Build(parent, "CollectionsPopup", CanvasOrder::Collections, {1010, 1600}, "collections", Palette::Coral);
    Transform* card = frame.Card;

    // The tab group's object stays inactive while the popup is hidden, so nothing draws (and no new item
    // counts as seen) before the player opens it.
    GameObject* tabsObject = GameObject::Create("Tabs", card);
    // Switched off before the tabs are made, so that the panels receive their fields while still
    // inactive.
    tabsObject->SetActive(false);
    RectTransform* tabs = RectTransform::Of(tabsObject);
    tabs->Stretch();
    auto* group = tabsObject->AddComponent<TabGroup>();
    // Again two radii that differ by one, so that TintBySprite can tell a selected tab from a
    // deselected one.
    group->SelectedTabBackground = UiSprites::RoundedRect(43);
    group->DeselectedTabBackground = UiSprites::RoundedRect(44);
    // The width fits three buttons exactly: 3 x 290 + 2 x 30 of spacing = 930. A fourth tab would
    // need narrower buttons.
    RectTransform* row = MakeRect(tabs->transform(), "TabRow", {0.5f, 1}, {0, -180}, {930, 120});
    row->pivot = {0.5f, 1};
    ScreenParts::ReadingRow(row->gameObject(), 30);
    RectTransform* pages = MakeRect(tabs->transform(), "Pages", {0.5f, 0.5f}, {0, 0}, {0, 0});
    pages->Stretch();
    // The top inset of 330 clears the tab row, which ends 180 + 120 = 300 below the card's top.
    pages->SetOffsetMin({40, 220});
    pages->SetOffsetMax({-40, -330});
    // The order of these calls sets both the buttons' order in the row and the indices in
    // Parts::Tabs, so callers that pick a tab by index depend on it.
    parts.Tabs.push_back(MakeTab<BottleItemCollectionPanel, ItemElement>(row->transform(), pages->transform(), "bottles",
                                                                         content.Bottles, content, level));
    parts.Tabs.push_back(MakeTab<BandsItemCollectionPanel, BandsItemElement>(row->transform(), pages->transform(),
                                                                             "bands", content.Bands, content, level));
    parts.Tabs.push_back(MakeTab<AquariumItemCollectionPanel, ItemElement>(row->transform(), pages->transform(),
                                                                           "aquariums", content.Aquariums, content, level));
    // Must use the group's own sprite pointers, as the match is by identity.
    for (TabButton* tab : parts.Tabs)
        if (auto* tint = tab->gameObject()->GetComponent<TintBySprite>())
            tint->Colors = {{group->SelectedTabBackground, FaceFor(Palette::Coral)}, {group->DeselectedTabBackground, FaceFor(Palette::Sky)}};

    auto* popup = frame.Root->AddComponent<CollectionsPopup>();
    popup->ScreenCanvas = frame.Canvas;
    popup->TabGroup = group;
    // The popup has to exist by now: the close action captures it and the address of its back
    // button field is passed along.
    parts.CloseButton = PopupCard::AddClose(frame, 610, [popup] { popup->Hide(); }, &popup->AndroidBackButtonHandler);
    parts.Popup = popup;
    return parts;
}

void CollectionsScreen::AddBadgeAnimator(GameObject* holder, GameObject* badge) {
    // One controller, built at the first call, serves every badge; only the binding below belongs
    // to a single badge.
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("Active");
        auto hidden = std::make_shared<AnimationClip>("Hidden", 1.0f, true);
        hidden->AddTrack("scale", {{0, 0}});
        auto shown = std::make_shared<AnimationClip>("Active", 1.2f, true);
        // One pulse lasts 1.2 seconds, swelling to 1.15 at the middle. It ends at the scale it
        // starts from, so the loop has no jump.
        shown->AddTrack("scale", {{0, 1}, {0.6f, 1.15f}, {1.2f, 1}});
        c->AddState("Hidden", hidden);
        c->AddState("Active", shown);
        c->AddTransition("Hidden", "Active").When("Active").Blend(0.15f);
        c->AddTransition("Active", "Hidden").When("Active", AnimatorCondition::IfNot).Blend(0.15f);
        return c;
    }();
    auto* animator = holder->AddComponent<Animator>();
    animator->controller = controller;
    // Held through a Ref and checked on each call, because the animator sits on the holder and may
    // outlive the badge.
    Ref<GameObject> badgeRef(badge);
    animator->Bind("scale", [badgeRef](float s) {
        if (GameObject* o = badgeRef.Get()) o->transform()->localScale = Vec3(s, s, 1);
    });
}

EnterToolsCollectionButton* CollectionsScreen::AttachEntryBadge(Button* button, const GameContent& content) {
    UiImage* badge = ScreenParts::Picture(button->transform(), "Badge", {1, 1}, {10, 10}, {64, 64}, UiSprites::Circle(96),
                             Deep(Palette::Coral));
    RectTransform* mark = MakeRect(badge->transform(), "Text", {0.5f, 0.5f}, {0, 2}, {64, 64});
    MakeLabel(mark->transform(), "!", 46, Color::White(), TextAnchor::MiddleCenter, true)->wrap = false;
    // Starts at zero scale so that the badge does not flash before the animator first sets it.
    badge->transform()->localScale = Vec3(0, 0, 1);
    AddBadgeAnimator(button->gameObject(), badge->gameObject());
    auto* enter = button->gameObject()->AddComponent<EnterToolsCollectionButton>();
    // Finds the animator that AddBadgeAnimator has just put on the button, so that call must come
    // first.
    enter->ItemsAvailableAnimator = button->gameObject()->GetComponent<Animator>();
    enter->LevelSeries = &content.Levels;
    return enter;
}
