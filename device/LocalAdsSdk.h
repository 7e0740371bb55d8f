#pragma once
// The SDK stand-in used on desktop and in tests. Honest about what it is: it shows no real adverts.
// - Its core reports initialised once the current world has run InitDelaySeconds of real time.
// - Breadcrumbs go to "breadcrumbs.jsonl", analytics events to "analytics.jsonl" and advert, prompt and
//   privacy calls to "ads.jsonl" in the data folder, one JSON object per line, in call order.
// - The breadcrumbs are a ring, like a crash reporter's: the file keeps the last BreadcrumbLines lines
//   (it is rewritten with them, through a temporary file and a rename, when it reaches twice that).
//   analytics.jsonl and ads.jsonl move to "analytics.jsonl.1" and "ads.jsonl.1" (replacing the older
//   one) when they reach RotateBytes, at most once a session, so that no line of the current session
//   is lost.
//   A line torn by a crash at the end of a file is dropped before the next line is appended; no file
//   has a torn line but possibly its last.
// - Adverts: with Mode Ready a rewarded advert is always ready and pays when watched to the end; Never has
//   no rewarded advert and shows no interstitial; Decline shows adverts but the viewer never earns the
//   reward. Adverts appear through an AdPlaceholderPresenter (the full-screen placeholder with a countdown
//   and a close button); without one they finish at once with the outcome of the mode.
#include <cstdint>
#include <functional>
#include <string>

#include "device/AdsSdk.h"
#include "platform/core/JsonFwd.h"

enum class AdsMode { Ready, Never, Decline };

// Parses "ready", "never" or "decline".
bool ParseAdsMode(const std::string& text, AdsMode* mode);

struct AdPlaceholderRequest {
    std::string kind;       // "rewarded", "interstitial", "rate_us" or "privacy"
    std::string placement;  // the game's placement name (empty for prompts)
    float countdownSeconds = 0;
    bool declines = false;  // the viewer walks away: the placeholder closes itself without a reward
};

// Puts an advert placeholder on screen (the UI provides one).
class AdPlaceholderPresenter {
public:
    virtual ~AdPlaceholderPresenter() = default;
    // Shows the placeholder; onClosed(watchedToTheEnd) runs once when it goes away.
    virtual void Present(const AdPlaceholderRequest& request, std::function<void(bool)> onClosed) = 0;
    virtual bool IsPresenting() const = 0;
    // Closes the placeholder now (the back key): counts as closed early.
    virtual void CloseEarly() = 0;
};

class LocalAdsSdk : public IAdsSdk {
public:
    explicit LocalAdsSdk(AdsMode mode = AdsMode::Ready) : Mode(mode) {}

    AdsMode Mode;
    float InitDelaySeconds = 0.25f;
    float RewardedCountdownSeconds = 5.0f;
    float InterstitialCountdownSeconds = 3.0f;
    // Not owned; null shows nothing and finishes adverts at once.
    AdPlaceholderPresenter* Presenter = nullptr;
    size_t BreadcrumbLines = 300;
    std::uintmax_t RotateBytes = 1 << 20;

    bool IsCoreInitialized() override;
    void AddBreadcrumb(const std::string& breadcrumb) override;
    void LogCustomEvent(const std::string& name, const AnalyticsParams& params) override;
    void MissionStarted(int missionNumber, const AnalyticsParams& params) override;
    void MissionCompleted(int missionNumber, const AnalyticsParams& params) override;
    bool IsRewardedAdReady() override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> onContinue = {}) override;
    void ShowRateUs() override;
    bool ShouldShowPrivacySettings() override { return true; }
    void ShowPrivacySettings(std::function<void()> onClosed) override;
    bool HandleBackPressed() override;

    static constexpr const char* BreadcrumbsFile = "breadcrumbs.jsonl";
    static constexpr const char* AnalyticsFile = "analytics.jsonl";
    static constexpr const char* AnalyticsRotatedFile = "analytics.jsonl.1";
    static constexpr const char* AdsFile = "ads.jsonl";
    static constexpr const char* AdsRotatedFile = "ads.jsonl.1";

private:
    // What this session knows of one of its log files.
    struct LogFile {
        std::string path;  // the file it describes (the data folder may change)
        size_t lines = 0;
        std::uintmax_t bytes = 0;
        bool rotated = false;  // moved aside once in this session
    };
    LogFile& Open(LogFile& log, const std::string& path);
    void Append(const char* file, OrderedJson line);
    void Present(AdPlaceholderRequest request, std::function<void(bool)> onClosed);
    bool announcedBanner_ = false;
    LogFile breadcrumbs_, analytics_, ads_;
};
