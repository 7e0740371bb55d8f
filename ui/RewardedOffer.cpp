/*
 * Starts a rewarded advert when the SDK has one ready, and otherwise shows a message.
 */
#include "ui/RewardedOffer.h"

#include "device/AdsSdk.h"
#include "ui/AutoDisposeMessage.h"

namespace RewardedOffer {
bool Show(const std::string& placement, bool* used, std::function<void(bool rewarded)> onClosed,
          const std::function<void()>& beforeShow) {
    IAdsSdk& sdk = AdsSdk::Instance();
    if (!sdk.IsRewardedAdReady()) {
        AutoDisposeMessage::ShowPhrase("ad_not_ready");
        return false;
    }
    // Set before the advert starts, and left alone on the early return so the player can try
    // again.
    if (used) *used = true;
    if (beforeShow) beforeShow();
    sdk.ShowRewarded(placement, std::move(onClosed));
    return true;
}
}  // namespace RewardedOffer
