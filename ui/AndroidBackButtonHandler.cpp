/*
 * Subscribes to the manager in Start and leaves it in OnDestroy; an enabled handler on an inactive
 * object still takes the press without running its action.
 */
#include "ui/AndroidBackButtonHandler.h"

#include "ui/AndroidBackButtonManager.h"

void AndroidBackButtonHandler::Start() {
    if (auto* m = AndroidBackButtonManager::Instance()) m->Subscribe(this);
}

void AndroidBackButtonHandler::OnDestroy() {
    if (auto* m = AndroidBackButtonManager::Instance()) m->Unsubscribe(this);
}

bool AndroidBackButtonHandler::HandleBackButton() {
    if (!enabled()) return false;
    if (gameObject()->activeInHierarchy()) BackButtonAction.Invoke();
    return true;
}
