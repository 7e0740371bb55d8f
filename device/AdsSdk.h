#pragma once
// The publisher's advertising, analytics and consent SDK as the game sees it. The game never talks to an
// advert network directly: every advert, prompt, breadcrumb and analytics event goes through the one
// instance returned by AdsSdk::Instance().
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/core/Event.h"

// A value of an analytics parameter.
using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    // True once the SDK's core has finished initialising; nothing is reported before that.
    virtual bool IsCoreInitialized() = 0;
    // Crash-report breadcrumb.
    virtual void AddBreadcrumb(const std::string& breadcrumb) = 0;
    virtual void LogCustomEvent(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void MissionStarted(int missionNumber, const AnalyticsParams& params) = 0;
    virtual void MissionCompleted(int missionNumber, const AnalyticsParams& params) = 0;

    virtual bool IsRewardedAdReady() = 0;
    // onComplete(true) only when the reward was earned.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) = 0;
    // onContinue (may be empty) runs once the advert is gone, or at once when none is shown.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onContinue = {}) = 0;
    virtual void ShowRateUs() = 0;
    virtual bool ShouldShowPrivacySettings() = 0;
    virtual void ShowPrivacySettings(std::function<void()> onClosed) = 0;
    // First refusal of the back key: true when the SDK handled the press (the game ignores it then).
    virtual bool HandleBackPressed() = 0;

    // Banner status with the banner's height in pixels (0: no banner).
    Event<int> OnBannerStatus;
    // True when the game should pause its music (an advert covers the game), false to resume it.
    BoolEvent OnPauseMusic;
};

namespace AdsSdk {
// The SDK in use; a local stand-in (LocalAdsSdk, adverts ready) until Install chose another.
IAdsSdk& Instance();
// Makes `sdk` the instance (not owned; it must outlive its use). Null restores the built-in stand-in.
void Install(IAdsSdk* sdk);
}  // namespace AdsSdk
