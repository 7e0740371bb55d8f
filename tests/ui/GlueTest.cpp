/*
 * Checks the parts that tie the interface to the device: safe areas, the back key, canvas scaling,
 * the banner strip, privacy links, the magnification warning and level backgrounds, along with the
 * counting and offset tweens. A fake SDK is installed for each test. The tests steer it through
 * its fields, raise its banner event themselves and read back what the components asked of it.
 * Components that need references when they wake are added to an inactive object, wired, and then
 * activated. The banner height is static and outlives a world, so its test resets it on entry and
 * exit.
 */
#include "UiFixture.h"
#include "common/TweenExtensions.h"
#include "device/AdsSdk.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/AndroidBackButtonManager.h"
#include "ui/BackgroundController.h"
#include "ui/ConfirmationPopup.h"
#include "ui/GameplayBackground.h"
#include "ui/MagnificationGestureDetector.h"
#include "ui/PrivacySettingsManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/CanvasScaleController.h"
#include "ui/SafeAreaFitter.h"
#include "ui/SafeAreaInput.h"

namespace {
// Records breadcrumbs; takes the back key itself when told to.
class FakeSdk : public IAdsSdk {
public:
    // Returned by HandleBackPressed: true means that the SDK has used up the key press and the
    // game must not act on it.
    bool consumeBack = false;
    bool core = true, privacy = false;
    int privacyScreens = 0;
    std::vector<std::string> breadcrumbs;
    bool IsCoreInitialized() override { return core; }
    void AddBreadcrumb(const std::string& b) override { breadcrumbs.push_back(b); }
    void LogCustomEvent(const std::string&, const AnalyticsParams&) override {}
    void MissionStarted(int, const AnalyticsParams&) override {}
    void MissionCompleted(int, const AnalyticsParams&) override {}
    bool IsRewardedAdReady() override { return false; }
    // Answers before returning, and with false, so a caller sees its callback run inside the call
    // and gets no reward.
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override { done(false); }
    void ShowInterstitial(const std::string&, std::function<void()> next) override {
        // Goes straight on as if the advertisement were over. An empty callback is allowed.
        if (next) next();
    }
    void ShowRateUs() override {}
    bool ShouldShowPrivacySettings() override { return privacy; }
    void ShowPrivacySettings(std::function<void()> closed) override {
        ++privacyScreens;
        // The screen counts as closed at once, so a test need not step frames to get past it.
        if (closed) closed();
    }
    bool HandleBackPressed() override { return consumeBack; }
};

class GlueTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Installed before the test body runs, so that components created there find the fake.
        AdsSdk::Install(&sdk);
    }
    void TearDown() override {
        // The fake is a member of the fixture and dies with it, so the installed pointer must be
        // cleared first.
        AdsSdk::Install(nullptr);
        UiTest::TearDown();
    }
    FakeSdk sdk;
};
}  // namespace

TEST_F(GlueTest, SafeAreaInputIgnoresPressesOutsideTheAreaAndOverButtons) {
    Make<EventSystem>("EventSystem");
    // Safe area: everything but a 100-pixel banner strip at the bottom and a 120-pixel notch at the top.
    RectTransform* area = MakeRect("SafeArea", {0, 0}, {0, 0}, {0, 0});
    // Stretched over the 1080 by 1920 screen and then inset, the area runs from y 100 to 1800.
    // That puts the cases at 50 and 1850 outside it.
    area->Stretch();
    area->SetOffsetMin({0, 100});
    area->SetOffsetMax({0, -120});
    auto* input = area->gameObject()->AddComponent<SafeAreaInput>();
    GameObject* b = MakeRect("Button", {0, 0}, {400, 400}, {200, 200})->gameObject();
    b->AddComponent<UiImage>();
    b->AddComponent<Button>();

    // `notOverUI` asks to ignore presses on the interface, and `counts` is the answer expected.
    // The point (500, 500) lies on the button, so it counts just when the interface is not
    // excluded.
    struct Case {
        Vec2 at;
        bool notOverUI, counts;
    };
    const Case cases[] = {
        {{540, 50}, false, false},    // on the banner strip
        {{540, 1850}, false, false},  // under the notch
        {{540, 1000}, false, true},  {{540, 1000}, true, true}, {{500, 500}, true, false},  // on the button
        {{500, 500}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " notOverUI " << c.notOverUI);
        Input::ScriptPointerDown(c.at);
        Frames(1);
        EXPECT_EQ(input->MouseDown(c.notOverUI), c.counts);
        // Press and release are separate events: the frame of the press must not report a release,
        // and the frame of the release must not report a press.
        EXPECT_FALSE(input->MouseUp(c.notOverUI));
        // The position is reported even where the press itself does not count.
        EXPECT_EQ(input->MousePosition(), Vec3(c.at, 0));
        Input::ScriptPointerUp(c.at);
        Frames(1);
        EXPECT_FALSE(input->MouseDown(c.notOverUI));
        EXPECT_EQ(input->MouseUp(c.notOverUI), c.counts);
    }
}

TEST_F(GlueTest, SafeAreaInputWithoutARectangleUsesTheScreensSafeArea) {
    // The area runs from y 100 to 1800, so of the two presses below the one at 50 is outside and
    // the one at 1000 inside.
    Screen::SetSafeAreaOverride(Rect(0, 100, 1080, 1700));
    auto* input = Make<SafeAreaInput>("Input");
    EXPECT_EQ(input->SafeArea.Get(), nullptr) << "no rectangle is made up for it";
    for (auto [at, counts] : {std::pair{Vec2(540, 50), false}, {Vec2(540, 1000), true}}) {
        Input::ScriptPointerDown(at);
        Frames(1);
        EXPECT_EQ(input->MouseDown(true), counts) << at.y;
        Input::ScriptPointerUp(at);
        Frames(1);
    }
}

TEST_F(GlueTest, SafeAreaFitterFollowsTheScreensSafeArea) {
    Screen::SetSafeAreaOverride(Rect(0, 90, 1080, 1700));
    auto* fitter =
        MakeRect("SafeArea", {0.5f, 0.5f}, {5, 5}, {10, 10})->gameObject()->AddComponent<SafeAreaFitter>();
    Frames(1);
    // The rectangle began as a 10 by 10 box near the middle, so position and size both have to
    // come from the fitter.
    EXPECT_EQ(RectTransform::Of(fitter->gameObject())->ScreenRect(), Rect(0, 90, 1080, 1700));
}

TEST_F(GlueTest, BackKeyGoesToTheHighestPriorityHandlerThatTakesIt) {
    Make<AndroidBackButtonManager>("Manager");
    int acted10 = 0, acted1 = 0;
    auto* h1 = Make<AndroidBackButtonHandler>("Low");
    h1->Priority = 1;
    h1->BackButtonAction.AddListener([&] { ++acted1; });
    auto* h10 = Make<AndroidBackButtonHandler>("High");
    h10->Priority = 10;
    h10->BackButtonAction.AddListener([&] { ++acted10; });
    Frames(1);
    // Clears the breadcrumbs first, so the checks after a press see what that press alone left
    // behind.
    auto press = [&] {
        sdk.breadcrumbs.clear();
        Input::ScriptKeyPress(KeyCode::Escape);
        Frames(2);
    };

    press();
    EXPECT_EQ(acted10, 1);
    EXPECT_EQ(acted1, 0);
    // The middle entry carries the name of the object whose handler was chosen. The low one leaves
    // no entry, as the search ends with the first taker.
    EXPECT_EQ(sdk.breadcrumbs, (std::vector<std::string>{"ZQ::AndroidBackButtonManager::OnBack::Start",
                                                         "ZQ::AndroidBackButtonManager::Handle::High",
                                                         "ZQ::AndroidBackButtonManager::OnBack::End"}));
    // Disabled: skipped.
    h10->SetEnabled(false);
    press();
    EXPECT_EQ(acted10, 1);
    EXPECT_EQ(acted1, 1);
    // Enabled on an inactive object: takes the press without acting.
    h10->SetEnabled(true);
    h10->gameObject()->SetActive(false);
    press();
    EXPECT_EQ(acted10, 1);
    EXPECT_EQ(acted1, 1);
    // The trail still names the high handler, which explains why the low one did not act: the
    // press was taken, not passed on.
    EXPECT_EQ(sdk.breadcrumbs.at(1), "ZQ::AndroidBackButtonManager::Handle::High");
    // The SDK takes the press: nothing runs, nothing is written.
    h10->gameObject()->SetActive(true);
    sdk.consumeBack = true;
    press();
    // The sum is still the one action each from the earlier presses.
    EXPECT_EQ(acted10 + acted1, 2);
    EXPECT_TRUE(sdk.breadcrumbs.empty());
}

TEST_F(GlueTest, CanvasMatchesHeightFromNineBySixteenUp) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    auto* controller = canvas->gameObject()->AddComponent<CanvasScaleController>();
    auto* cam = Make<Camera>("Camera");
    controller->Camera = cam;
    // 0.5625 is exactly 9 / 16 and already belongs to the side that matches height; the narrower
    // 0.5 matches width.
    for (auto [aspect, match] : {std::pair{0.5f, 0.0f}, {0.5625f, 1.0f}, {0.75f, 1.0f}}) {
        cam->aspectOverride = aspect;
        Frames(1);
        EXPECT_EQ(scaler->matchWidthOrHeight, match) << aspect;
    }
    // On a 1080 x 1920 screen either match scales by 1; on 540 x 1200 width gives 0.5, height 0.625.
    EXPECT_FLOAT_EQ(scaler->ScaleFor({540, 1200}), 1200.0f / 1920.0f);
    scaler->matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(scaler->ScaleFor({540, 1200}), 0.5f);
}

TEST_F(GlueTest, CountingTextShowsTheStartAtOnceAndEndsOnTheTarget) {
    auto* text = MakeRect<UiText>("Count", {0.5f, 0.5f}, {0, 0}, {300, 100});
    std::vector<std::string> shown;
    TweenExtensions::DOCount(text, 0, 3, 0.5f, "{0} coins").OnUpdate([&] { shown.push_back(text->text); });
    // No frame has been stepped yet, so the start value was written by the call itself.
    EXPECT_EQ(text->text, "0 coins");
    // 45 frames are 0.75 s, past the end of the 0.5 s count.
    Frames(45);
    EXPECT_EQ(text->text, "3 coins");
    // The text is noted on each update, so a fraction shown halfway would be caught here.
    for (auto& s : shown)
        EXPECT_TRUE(s == "0 coins" || s == "1 coins" || s == "2 coins" || s == "3 coins") << s;

    RectTransform* panel = MakeRect("Panel", {0, 0}, {0, 0}, {0, 0});
    panel->Stretch();
    TweenExtensions::DOOffsetMinX(panel, 100, 0.2f, true);
    TweenExtensions::DOOffsetMaxX(panel, 40, 0.2f, true);
    Frames(20);
    EXPECT_EQ(panel->offsetMin(), Vec2(100, 0));
    // The right edge is given as an inset: 40 becomes an offset of -40, to the left of the
    // parent's edge.
    EXPECT_EQ(panel->offsetMax(), Vec2(-40, 0));
    // 100 off the left and 40 off the right leave 940 of the 1080.
    EXPECT_EQ(panel->ScreenRect().width, 1080 - 140);
}

TEST_F(GlueTest, TheBannerStripFollowsTheReportedBannerHeight) {
    // Static, so a height left by an earlier test would otherwise change the first case.
    BackgroundController::backgroundLastHeight = 0;
    auto* strip = Make<RectTransform>("strip");
    strip->sizeDelta = Vec2(1080, 5);
    strip->gameObject()->SetActive(false);
    struct Case {
        int reported, height;
    } reports[] = {{0, 190}, {100, 120}, {0, 0}, {0, 190}};
    // The component is wired before it wakes, as the scene does.
    auto* bc = world().CreateObject("strip owner", nullptr);
    bc->SetActive(false);
    auto* c = bc->AddComponent<BackgroundController>();
    c->backgroundImage = strip->gameObject();
    bc->SetActive(true);
    // The order of the reports matters. A report of 0 gives 190 when the last height was 0, but 0
    // when a banner was showing before it; the next 0 then gives 190 again.
    for (const Case& r : reports) {
        SCOPED_TRACE(r.reported);
        sdk.OnBannerStatus.Invoke(r.reported);
        EXPECT_EQ(strip->sizeDelta, Vec2(1080, static_cast<float>(r.height)));
        // The strip is placed by its middle and pushed down by 10: height 120 sits at 60 - 10 =
        // 50, and 190 at 95 - 10 = 85. Without height it sits at 0.
        EXPECT_EQ(strip->anchoredPosition.y, r.height > 0 ? r.height / 2.0f - 10.0f : 0.0f);
        EXPECT_TRUE(strip->gameObject()->activeSelf());
    }
    // Leaves 90 + 20 = 110 as the last height for the strip created next.
    sdk.OnBannerStatus.Invoke(90);
    // A strip made later (a new screen) starts at the last reported height.
    auto* later = Make<RectTransform>("later strip");
    auto* owner = world().CreateObject("later owner", nullptr);
    owner->SetActive(false);
    owner->AddComponent<BackgroundController>()->backgroundImage = later->gameObject();
    owner->SetActive(true);
    // No report has arrived since this strip woke, so the height came from the stored value.
    EXPECT_EQ(later->sizeDelta.y, 110.0f);
    world().Destroy(owner);
    Frames(1);
    sdk.OnBannerStatus.Invoke(40);  // the destroyed strip no longer listens
    // A strip still listening would have changed to 40 + 20 = 60.
    EXPECT_EQ(later->sizeDelta.y, 110.0f);
    BackgroundController::backgroundLastHeight = 0;
}

TEST_F(GlueTest, PrivacyLinksWaitForTheSdkAndActOncePerTap) {
    auto* manager = Make<PrivacySettingsManager>("privacy");
    manager->btnTermsOfUse = Make<Button>("terms");
    manager->btnPrivacyPolicy = Make<Button>("policy");
    manager->btnPrivacySettings = Make<Button>("settings");
    manager->termsOfUseURL = "https://example.invalid/terms";
    manager->privacyPolicyURL = "https://example.invalid/privacy";
    std::vector<std::string> opened;
    // Collects the addresses, so nothing is opened while the test runs.
    manager->OpenURL = [&](const std::string& url) { opened.push_back(url); };

    sdk.core = false;
    manager->Show();
    // Shown twice while still waiting: the buttons must not end up with two actions each, which
    // would open a page twice per tap.
    manager->Show();
    Frames(3);
    manager->btnTermsOfUse->Press();
    EXPECT_TRUE(opened.empty());  // no actions before the SDK is up
    sdk.core = true;
    Frames(1);
    // The fake reports that no privacy settings are needed, so that button stays hidden and the
    // two links are offered.
    EXPECT_FALSE(manager->btnPrivacySettings->gameObject()->activeSelf());
    EXPECT_TRUE(manager->btnTermsOfUse->gameObject()->activeSelf());
    manager->btnTermsOfUse->Press();
    manager->btnPrivacyPolicy->Press();
    // One entry per tap, in the order of the taps, despite the two calls to Show.
    EXPECT_EQ(opened, (std::vector<std::string>{manager->termsOfUseURL, manager->privacyPolicyURL}));

    manager->Hide();
    manager->btnTermsOfUse->Press();
    // Press is called directly on the button, so hiding it is not enough: its action must be gone
    // too.
    EXPECT_EQ(opened.size(), 2u);

    sdk.privacy = true;
    manager->Show();
    // The SDK is up by now, so this Show takes effect without a frame in between. The settings
    // button is shown and the policy link hidden.
    EXPECT_TRUE(manager->btnPrivacySettings->gameObject()->activeSelf());
    EXPECT_FALSE(manager->btnPrivacyPolicy->gameObject()->activeSelf());
    manager->btnPrivacySettings->Press();
    EXPECT_EQ(sdk.privacyScreens, 1);
}

TEST_F(GlueTest, TheMagnificationWarningShowsOnlyWhenTheSettingIsOn) {
    ConfirmationPopup* popup = ConfirmationPopup::Create();
    struct Case {
        std::optional<int> setting;
        bool warned;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        // Puts away the popup of the case before, so that what is seen below comes from this
        // detector.
        popup->Hide();
        auto* detector = world().CreateObject("detector", nullptr);
        detector->SetActive(false);
        // The reader is replaced while the object is inactive, so it is in place before the
        // detector first asks for the setting. An empty answer stands for a setting that cannot be
        // read and must not warn.
        detector->AddComponent<MagnificationGestureDetector>()->ReadSetting = [&](const char* name) {
            EXPECT_STREQ(name, "accessibility_display_magnification_enabled");
            return c.setting;
        };
        detector->SetActive(true);
        Frames(1);
        EXPECT_EQ(popup->Shown, c.warned);
        if (c.warned) {
            // rfind with start 0 can match at the very beginning alone, so this tests how the
            // message starts and leaves its remainder open.
            EXPECT_EQ(popup->MessageText->text.rfind("Magnification Gesture is currently enabled", 0), 0u);
        }
    }
    // Off the phone the setting cannot be read, which counts as off.
    EXPECT_FALSE(MagnificationGestureDetector().IsMagnificationOn());
}

TEST_F(GlueTest, GameplayBackgroundsTakeTurnsByLevel) {
    auto* renderer = Make<SpriteRenderer>("background");
    auto* background = Make<GameplayBackground>("backgrounds");
    background->Renderer = renderer;
    auto texture = std::make_shared<Texture2D>(2, 2);
    // The sprites share one texture but are separate objects, so comparing pointers tells which
    // one is shown.
    for (int i = 0; i < 7; ++i) background->BackgroundsList.push_back(Sprite::Create(texture));
    background->VipBackground = Sprite::Create(texture);
    background->WearSnapshotBackground = Sprite::Create(texture);
    background->ChangeBG(9);
    // Level 9 with 7 backgrounds wraps around to 9 % 7 = 2.
    EXPECT_EQ(renderer->sprite, background->BackgroundsList[2]);
    background->ShowWearSnapshotBG();
    EXPECT_EQ(renderer->sprite, background->WearSnapshotBackground);
    background->HideWearSnapshotBG();
    // Leaving the snapshot brings back the level's background without being told the level again.
    EXPECT_EQ(renderer->sprite, background->BackgroundsList[2]);
    background->ChangeToVipBG();
    background->Hide();
    EXPECT_FALSE(renderer->gameObject()->activeSelf());
    background->Show();
    // Hiding must not forget the choice: the VIP background returns, not the one of the level.
    EXPECT_EQ(renderer->sprite, background->VipBackground);
    EXPECT_EQ(background->CurrentBackground, background->VipBackground);
}
