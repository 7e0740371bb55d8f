// The SDK stand-in: start-up delay, JSON Lines files and advert outcomes per mode.
#include "device/AdPlaceholder.h"
#include "device/LocalAdsSdk.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace {
// A placeholder that the test closes by hand.
class FakePresenter : public AdPlaceholderPresenter {
public:
    // Keeping the callback is what makes the fake count as presenting; a second call would
    // overwrite it and the first caller would never hear back.
    void Present(const AdPlaceholderRequest& r, std::function<void(bool)> onClosed) override {
        request = r;
        closed = std::move(onClosed);
    }
    bool IsPresenting() const override { return static_cast<bool>(closed); }
    void CloseEarly() override { Close(false); }
    // The callback is taken out and the member cleared before it runs, so IsPresenting() is
    // already false inside it and a new advert presented from there is not wiped afterwards. Call
    // it only while presenting: an empty std::function throws when invoked.
    void Close(bool watched) {
        auto fn = std::move(closed);
        closed = nullptr;
        fn(watched);
    }
    AdPlaceholderRequest request;
    std::function<void(bool)> closed;
};

class AdsSdkTest : public TestWorld {
protected:
    // Parses a log in the data folder line by line. A file that cannot be read counts as empty,
    // and the empty piece after the final newline is skipped.
    std::vector<Json> Lines(const char* file) {
        std::vector<Json> out;
        auto text = Files::ReadText((DataDir() / file).string());
        for (const std::string& line : Text::Split(text.value_or(""), '\n'))
            if (!line.empty()) out.push_back(Json::parse(line));
        return out;
    }
};
}  // namespace

TEST_F(AdsSdkTest, CoreIsInitialisedAfterTheDelayAndAnnouncesTheBanner) {
    LocalAdsSdk sdk;
    sdk.InitDelaySeconds = 0.1f;
    std::vector<int> banner;
    // The listener has to be in place before the frames run, because the announcement comes while
    // they pass.
    sdk.OnBannerStatus.AddListener([&](int h) { banner.push_back(h); });
    EXPECT_FALSE(sdk.IsCoreInitialized());
    Frames(7);
    EXPECT_TRUE(sdk.IsCoreInitialized());
    // Asked a second time on purpose: the list below must still hold a single 0, so asking again
    // announces nothing more.
    EXPECT_TRUE(sdk.IsCoreInitialized());
    EXPECT_EQ(banner, std::vector<int>{0});
}

TEST_F(AdsSdkTest, EventsAreAppendedAsJsonLinesInCallOrder) {
    LocalAdsSdk sdk;
    sdk.AddBreadcrumb("ZQ::A::Start");
    sdk.MissionStarted(3, {});
    sdk.LogCustomEvent("toolUnlocked", {{"toolCategory", std::string("band")}, {"indexNumber", 301}});
    sdk.MissionCompleted(3, {});
    sdk.AddBreadcrumb("ZQ::A::End");
    auto crumbs = Lines(LocalAdsSdk::BreadcrumbsFile);
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[0]["breadcrumb"], "ZQ::A::Start");
    std::vector<std::string> events;
    for (const Json& j : Lines(LocalAdsSdk::AnalyticsFile)) {
        Json copy = j;
        // The frame and time depend on the run, so they are removed before the rest is compared as
        // text. The dump puts keys in alphabetical order, which is why indexNumber comes before
        // toolCategory although it was passed second.
        copy.erase("frame");
        copy.erase("time");
        events.push_back(copy.dump());
    }
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"({"event":"missionStarted","mission":3,"params":{}})",
                          R"({"event":"toolUnlocked","params":{"indexNumber":301,"toolCategory":"band"}})",
                          R"({"event":"missionCompleted","mission":3,"params":{}})"}));
}

TEST_F(AdsSdkTest, BreadcrumbsKeepTheLastLinesAcrossSessions) {
    // Two sessions of 17 and 9 breadcrumbs with a ring of 5: the file never holds more than twice that,
    // and always ends with the latest ones, in order.
    int written = 0;
    // The counter runs on through both sessions, so the second one starts at step 18 and must
    // continue the lines that the first left in the file.
    for (int crumbs : {17, 9}) {
        LocalAdsSdk sdk;
        sdk.BreadcrumbLines = 5;
        for (int i = 0; i < crumbs; ++i) {
            sdk.AddBreadcrumb("ZQ::Step" + std::to_string(++written));
            auto lines = Lines(LocalAdsSdk::BreadcrumbsFile);
            ASSERT_GE(lines.size(), std::min(written, 5));
            ASSERT_LT(lines.size(), 10u);
            // The file must hold an unbroken run ending at the newest step. With 12 written and 7
            // lines kept, the first is 12 - 7 + 1 = 6 and the last is 12.
            for (size_t k = 0; k < lines.size(); ++k)
                ASSERT_EQ(lines[k]["breadcrumb"],
                          "ZQ::Step" + std::to_string(written - lines.size() + 1 + k));
        }
    }
}

TEST_F(AdsSdkTest, AnalyticsAndAdvertCallsRotateAtTheLimitAndKeepEveryLineOfTheSession) {
    // Each log with what writes one numbered line to it and how the number reads back.
    struct Log {
        const char* file;
        const char* aside;
        // The two functions must undo each other: what write puts in for i, number has to read
        // back as i. For adverts, 12 becomes the placement "p12", and dropping the first letter
        // gives 12 again.
        std::function<void(LocalAdsSdk&, int)> write;
        std::function<int(const Json&)> number;
    } logs[] = {
        {LocalAdsSdk::AnalyticsFile, LocalAdsSdk::AnalyticsRotatedFile,
         [](LocalAdsSdk& sdk, int i) { sdk.MissionStarted(i, {}); }, [](const Json& j) { return j["mission"].get<int>(); }},
        {LocalAdsSdk::AdsFile, LocalAdsSdk::AdsRotatedFile,
         [](LocalAdsSdk& sdk, int i) { sdk.ShowInterstitial("p" + std::to_string(i), [] {}); },
         [](const Json& j) { return std::stoi(j["placement"].get<std::string>().substr(1)); }},
    };
    for (const Log& log : logs) {
        SCOPED_TRACE(log.file);
        // Reads the numbers in file order, so that comparing them also catches lines that are
        // swapped, doubled or lost.
        auto numbers = [&](const char* file) {
            std::vector<int> out;
            for (const Json& j : Lines(file)) out.push_back(log.number(j));
            return out;
        };
        std::vector<int> session;
        {
            // The inner block ends this session before the next one opens the same files.
            LocalAdsSdk sdk;
            sdk.Mode = AdsMode::Never;  // an interstitial is one line, not shown
            sdk.RotateBytes = 400;      // about eight lines
            for (int i = 1; i <= 30; ++i) {
                log.write(sdk, i);
                session.push_back(i);
            }
            // One rotation; the rest of the session grows past the limit rather than lose its first lines.
            std::vector<int> all = numbers(log.aside);
            EXPECT_FALSE(all.empty());
            for (int m : numbers(log.file)) all.push_back(m);
            EXPECT_EQ(all, session);
        }
        LocalAdsSdk next;
        next.Mode = AdsMode::Never;
        next.RotateBytes = 400;
        log.write(next, 31);
        EXPECT_EQ(numbers(log.file), std::vector<int>{31});
        std::vector<int> previous = numbers(log.aside);
        EXPECT_EQ(previous.back(), 30);
        // About eight lines fill 400 bytes, so more than eight shows that the set-aside file is
        // now the one that outgrew its limit, in place of the one from the first rotation.
        EXPECT_GT(previous.size(), 8u);
    }
}

TEST_F(AdsSdkTest, ALineTornByACrashIsDroppedBeforeTheNextIsAppended) {
    // The first text has a whole line before the torn one, the second is nothing but a torn line.
    for (const char* torn : {"{\"breadcrumb\":\"ZQ::A::Start\"}\n{\"bread", "{\"brea"}) {
        ASSERT_TRUE(Files::WriteText((DataDir() / LocalAdsSdk::BreadcrumbsFile).string(), torn));
        LocalAdsSdk sdk;
        sdk.AddBreadcrumb("ZQ::B::Start");
        auto crumbs = Lines(LocalAdsSdk::BreadcrumbsFile);  // every line parses
        ASSERT_FALSE(crumbs.empty());
        EXPECT_EQ(crumbs.back()["breadcrumb"], "ZQ::B::Start");
        // A newline in the starting text means one whole line survives beside the new one, making
        // two; without it only the new line is left.
        EXPECT_EQ(crumbs.size(), std::string_view(torn).find('\n') == std::string_view::npos ? 1u : 2u);
    }
}

TEST_F(AdsSdkTest, RewardedOutcomesPerModeAndEarlyClose) {
    struct Case {
        AdsMode mode;
        // Whether the advert is watched matters only when a presenter is set and shows it. Without
        // one the mode alone decides: Ready pays and Decline does not.
        bool presenter, watched;
        bool ready, reward;
    } cases[] = {
        {AdsMode::Ready, false, true, true, true},    {AdsMode::Ready, true, true, true, true},
        {AdsMode::Ready, true, false, true, false},   {AdsMode::Decline, true, true, true, false},
        {AdsMode::Decline, false, true, true, false}, {AdsMode::Never, true, true, false, false},
    };
    for (const Case& c : cases) {
        LocalAdsSdk sdk(c.mode);
        FakePresenter presenter;
        if (c.presenter) sdk.Presenter = &presenter;
        std::vector<bool> music;
        sdk.OnPauseMusic.AddListener([&](bool pause) { music.push_back(pause); });
        EXPECT_EQ(sdk.IsRewardedAdReady(), c.ready);
        int calls = 0;
        // Starts as true so that a refusal has to be reported by the callback and cannot pass by
        // default.
        bool reward = true;
        sdk.ShowRewarded("TipJar", [&](bool r) {
            ++calls;
            reward = r;
        });
        // Skipped when no presenter is set or the mode is Never; the callback must then have run
        // already, since nothing below would trigger it.
        if (presenter.IsPresenting()) {
            EXPECT_EQ(presenter.request.placement, "TipJar");
            // In Decline mode the fake still reports a full watch, yet no reward may come of it.
            EXPECT_EQ(presenter.request.declines, c.mode == AdsMode::Decline);
            if (c.watched)
                presenter.Close(true);
            else
                EXPECT_TRUE(sdk.HandleBackPressed());
            // The music is paused when the advert opens and released when it closes, once each,
            // however it was closed.
            EXPECT_EQ(music, (std::vector<bool>{true, false}));
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reward, c.reward);
        // With no advert up, the back key is left for others to handle.
        EXPECT_FALSE(sdk.HandleBackPressed());
    }
}

TEST_F(AdsSdkTest, InterstitialsContinueOnceAndASecondAdvertIsNotStacked) {
    LocalAdsSdk sdk;
    FakePresenter presenter;
    sdk.Presenter = &presenter;
    int continued = 0;
    sdk.ShowInterstitial("postPaint", [&] { ++continued; });
    // The first advert is still open, so this request must be refused at once through its own
    // callback. Had it reached the fake, it would have replaced the interstitial's callback and
    // the count below would stay at 0.
    bool second = true;
    sdk.ShowRewarded("Vip", [&](bool r) { second = r; });
    EXPECT_FALSE(second);
    presenter.Close(true);
    EXPECT_EQ(continued, 1);
    sdk.Mode = AdsMode::Never;
    // An advert that is not shown must still let the game go on, straight away and without the
    // presenter.
    sdk.ShowInterstitial("postLevel", [&] { ++continued; });
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(presenter.IsPresenting());
}

TEST_F(AdsSdkTest, ThePlaceholderPaysOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        const char* name;
        AdsMode mode;
        // Chosen against the 0.5 s countdown set below: 40 frames outlast it and 10 do not. Change
        // the countdown and these counts need another look.
        int framesBeforeClose;  // -1: never pressed
        bool byBackKey;
        bool reward;
    } cases[] = {
        {"watched to the end", AdsMode::Ready, 40, false, true},
        {"closed early", AdsMode::Ready, 10, false, false},
        {"back key", AdsMode::Ready, 10, true, false},
        {"declining viewer walks away", AdsMode::Decline, -1, false, false},
    };
    for (const Case& c : cases) {
        LocalAdsSdk sdk(c.mode);
        sdk.RewardedCountdownSeconds = 0.5f;
        AdPlaceholder* ad = nullptr;
        {
            ConstructionScope scope(world());
            ad = AdPlaceholder::Create();
        }
        sdk.Presenter = ad;
        int calls = 0;
        // Starts as the opposite of the expected outcome, so a callback that never sets it fails
        // the test.
        bool reward = !c.reward;
        sdk.ShowRewarded("DoubleCoinsReward", [&](bool r) {
            ++calls;
            reward = r;
        });
        EXPECT_TRUE(ad->IsPresenting()) << c.name;
        // A declining viewer presses nothing, so the placeholder has to close by itself within
        // these frames.
        if (c.framesBeforeClose < 0) {
            Frames(40);
        } else {
            Frames(c.framesBeforeClose);
            // Even once the countdown has run out, nothing is reported until the placeholder is
            // closed.
            EXPECT_EQ(calls, 0) << c.name;
            if (c.byBackKey)
                EXPECT_TRUE(sdk.HandleBackPressed());
            else
                ad->CloseButton->Press();
        }
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(reward, c.reward) << c.name;
        EXPECT_FALSE(ad->IsPresenting()) << c.name;
        // Each case makes its own placeholder, so the old one is destroyed and a frame is run
        // before the next is created.
        world().Destroy(ad->gameObject());
        Frames(1);
    }
}

TEST_F(AdsSdkTest, APlaceholderLeavingWithItsSceneIsNoLongerUsed) {
    LocalAdsSdk sdk;
    AdsSdk::Install(&sdk);
    AdPlaceholder* ad = nullptr;
    {
        ConstructionScope scope(world());
        ad = AdPlaceholder::Create();
    }
    sdk.Presenter = ad;
    int calls = 0;
    sdk.ShowInterstitial("postLevel", [&] { ++calls; });
    world().Destroy(ad->gameObject());
    Frames(1);
    // The SDK outlives the scene here, so it must let go of its pointer to the destroyed
    // placeholder.
    EXPECT_EQ(sdk.Presenter, nullptr);
    EXPECT_EQ(calls, 0);  // its caller went with the scene
    bool reward = false;
    sdk.ShowRewarded("TipJar", [&](bool r) { reward = r; });
    // With no presenter left the reward comes at once. This also shows that the vanished
    // interstitial no longer counts as open, as a second advert would otherwise be refused.
    EXPECT_TRUE(reward);
    // The SDK is a local object, so it is uninstalled before it goes out of scope and leaves a
    // dangling pointer behind.
    AdsSdk::Install(nullptr);
}
