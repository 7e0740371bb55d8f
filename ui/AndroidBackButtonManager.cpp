/*
 * Polls the key once per Update and passes an accepted press down a sorted list of handler
 * references. Handlers enter and leave that list through Subscribe and Unsubscribe, and a press
 * ends at the first one that reports it handled.
 */
#include "ui/AndroidBackButtonManager.h"

#include <algorithm>

#include "device/AdsSdk.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "ui/AndroidBackButtonHandler.h"

void AndroidBackButtonManager::Awake() {
    SingletonBehaviour::Awake();
    Input::Attach(gameObject()->world());
}

void AndroidBackButtonManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) && !AdsSdk::Instance().HandleBackPressed()) OnBack();
}

void AndroidBackButtonManager::Subscribe(AndroidBackButtonHandler* handler) {
    Handlers.push_back(handler);
    // Priority is read only while sorting here, so it has to be set before the handler subscribes.
    std::stable_sort(Handlers.begin(), Handlers.end(), [](const auto& a, const auto& b) {
        return (a ? a->Priority : 0) > (b ? b->Priority : 0);
    });
}

void AndroidBackButtonManager::Unsubscribe(AndroidBackButtonHandler* handler) {
    // References whose handler is gone are swept out along with the one leaving.
    std::erase_if(Handlers, [&](const auto& h) { return !h || h.Get() == handler; });
}

void AndroidBackButtonManager::OnBack() {
    IAdsSdk& sdk = AdsSdk::Instance();
    sdk.AddBreadcrumb("ZQ::AndroidBackButtonManager::OnBack::Start");
    // A handler's action may change the list; walk a copy.
    std::vector<Ref<AndroidBackButtonHandler>> handlers = Handlers;
    for (auto& ref : handlers) {
        AndroidBackButtonHandler* h = ref.Get();
        // The copied list can still hold a handler destroyed by an earlier one's action, hence the
        // check before each call.
        if (!h || h->IsDestroyRequested() || !h->HandleBackButton()) continue;
        sdk.AddBreadcrumb("ZQ::AndroidBackButtonManager::Handle::" + h->name());
        Debug::Log("Android back button handled by " + h->name());
        break;
    }
    sdk.AddBreadcrumb("ZQ::AndroidBackButtonManager::OnBack::End");
}
