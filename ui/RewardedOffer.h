#pragma once
// The rewarded-advert offer behind every "watch an advert for…" control: with an advert ready, the
// control's act-once guard is set and the advert shows; without one the player is told "ad_not_ready"
// and the control stays usable.
#include <functional>
#include <string>

namespace RewardedOffer {
// Shows the rewarded advert at `placement` if one is ready, setting `*used` first (none: no guard) and
// running `beforeShow` (when given) just before it starts; `onClosed(rewarded)` runs when it closes.
// False, after the "ad_not_ready" message, when none was ready.
bool Show(const std::string& placement, bool* used, std::function<void(bool rewarded)> onClosed,
          const std::function<void()>& beforeShow = nullptr);
}  // namespace RewardedOffer
