/*
 * Switches the page's object first and raises the event afterwards, so listeners find the new
 * state in place.
 */
#include "ui/TabPanel.h"

void TabPanel::Show(bool preselect) {
    gameObject()->SetActive(true);
    OnShow.Invoke(preselect);
}

void TabPanel::Hide() {
    gameObject()->SetActive(false);
    OnHide.Invoke();
}
