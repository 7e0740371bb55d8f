// ad-placeholder: the advert stand-in showing a rewarded advert, to look at it in a window.
#include "app/AppRegistry.h"
#include "device/AdPlaceholder.h"
#include "device/AdsSdk.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"

// Registration happens during static initialisation; the lambda runs only when main builds this
// scene. It does not read the options itself.
static RegisterScene adPlaceholder("ad-placeholder", "the full-screen advert stand-in",
                                   [](World&, const AppOptions&) {
                                       GameObject::Create("EventSystem")->AddComponent<EventSystem>();
                                       AdPlaceholder* ad = AdPlaceholder::Create();
                                       // The presenter has to be in place before ShowRewarded is
                                       // called below. With another kind of SDK the cast gives
                                       // null, the presenter is left out and the request still
                                       // goes to that SDK.
                                       if (auto* local = dynamic_cast<LocalAdsSdk*>(&AdsSdk::Instance()))
                                           local->Presenter = ad;
                                       AdsSdk::Instance().ShowRewarded("DoubleCoinsReward", [](bool reward) {
                                           Debug::Log(std::string("Rewarded advert closed, reward: ") +
                                                      (reward ? "True" : "False"));
                                       });
                                   });
