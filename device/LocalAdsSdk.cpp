#include "device/LocalAdsSdk.h"

#include "platform/core/Files.h"
#include "platform/core/Scene.h"

namespace {
OrderedJson ParamsToJson(const AnalyticsParams& params) {
    OrderedJson out = OrderedJson::object();
    for (const auto& [name, value] : params) std::visit([&](const auto& v) { out[name] = v; }, value);
    return out;
}

const char* ModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Ready:
            return "ready";
        case AdsMode::Never:
            return "never";
        case AdsMode::Decline:
            return "decline";
    }
    return "ready";
}
}  // namespace

bool ParseAdsMode(const std::string& text, AdsMode* mode) {
    for (AdsMode m : {AdsMode::Ready, AdsMode::Never, AdsMode::Decline}) {
        if (text == ModeName(m)) {
            *mode = m;
            return true;
        }
    }
    return false;
}

bool LocalAdsSdk::IsCoreInitialized() {
    World* world = World::Current();
    bool ready = InitDelaySeconds <= 0 || (world && world->unscaledTime >= InitDelaySeconds);
    if (ready && !announcedBanner_) {
        // The stand-in has no banner strip: it reports one of height 0 as soon as its core is up.
        announcedBanner_ = true;
        OnBannerStatus.Invoke(0);
    }
    return ready;
}

void LocalAdsSdk::Append(const char* file, OrderedJson line) {
    OrderedJson out = OrderedJson::object();
    if (World* world = World::Current()) {
        out["frame"] = world->frameCount;
        out["time"] = world->unscaledTime;
    }
    for (auto& [k, v] : line.items()) out[k] = v;
    Files::AppendLine(Files::Combine(Files::DataFolder(), file), JsonUtil::Compact(out));
}

void LocalAdsSdk::AddBreadcrumb(const std::string& breadcrumb) {
    Append(BreadcrumbsFile, {{"breadcrumb", breadcrumb}});
}

void LocalAdsSdk::LogCustomEvent(const std::string& name, const AnalyticsParams& params) {
    Append(AnalyticsFile, {{"event", name}, {"params", ParamsToJson(params)}});
}

void LocalAdsSdk::MissionStarted(int missionNumber, const AnalyticsParams& params) {
    Append(AnalyticsFile,
           {{"event", "missionStarted"}, {"mission", missionNumber}, {"params", ParamsToJson(params)}});
}

void LocalAdsSdk::MissionCompleted(int missionNumber, const AnalyticsParams& params) {
    Append(AnalyticsFile,
           {{"event", "missionCompleted"}, {"mission", missionNumber}, {"params", ParamsToJson(params)}});
}

bool LocalAdsSdk::IsRewardedAdReady() {
    return Mode != AdsMode::Never;
}

void LocalAdsSdk::Present(AdPlaceholderRequest request, std::function<void(bool)> onClosed) {
    if (!Presenter) {
        onClosed(!request.declines);
        return;
    }
    if (Presenter->IsPresenting()) {
        onClosed(false);  // one advert at a time: the second one is not shown
        return;
    }
    OnPauseMusic.Invoke(true);
    Presenter->Present(request, [this, onClosed = std::move(onClosed)](bool watched) {
        OnPauseMusic.Invoke(false);
        onClosed(watched);
    });
}

void LocalAdsSdk::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
    if (!IsRewardedAdReady()) {
        Append(AdsFile, {{"call", "rewarded"}, {"placement", placement}, {"shown", false}});
        if (onComplete) onComplete(false);
        return;
    }
    AdPlaceholderRequest request{"rewarded", placement, RewardedCountdownSeconds, Mode == AdsMode::Decline};
    Present(request, [this, placement, onComplete = std::move(onComplete)](bool watched) {
        bool reward = watched && Mode != AdsMode::Decline;
        Append(AdsFile,
               {{"call", "rewarded"}, {"placement", placement}, {"shown", true}, {"reward", reward}});
        if (onComplete) onComplete(reward);
    });
}

void LocalAdsSdk::ShowInterstitial(const std::string& placement, std::function<void()> onContinue) {
    if (Mode == AdsMode::Never) {
        Append(AdsFile, {{"call", "interstitial"}, {"placement", placement}, {"shown", false}});
        if (onContinue) onContinue();
        return;
    }
    AdPlaceholderRequest request{"interstitial", placement, InterstitialCountdownSeconds, false};
    Present(request, [this, placement, onContinue = std::move(onContinue)](bool) {
        Append(AdsFile, {{"call", "interstitial"}, {"placement", placement}, {"shown", true}});
        if (onContinue) onContinue();
    });
}

void LocalAdsSdk::ShowRateUs() {
    Append(AdsFile, {{"call", "rate_us"}});
    Present({"rate_us", "", 0.0f, false}, [](bool) {});
}

void LocalAdsSdk::ShowPrivacySettings(std::function<void()> onClosed) {
    Append(AdsFile, {{"call", "privacy"}});
    Present({"privacy", "", 0.0f, false}, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

bool LocalAdsSdk::HandleBackPressed() {
    if (Presenter && Presenter->IsPresenting()) {
        Presenter->CloseEarly();
        return true;
    }
    return false;
}
