// The level screen as the game builds it: the developer level menu, the assembled workshop scene played
// through its fold and band phases and its stand-in phases with the confirm button, and the popup's and
// the toast's screens.
#include <SDL2/SDL_video.h>

#include <cmath>
#include <optional>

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
#include "ui/PlayerOptions.h"
#include "ui/BackgroundController.h"
#include "ui/ProgressBar.h"
#include "ui/SafeAreaInput.h"
#include "ui/Tutorial.h"
#include "platform/core/Format.h"
#include "platform/ui/Graphic.h"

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
    // The workshop scene with every screen laid out, the hidden VIP screens shown so that their canvases
    // take the screen's scale.
    LevelSceneBuilder::Scene BuildEveryScreen() {
        content_ = GameContent::Load(TemplateRegistry::StandIns());
        LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content_.get(), 32);
        Frames(2);
        for (GameObject* o : {scene.VipCustomer->VipUI, scene.VipCustomer->StartGameVIPHolder}) o->SetActive(true);
        Frames(1);
        LayoutRebuilder::RebuildAll(world());
        return scene;
    }
    // The shirt is the subject: it takes most of the screen's width.
    static void ExpectShirtFills(LevelController* c, const char* when) {
        const auto [left, right] = ShirtOnScreen(c);
        EXPECT_GE(right - left, 0.6f) << when;
        EXPECT_GT(0.5f, left) << when;
        EXPECT_LT(0.5f, right) << when;
    }
    std::unique_ptr<GameContent> content_;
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

namespace {
// A phone's shape for one test: the screens lay out against the 1080x1920 reference at 540x960.
struct PhoneWindow {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 0, height = 0;
    PhoneWindow() {
        if (!window) return;
        SDL_GetWindowSize(window, &width, &height);
        SDL_SetWindowSize(window, 540, 960);
        Camera::SetScreenSize(540, 960);
    }
    ~PhoneWindow() {
        if (!window) return;
        SDL_SetWindowSize(window, width, height);
        Camera::SetScreenSize(width, height);
    }
};

// WCAG's relative luminance and contrast ratio of two opaque colours.
float Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// "Canvas/Card/Button/Text": where an object sits, for the failure messages.
std::string Path(GameObject* o) {
    std::string path = o->name();
    for (Transform* t = o->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// The graphics of a canvas in the order they draw, hidden ones too (each shows at some point).
void DrawOrder(Transform* t, std::vector<Graphic*>& out) {
    if (t->gameObject()->name() == "DevMenu") return;  // the developer's menu is no player's screen
    for (Graphic* g : t->gameObject()->GetComponents<Graphic>()) out.push_back(g);
    for (Transform* child : t->children()) DrawOrder(child, out);
}

// What a graphic at `index` is drawn on at `point`: the last graphic before it that covers the point (a
// see-through one mixed over what lies under it); none where the workshop shows through.
std::optional<Color> Behind(const std::vector<Graphic*>& order, size_t index, Vec2 point) {
    for (size_t i = index; i-- > 0;) {
        auto* image = dynamic_cast<UiImage*>(order[i]);
        if (!image || !image->enabled() || image->color.a < 0.05f) continue;
        if (!RectTransform::Of(image->gameObject())->ScreenRect().Contains(point)) continue;
        const Color c = image->color;
        if (c.a >= 0.99f) return Color(c.r, c.g, c.b, 1);
        const std::optional<Color> under = Behind(order, i, point);
        if (!under) return std::nullopt;
        return Color(c.r * c.a + under->r * (1 - c.a), c.g * c.a + under->g * (1 - c.a),
                     c.b * c.a + under->b * (1 - c.a), 1);
    }
    return std::nullopt;
}
}  // namespace

// Every text of every screen reads at 4.5:1 against what it is drawn on, and every control a player taps
// is at least 48 dp (72 px at 540 wide) each way, its label on one line.
TEST_F(LevelScreenTest, EveryTextReadsAndEveryControlTakesAThumbAtPhoneSize) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    PhoneWindow phone;
    ASSERT_EQ(Screen::height(), 960);
    BuildEveryScreen();
    std::vector<std::string> faint, small, wrapping;
    for (Canvas* canvas : world().FindObjectsOfType<Canvas>(true)) {
        if (!canvas->isRootCanvas()) continue;
        std::vector<Graphic*> order;
        DrawOrder(canvas->transform(), order);
        for (size_t i = 0; i < order.size(); ++i) {
            auto* text = dynamic_cast<UiText*>(order[i]);
            if (!text || text->color.a < 0.05f) continue;
            const std::optional<Color> back =
                Behind(order, i, RectTransform::Of(text->gameObject())->ScreenRect().center());
            if (!back) continue;
            const float ratio = Contrast(Color(text->color.r, text->color.g, text->color.b, 1), *back);
            if (ratio < 4.5f)
                faint.push_back(Path(text->gameObject()) + Text::Format(" {0:0.0}:1 on {1:0.00},{2:0.00},{3:0.00}", ratio, back->r, back->g, back->b));
        }
    }
    for (Button* button : world().FindObjectsOfType<Button>(true)) {
        Transform* t = button->transform();
        bool dev = false;
        for (; t; t = t->parent()) dev = dev || t->gameObject()->name() == "DevMenu";
        if (dev) continue;
        const Vec2 size = RectTransform::Of(button->gameObject())->rect().size() * 0.5f;  // the 1080 reference at 540
        if (size.x < 72 || size.y < 72)
            small.push_back(Path(button->gameObject()) + Text::Format(" {0:0}x{1:0} px", size.x, size.y));        // A button's label keeps to one line (it shrinks to fit instead of wrapping inside its pill); a
        // screen that is one tap target as a whole holds texts of its own.
        if (size.x >= 540 && size.y >= 960) continue;
        for (UiText* label : button->GetComponentsInChildren<UiText>(true))
            if (label->wrap) wrapping.push_back(Path(label->gameObject()));
    }
    EXPECT_TRUE(faint.empty()) << Text::Join(faint, "\n");
    EXPECT_TRUE(small.empty()) << Text::Join(small, "\n");
    EXPECT_TRUE(wrapping.empty()) << Text::Join(wrapping, "\n");
}

TEST_F(LevelScreenTest, EveryControlAtTheBottomOfAScreenStaysClearOfTheAdvertBanner) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    PhoneWindow phone;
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

// Larger text makes the screens' texts larger where their boxes have room, and no text of any screen at
// 540x960 runs out of its box for it (one that already did at the normal size is left as it was).
TEST_F(LevelScreenTest, LargerTextGrowsTheScreensTextsAndNoneRunsOutOfItsBox) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    struct Reset {
        ~Reset() { TextGraphic::SizeScale = 1.0f; }
    } reset;
    PhoneWindow phone;
    BuildEveryScreen();
    const auto outside = [](UiText* t) {
        const Rect box = RectTransform::Of(t->gameObject())->ScreenRect(), drawn = t->TextScreenRect();
        return drawn.width > 0 && (drawn.xMin() < box.xMin() - 2 || drawn.xMax() > box.xMax() + 2 ||
                                   drawn.yMin() < box.yMin() - 2 || drawn.yMax() > box.yMax() + 2);
    };
    std::vector<UiText*> texts;
    std::vector<bool> outsideBefore;
    std::vector<float> before;
    for (UiText* t : world().FindObjectsOfType<UiText>(true)) {
        if (t->text.empty()) continue;
        texts.push_back(t);
        outsideBefore.push_back(outside(t));
        before.push_back(t->EffectiveFontSize());
    }
    ASSERT_FALSE(texts.empty());
    TextGraphic::SizeScale = PlayerOptions::LargerTextScale;
    std::vector<std::string> overflowing;
    int grown = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const float after = texts[i]->EffectiveFontSize();
        EXPECT_GE(after, before[i]) << Path(texts[i]->gameObject());
        if (after > before[i] + 0.5f) ++grown;
        if (!outsideBefore[i] && outside(texts[i])) overflowing.push_back(Path(texts[i]->gameObject()) + " \"" + texts[i]->text + "\"");
    }
    EXPECT_GT(grown, static_cast<int>(texts.size()) / 4);
    EXPECT_TRUE(overflowing.empty()) << Text::Join(overflowing, "\n");
}
