/*
 * Turns each SDK call into a JSON line in one of three log files and hands adverts and prompts to
 * the Presenter. Append is the one way into the files: it uses Open to learn a file's size and
 * line count, rotates or trims when a limit is reached, and keeps the counts in step with what was
 * written. Present is the one way to the screen; it wraps the caller's callback so that the music
 * pause is always paired with a resume when the advert closes.
 */
#include "device/LocalAdsSdk.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
// Each value keeps its own type, so numbers are written as JSON numbers and not as text.
OrderedJson ParamsToJson(const AnalyticsParams& params) {
    OrderedJson out = OrderedJson::object();
    // Not a structured binding: clang before 16 cannot capture one in a lambda.
    for (const auto& entry : params) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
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

// Matches against ModeName, so the spellings live in one place. The match is case-sensitive, and
// on failure *mode is left untouched.
bool ParseAdsMode(const std::string& text, AdsMode* mode) {
    for (AdsMode m : {AdsMode::Ready, AdsMode::Never, AdsMode::Decline}) {
        if (text == ModeName(m)) {
            *mode = m;
            return true;
        }
    }
    return false;
}

// The banner report is sent from inside this query, on the first call that finds the core ready,
// so a listener has to be subscribed before then. With no current world, only a delay of zero or
// less counts as ready.
bool LocalAdsSdk::IsCoreInitialized() {
    World* world = World::Current();
    bool ready = InitDelaySeconds <= 0 || (world && world->unscaledTime >= InitDelaySeconds);
    if (ready && !announcedBanner_) {
        // The stand-in has no banner strip: it reports one of height 0 as soon as its core is up.
        announcedBanner_ = true;
        // The flag is already set, so a listener that asks IsCoreInitialized again does not set
        // off a second report.
        OnBannerStatus.Invoke(0);
    }
    return ready;
}

// Reads the file only when the path differs from the one remembered; afterwards Append maintains
// the counts. A new path starts a fresh record, including its rotated flag.
LocalAdsSdk::LogFile& LocalAdsSdk::Open(LogFile& log, const std::string& path) {
    if (log.path == path) return log;
    log = {path};
    std::string text = Files::ReadText(path).value_or("");
    if (!text.empty() && text.back() != '\n') {
        // The last line was cut off by a crash: appending to it would leave a broken line in the middle.
        text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
        if (!Files::WriteText(path, text))
            Debug::LogWarning("ads stand-in: cannot drop the torn last line of " + path);
    }
    log.lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    log.bytes = text.size();
    return log;
}

void LocalAdsSdk::Append(const char* file, OrderedJson line) {
    OrderedJson out = OrderedJson::object();
    if (World* world = World::Current()) {
        out["frame"] = world->frameCount;
        out["time"] = world->unscaledTime;
    }
    // The caller's fields follow frame and time, and would replace them if they used the same key.
    for (auto& [k, v] : line.items()) out[k] = v;
    const std::string path = Files::Combine(Files::DataFolder(), file);
    const std::string text = JsonUtil::Compact(out);
    const bool isBreadcrumb = std::string_view(file) == BreadcrumbsFile;
    const bool isAnalytics = std::string_view(file) == AnalyticsFile;
    LogFile& log = Open(isBreadcrumb ? breadcrumbs_ : isAnalytics ? analytics_ : ads_, path);

    // The extra 1 is the line's newline. With the default limit of 1048576, a file of 1048500
    // bytes and a text of 80 gives 1048581, so the file is moved aside first. An empty file is
    // never moved, even for an oversized line.
    if (!isBreadcrumb && !log.rotated && log.bytes > 0 && log.bytes + text.size() + 1 > RotateBytes) {
        // Only once a session: a second time would throw away this session's first lines.
        const char* aside = isAnalytics ? AnalyticsRotatedFile : AdsRotatedFile;
        if (Files::Rename(path, Files::Combine(Files::DataFolder(), aside))) {
            log.lines = 0;
            log.bytes = 0;
        }
        // Set even when the rename failed, so that it is not tried again for each later line.
        log.rotated = true;
    }
    // A failed append leaves the counts alone, as they describe what is in the file.
    if (!Files::AppendLine(path, text)) return;
    log.lines += 1;
    log.bytes += text.size() + 1;

    // At least one line is kept; with zero, the threshold below would be zero too and each
    // breadcrumb would empty the file.
    const size_t keep = std::max<size_t>(BreadcrumbLines, 1);
    // Trimming at twice the limit spreads the cost of the rewrite: with 300, the file is cut from
    // 600 lines to 300 and then takes 300 more before the next one.
    if (isBreadcrumb && log.lines >= 2 * keep) {
        std::vector<std::string> lines = Text::Split(Files::ReadText(path).value_or(""), '\n');
        // Empty pieces, such as one after the final newline, must not take the place of a real
        // breadcrumb.
        std::erase_if(lines, [](const std::string& l) { return l.empty(); });
        std::string kept;
        for (size_t i = lines.size() > keep ? lines.size() - keep : 0; i < lines.size(); ++i)
            kept += lines[i] + '\n';
        // If the rewrite fails the counts stay high, so the next breadcrumb tries again.
        if (Files::WriteText(path, kept)) {
            log.lines = std::min(lines.size(), keep);
            log.bytes = kept.size();
        }
    }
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
    // Music resumes before the caller's callback runs, so a callback that shows another advert
    // pauses it again in the right order. The lambda holds this, so the SDK must outlive the
    // advert.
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
        // Mode is public and is read again at closing, so a switch to Decline while the advert is
        // up also withholds the reward.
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
    // Decline affects rewarded adverts only; an interstitial is never marked as declined and waits
    // to be closed.
    AdPlaceholderRequest request{"interstitial", placement, InterstitialCountdownSeconds, false};
    Present(request, [this, placement, onContinue = std::move(onContinue)](bool) {
        Append(AdsFile, {{"call", "interstitial"}, {"placement", placement}, {"shown", true}});
        if (onContinue) onContinue();
    });
}

void LocalAdsSdk::ShowRateUs() {
    // Logged before showing, unlike the adverts, because there is no outcome to record.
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
        // With AdPlaceholder the close callbacks run inside this call, so the music has resumed
        // and the caller has continued before it returns.
        Presenter->CloseEarly();
        return true;
    }
    return false;
}
