#pragma once
// A row of tabs, each showing one panel: the i-th tab button among the group's active descendants shows
// the i-th tab panel. Whenever the group becomes active it preselects its first tab.
#include <memory>
#include <vector>

#include "platform/core/Scene.h"

struct Sprite;
class TabButton;
class TabPanel;

class TabGroup : public Behaviour {
public:
    // Configuration.
    std::shared_ptr<Sprite> SelectedTabBackground;
    std::shared_ptr<Sprite> DeselectedTabBackground;

    // Run time.
    std::vector<TabButton*> TabButtons;
    std::vector<TabPanel*> TabPanels;
    TabButton* SelectedTab = nullptr;

    void Start() override;
    void OnEnable() override;

    void PreselectFirstTab();
    // Every tab deselected and every panel hidden; the selected tab is remembered.
    void HideAll();
    void OnTabSelected(TabButton* tab, bool preselect);
    void ResetTabs();

private:
    bool started_ = false;
    int IndexOf(const TabButton* tab) const;
};
