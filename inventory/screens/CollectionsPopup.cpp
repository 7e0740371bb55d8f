#include "inventory/screens/CollectionsPopup.h"

#include "platform/ui/Canvas.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/TabGroup.h"

void CollectionsPopup::Show() {
    if (Shown) return;
    Shown = true;
    if (ScreenCanvas) ScreenCanvas->SetEnabled(true);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
    if (!TabGroup) return;
    // The tabs are drawn only while the popup is up (drawing marks new items seen): a tab group that has
    // started preselects its first tab when enabled, a new one when it starts.
    GameObject* tabs = TabGroup->gameObject();
    if (!tabs->activeSelf())
        tabs->SetActive(true);
    else
        TabGroup->PreselectFirstTab();
}

void CollectionsPopup::Hide() {
    if (!Shown) return;
    Shown = false;
    if (ScreenCanvas) ScreenCanvas->SetEnabled(false);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    if (!TabGroup) return;
    TabGroup->HideAll();
    TabGroup->gameObject()->SetActive(false);
}
