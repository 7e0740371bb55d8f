/*
 * Pairs tab buttons with panels by their index in two lists collected at start. Taps and the
 * automatic preselection both go through OnTabSelected, which records the tab, shows its panel and
 * then has ResetTabs deselect the rest. SelectedTab must therefore be set before ResetTabs runs.
 */
#include "ui/TabGroup.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "ui/TabButton.h"
#include "ui/TabPanel.h"

void TabGroup::Start() {
    TabButtons = GetComponentsInChildren<TabButton>();
    TabPanels = GetComponentsInChildren<TabPanel>();
    for (TabButton* button : TabButtons) {
        // The listener may outlive the group or the tab, so it holds checked references rather
        // than bare pointers.
        Ref<TabGroup> self(this);
        Ref<TabButton> tab(button);
        button->Subscribe([self, tab] {
            if (self && tab) self->OnTabSelected(tab.Get(), false);
        });
    }
    // A mismatch is only logged; the index checks below let the tabs that do have a panel keep
    // working.
    if (TabButtons.size() != TabPanels.size())
        Debug::LogError(Text::Format("The number of tab buttons and panels does not match. TabButtons({0}) - TabPanel({1})",
                                     TabButtons.size(), TabPanels.size()),
                        this);
    started_ = true;
    PreselectFirstTab();
}

void TabGroup::OnEnable() {
    // The first activation comes before Start has filled the lists, so Start preselects by itself;
    // later activations do it here.
    if (started_) PreselectFirstTab();
}

void TabGroup::PreselectFirstTab() {
    if (!TabButtons.empty()) OnTabSelected(TabButtons.front(), true);
}

int TabGroup::IndexOf(const TabButton* tab) const {
    for (size_t i = 0; i < TabButtons.size(); ++i)
        if (TabButtons[i] == tab) return static_cast<int>(i);
    return -1;
}

void TabGroup::OnTabSelected(TabButton* tab, bool preselect) {
    SelectedTab = tab;
    if (tab) tab->ChangeBackground(SelectedTabBackground);
    int i = IndexOf(tab);
    // Tapping the tab already selected shows its panel again, which raises OnShow once more. A tab
    // without a panel still gets the selected background.
    if (i >= 0 && static_cast<size_t>(i) < TabPanels.size()) TabPanels[static_cast<size_t>(i)]->Show(preselect);
    ResetTabs();
}

void TabGroup::ResetTabs() {
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        if (TabButtons[i] == SelectedTab) continue;
        TabButtons[i]->ChangeBackground(DeselectedTabBackground);
        if (i < TabPanels.size()) TabPanels[i]->Hide();
    }
}

void TabGroup::HideAll() {
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        TabButtons[i]->ChangeBackground(DeselectedTabBackground);
        if (i < TabPanels.size()) TabPanels[i]->Hide();
    }
}
