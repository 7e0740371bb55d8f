// The level screen as the game builds it: the developer level menu, the assembled workshop scene played
// through its fold and band phases and its stand-in phases with the confirm button, and the popup's and
// the toast's screens.
#include <SDL2/SDL_video.h>

#include "LevelScene.h"
#include "content/GameContent.h"
#include "scenes/level/LevelHudBuilder.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "level/CustomerPhase.h"
#include "level/EndPhase.h"
#include "level/SelfieTool.h"
#include "level/FoldPhase.h"
#include "level/LevelControls.h"
#include "inventory/screens/ToolSelector.h"
#include "level/PaintPhase.h"
#include "level/LevelSelect.h"
#include "level/SelfiePhase.h"
#include "level/TieRubberBandsPhase.h"
#include "level/UnfoldPhase.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "level/WashPhase.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shirt/model/Fold.h"
#include "shirt/camera/Zoomable.h"
#include "shirt/tools/MoveTool.h"
#include "shirt/tools/RubberBandsTool.h"
#include "shirt/model/TShirtController.h"
#include "support/GlTest.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/AndroidBackButtonManager.h"
#include "devtools/PhaseShots.h"
#include "inventory/screens/RvSingleRewardScreen.h"
#include "level/DayEndPhase.h"
#include "level/VipCustomerPhase.h"
#include "album/screens/SelfieFrame.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/AutoDisposeMessage.h"
#include "ui/BackgroundController.h"
#include "ui/ProgressBar.h"
#include "ui/SafeAreaInput.h"
#include "ui/Tutorial.h"

namespace {
class LevelScreenTest : public LevelScene {
protected:
    // Steps until the given phase (any, when none) is current and has entered (at most 10 s).
    void UntilEntered(LevelController* c, LevelPhase* phase = nullptr) {
        auto entered = [&] {
            return c->CurrentPhaseIndex >= 0 && c->GetCurrentPhase()->HasEnteredPhase &&
                   (!phase || c->GetCurrentPhase() == phase);
        };
        for (int i = 0; i < 600 && !entered(); ++i) Frames(1);
        ASSERT_TRUE(entered());
    }
    std::string Label(Button* b) { return b->GetComponentInChildren<UiText>(true)->text; }
    // Where the shirt's cloth spans the screen from left to right, as fractions of its width.
    static std::pair<float, float> ShirtOnScreen(LevelController* c) {
        const Bounds b = c->TShirtController->TShirtRenderer->worldBounds();
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
            const float x = Camera::main()->WorldToScreenPoint(corner).x / static_cast<float>(Screen::width());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return {left, right};
    }
    // The shirt is the subject: it takes most of the screen's width.
    static void ExpectShirtFills(LevelController* c, const char* when) {
        const auto [left, right] = ShirtOnScreen(c);
        EXPECT_GE(right - left, 0.6f) << when;
        EXPECT_GT(0.5f, left) << when;
        EXPECT_LT(0.5f, right) << when;
    }
};
}  // namespace

TEST_F(LevelScreenTest, ChoosingALevelInTheMenuSetsItUpAndClosesTheMenu) {
    MakeCatalogue({2, 3});
    LevelAt(3).VipClientAfterLevel = true;
    Build(3);
    LevelSelect* select = nullptr;
    {
        ConstructionScope scope(world());
        GameObject* canvas = world().CreateObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        select = LevelHudBuilder::BuildLevelSelect(canvas->transform(), controller);
        select->DevMenu->SetActive(true);
    }
    Frames(1);
    std::vector<Button*> buttons = select->Holder->GetComponentsInChildren<Button>();
    std::vector<std::string> labels;
    for (Button* b : buttons) labels.push_back(Label(b));
    EXPECT_EQ(labels, (std::vector<std::string>{"L0", "L1", "L2", "L3_VIP", "L4"}));
    // Play into the first level, then jump to the VIP-flagged one: a fresh, non-VIP set-up.
    FinishPhase();
    int resets = phases[0]->Resets;
    buttons[3]->Press();
    EXPECT_EQ(controller->CurrentLevel, &LevelAt(3));
    EXPECT_FALSE(controller->IsVip);
    EXPECT_EQ(controller->CurrentPhaseIndex, 0);
    EXPECT_EQ(phases[0]->Resets, resets + 1);
    EXPECT_FALSE(select->DevMenu->activeSelf());
    EXPECT_EQ(Prefs::GetInt("zadnjo_nivo", -1), -1);  // jumping completes nothing
}

TEST_F(LevelScreenTest, TheWorkshopScenePlaysALevelThroughItsGesturesAndTheConfirmButton) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    LevelController* c = scene.LevelController;
    LevelControls* controls = scene.Hud.Controls;
    scene.Camera->aspectOverride = 9.0f / 16;  // the picture of a phone held upright
    Frames(1);
    ASSERT_EQ(c->CurrentLevel, content->Levels.GetLevel(0));
    // A normal level and its VIP variant play these phases in this order; the VIP's selfie stands before
    // her rewards, which keep it in the album.
    auto classes = [](const std::vector<LevelPhase*>& list) {
        std::vector<std::string> out;
        for (const LevelPhase* phase : list) out.push_back(PhaseShots::PhaseClassName(phase));
        return out;
    };
    EXPECT_EQ(classes(c->Phases),
              (std::vector<std::string>{"DayStartPhase", "CustomerPhase", "FoldPhase", "TieRubberBandsPhase",
                                        "PaintPhase", "WashPhase", "UnfoldPhase", "SelfiePhase", "EndPhase",
                                        "DayEndPhase"}));
    EXPECT_EQ(classes(c->VipPhases),
              (std::vector<std::string>{"VipCustomerPhase", "VipOutiftChoicePhase", "FoldPhase",
                                        "TieRubberBandsPhase", "PaintPhase", "WashPhase", "UnfoldPhase",
                                        "SelfiePhase", "VipRewardsPhase"}));
    // The first level of the game skips the day banner and the customer screen: it opens on the fold,
    // with the customer at the counter and her shirt on the table.
    for (LevelPhase* phase : c->AllPhases) EXPECT_TRUE(phase->Zoomable) << phase->name();
    UntilEntered(c, scene.FoldPhase);
    // The work phases bring the camera over the shirt, each with its own framing.
    const ZoomData& framing = scene.FoldPhase->Zoomable->ZoomData;
    EXPECT_TRUE(scene.FoldPhase->Zoomable->HasCustomZoom);
    EXPECT_LT(glm::length(scene.Camera->transform()->position() - framing.Position), 1e-3f);
    ExpectShirtFills(c, "open, to be folded");
    EXPECT_TRUE(c->GirlController);
    EXPECT_EQ(SafeAreaInput::Instance(), scene.Hud.Input);
    EXPECT_TRUE(scene.Hud.Input->SafeArea) << "the gestures read the pointer inside the safe area";
    ASSERT_TRUE(c->TShirtController);

    // The fold: no confirm button, the bar and the hand instead; past the trigger it folds by itself.
    ASSERT_EQ(scene.Phases[2], scene.FoldPhase);
    UntilEntered(c, scene.FoldPhase);
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, controls->ControlsHideDistance);
    EXPECT_TRUE(scene.WorkProgress->ProgressHolder->activeSelf());
    EXPECT_TRUE(scene.Tutorial->FoldAnimator->gameObject()->activeSelf());
    // The finished step shows the completed sprite; the current one its marker.
    LevelPhaseIndicator* first = scene.Hud.Progress->Indicators.at(scene.Customer);
    EXPECT_EQ(first->IndicatorBackgroundImage->sprite, first->CompletedPhaseSprite);
    EXPECT_TRUE(scene.Hud.Progress->Indicators.at(scene.FoldPhase)->IsCurrent());
    Fold* fold = c->TShirtController->Fold;
    ASSERT_TRUE(fold);
    fold->SetFold(scene.FoldPhase->AutomoveTriggerPercent);
    UntilEntered(c, scene.BandsPhase);
    EXPECT_FLOAT_EQ(fold->GetFold(), 1.0f);
    ExpectShirtFills(c, "folded, for the bands");
    EXPECT_FALSE(scene.Tutorial->FoldAnimator->gameObject()->activeSelf());

    // The bands: one tap each, then the phase ends by itself and the bands go on with the shirt.
    bool tap = false;
    scene.BandsPhase->RubberBandsTool->MouseUp = [&](bool) { return tap; };
    const size_t bands = c->TShirtController->RubberBandsAnimators.size();
    ASSERT_GT(bands, 0u);
    for (size_t i = 0; i < bands; ++i) {
        tap = true;
        Frames(1);
        tap = false;
        Frames(30);
    }
    UntilEntered(c, scene.Paint.Phase);
    EXPECT_EQ(c->TShirtController->RubberBandsHolder->transform()->parent(),
              c->TShirtController->transform());

    ExpectShirtFills(c, "folded, for the dye");
    // The paint phase: the colour strip and the hint; the controls wait for the first drop of dye
    // (PaintPhaseTest pours), the confirm button still answers.
    EXPECT_FALSE(scene.Paint.Selector->ButtonsForAvailableTools.empty());
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, controls->ControlsHideDistance);
    EXPECT_TRUE(scene.Hud.HintPanel->activeSelf());
    // A double tap ends one phase, not two.
    controls->ConfirmButton->Press();
    controls->ConfirmButton->Press();
    UntilEntered(c, scene.WashPhase);
    Frames(60);
    EXPECT_EQ(c->GetCurrentPhase(), scene.WashPhase);
    EXPECT_FLOAT_EQ(controls->ResetButtonRect->anchoredPosition.x, -controls->ControlsHideDistance);

    // The wash takes a swipe down and one back up, the unfold and the selfie a tap each; the end's card
    // goes on without doubling the money.
    bool down = false, up = false, tapped = false;
    Vec3 at(0, 0.8f * static_cast<float>(Screen::height()), 0);
    MoveTool* move = scene.WashPhase->MoveTool;
    move->MouseDown = [&](bool) { return std::exchange(down, false); };
    move->MouseUp = [&](bool) { return std::exchange(up, false); };
    move->MousePosition = [&] { return at; };
    scene.UnfoldPhase->TapReleased = [&] { return std::exchange(tapped, false); };
    scene.SelfiePhase->TapReleased = scene.UnfoldPhase->TapReleased;
    auto swipe = [&](float screens) {
        down = true;
        Frames(1);
        for (int f = 0; f < 4; ++f) {
            at.y += screens * static_cast<float>(Screen::height()) / 4;
            Frames(1);
        }
        up = true;
        Frames(1);
    };
    for (int i = 0; i < 20 && Prefs::GetInt("zadnjo_nivo", -1) < 0; ++i) {
        UntilEntered(c);
        LevelPhase* phase = c->GetCurrentPhase();
        if (phase == scene.WashPhase) {
            ExpectShirtFills(c, "over the basin");
            EXPECT_TRUE(scene.WashPhase->AquariumController) << "the basin stands at the shirt's place";
            swipe(-(move->MoveDistance + 0.05f));
            EXPECT_TRUE(move->HasReachedEnd());
            swipe(move->MoveDistance + 0.05f);
            EXPECT_TRUE(move->HasReachedStartingBack());
        }
        if (phase == scene.UnfoldPhase) {
            ExpectShirtFills(c, "banded, to be opened");
            // The reveal: a second and a half after the tap the open shirt still lies there, whole on
            // the screen and filling most of it, before she puts it on.
            tapped = true;
            Frames(90);
            EXPECT_EQ(c->GetCurrentPhase(), phase);
            ExpectShirtFills(c, "open, revealed");
            const auto [left, right] = ShirtOnScreen(c);
            EXPECT_GE(left, 0.0f);
            EXPECT_LE(right, 1.0f);
        }
        if (phase == scene.SelfiePhase) tapped = true;
        if (phase == static_cast<LevelPhase*>(scene.EndPhase)) {  // the end does not answer the back button
            c->HandleAndroidBackButton();
            EXPECT_FALSE(scene.Popup->Shown);
            scene.EndPhase->OnNextLevel(scene.SelfieTool->Money, false);  // its card's skip
        }
        for (int f = 0; f < 600 && c->GetCurrentPhase() == phase && Prefs::GetInt("zadnjo_nivo", -1) < 0; ++f)
            Frames(1);
    }
    EXPECT_EQ(Prefs::GetInt("zadnjo_nivo", -1), 0);
    EXPECT_EQ(c->GetCurrentGlobalLevelIndex(), 1) << c->IsVip;
}

TEST_F(LevelScreenTest, ThePopupScreenShowsTheBuilderAndTakesTheBackButton) {
    ConfirmationPopup* shown = nullptr;
    AndroidBackButtonManager* back = nullptr;
    int lowerHandler = 0, positives = 0, negatives = 0;
    {
        ConstructionScope scope(world());
        back = Make<AndroidBackButtonManager>("Back");
        auto* game = Make<AndroidBackButtonHandler>("GameBack");
        game->BackButtonAction.AddListener([&] { ++lowerHandler; });
        shown = ConfirmationPopup::Create();
    }
    Frames(1);
    Canvas* canvas = shown->Canvas;
    EXPECT_FALSE(canvas->enabled());
    ConfirmationPopup::Builder()
        .SetMessage("Quit?")
        .SetPositiveButton("Yes", [&] { ++positives; })
        .SetNegativeButton("No", [&] { ++negatives; })
        .SetCancelable(true)
        .Show();
    Frames(2);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(shown->gameObject()->GetComponentsInChildren<UiText>()[1]->text, "Quit?");  // [0] is the badge
    EXPECT_EQ(Label(shown->PositiveButton), "Yes");
    EXPECT_EQ(Label(shown->NegativeButton), "No");
    back->OnBack();
    EXPECT_FALSE(shown->Shown);
    EXPECT_EQ(negatives, 0);
    EXPECT_EQ(lowerHandler, 0);

    // Not cancelable, one button: the back press is taken and ignored; the button runs its action.
    ConfirmationPopup::Builder().SetMessage("Note").SetPositiveButton("OK", [&] { ++positives; }).Show();
    Frames(1);
    EXPECT_FALSE(shown->NegativeButton->gameObject()->activeSelf());
    back->OnBack();
    EXPECT_TRUE(shown->Shown);
    EXPECT_EQ(lowerHandler, 0);
    shown->PositiveButton->Press();
    EXPECT_EQ(positives, 1);
    EXPECT_FALSE(shown->Shown);
    back->OnBack();
    EXPECT_EQ(lowerHandler, 1);  // hidden, it lets the press through
}

TEST_F(LevelScreenTest, TheToastShowsHoldsAndFadesAndANewMessageRestartsIt) {
    AutoDisposeMessage* toast = nullptr;
    {
        ConstructionScope scope(world());
        toast = AutoDisposeMessage::Create();
    }
    auto* group = toast->gameObject()->GetComponent<CanvasGroup>();
    auto* text = toast->gameObject()->GetComponentInChildren<UiText>();
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    toast->Show("one");
    Frames(30);
    EXPECT_EQ(text->text, "one");
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Frames(60);  // 1.5 s in: a second message restarts the show
    toast->Show("two");
    EXPECT_EQ(text->text, "two");
    Frames(80);  // past the first message's end
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Frames(static_cast<int>(AutoDisposeMessage::DisplaySeconds * 60));
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(LevelScreenTest, EveryControlAtTheBottomOfAScreenStaysClearOfTheAdvertBanner) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    // A phone's shape: the screens lay out against the 1080x1920 reference at a portrait size.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(window);
    int oldW = 0, oldH = 0;
    SDL_GetWindowSize(window, &oldW, &oldH);
    SDL_SetWindowSize(window, 540, 960);
    Camera::SetScreenSize(540, 960);
    struct Restore {
        SDL_Window* w;
        int width, height;
        ~Restore() {
            SDL_SetWindowSize(w, width, height);
            Camera::SetScreenSize(width, height);
        }
    } restore{window, oldW, oldH};
    ASSERT_EQ(Screen::height(), 960);
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    Frames(2);
    auto* banner = world().FindObjectOfType<BackgroundController>();
    ASSERT_TRUE(banner);
    banner->ShowBannersBackground(0);  // the height it takes while the SDK has reported none
    // The screens that wait hidden are shown, so that their canvases take the screen's scale.
    for (GameObject* o : {scene.VipCustomer->VipUI, scene.VipCustomer->StartGameVIPHolder}) o->SetActive(true);
    Frames(1);
    LayoutRebuilder::RebuildAll(world());
    const float bannerTop = RectTransform::Of(banner->backgroundImage)->ScreenRect().yMax();
    ASSERT_GT(bannerTop, 0.0f);
    const struct {
        const char* name;
        Button* button;
    } controls[] = {{"selfie card's skip", scene.SelfieFrame->SkipButton},
                    {"double coins", scene.SelfieFrame->RVButton},
                    {"replay", scene.SelfieFrame->ReplayButton},
                    {"tip jar's skip", scene.DayEndPhase->SkipButton},
                    {"tip jar's claim", scene.DayEndPhase->WatchButton},
                    {"tool box's skip", scene.EndPhase->ToolBoxRewardScreen->SkipButton},
                    {"tool box's claim", scene.EndPhase->ToolBoxRewardScreen->ClaimButton},
                    {"VIP skip", scene.VipCustomer->SkipButton},
                    {"VIP start", scene.VipCustomer->StartButton},
                    {"customer's start", scene.Screens.StartButton},
                    {"day's start", scene.Screens.DayStartButton},
                    {"shop", scene.Screens.ShopButton},
                    {"tools", scene.Screens.ToolsButton}};
    for (const auto& c : controls) {
        ASSERT_TRUE(c.button) << c.name;
        const Rect r = RectTransform::Of(c.button->gameObject())->ScreenRect();
        // Screen y grows upwards: the whole control above the banner's top edge.
        EXPECT_GE(r.yMin(), bannerTop) << c.name;
    }
}
