// The gesture hints: the first time a phase asks, at once; later only after the delay, fading in; hiding
// cancels a hint still waiting; the flag is stored under the phase object's name.
#include "UiFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Tutorial.h"

namespace {
class Marker : public Behaviour {};

class TutorialTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
    }
    void TearDown() override {
        Prefs::Close();
        UiTest::TearDown();
    }
    Tutorial* MakeTutorial() {
        Tutorial* t = Tutorial::Create();
        t->TutorialDelay = 0.5f;
        t->TutorialFadeTime = 0.25f;
        return t;
    }
    static bool Shown(Animator* a) { return a->gameObject()->activeSelf(); }
};
}  // namespace

TEST_F(TutorialTest, FirstHintAtOnceLaterOnesAfterTheDelayFadingIn) {
    Tutorial* tutorial = MakeTutorial();
    auto* fold = Make<Marker>("FoldPhase");
    auto* other = Make<Marker>("FoldPhase");  // another phase object of the same name
    for (Animator* a : {tutorial->FoldAnimator, tutorial->RubberBandsAnimator, tutorial->SwipeDownAnimator,
                        tutorial->SwipeUpAnimator})
        EXPECT_FALSE(Shown(a));

    tutorial->ShowFold(fold);
    EXPECT_TRUE(Shown(tutorial->FoldAnimator));
    EXPECT_TRUE(tutorial->FoldAnimator->isInitialized());
    EXPECT_FLOAT_EQ(tutorial->TutorialCanvasGroup->alpha, 1);
    EXPECT_EQ(Prefs::GetInt("FoldPhase"), 1);
    tutorial->HideFold();
    EXPECT_FALSE(Shown(tutorial->FoldAnimator));

    // The phase's next play (and the other object of the same name): after the delay, fading in.
    tutorial->ShowFold(other);
    EXPECT_FALSE(Shown(tutorial->FoldAnimator));
    Frames(25);
    EXPECT_FALSE(Shown(tutorial->FoldAnimator));
    Frames(10);
    EXPECT_TRUE(Shown(tutorial->FoldAnimator));
    EXPECT_LT(tutorial->TutorialCanvasGroup->alpha, 1);
    Frames(20);
    EXPECT_FLOAT_EQ(tutorial->TutorialCanvasGroup->alpha, 1);
}

TEST_F(TutorialTest, HidingAnyHintCancelsOneWaitingToShow) {
    Prefs::SetInt("BandsPhase", 1);
    Tutorial* tutorial = MakeTutorial();
    auto* bands = Make<Marker>("BandsPhase");
    tutorial->ShowTutorial(bands, tutorial->RubberBandsAnimator);
    Frames(10);
    tutorial->HideSwipeUpTutorial();
    Frames(60);
    EXPECT_FALSE(Shown(tutorial->RubberBandsAnimator));
    EXPECT_FLOAT_EQ(tutorial->TutorialCanvasGroup->alpha, 1);

    // A hint hidden in the middle of its fade leaves the layer fully opaque for the next one.
    tutorial->ShowRubberBands(bands);
    Frames(33);
    ASSERT_TRUE(Shown(tutorial->RubberBandsAnimator));
    tutorial->HideRubberBands();
    Frames(20);
    EXPECT_FLOAT_EQ(tutorial->TutorialCanvasGroup->alpha, 1);
}

TEST_F(TutorialTest, TheSwipeHintsHandMovesDownAndLoops) {
    Tutorial* tutorial = MakeTutorial();
    tutorial->ShowSwipeDownTutorial(Make<Marker>("WashPhase"));
    Animator* swipe = tutorial->SwipeDownAnimator;
    Transform* hand = swipe->transform()->children().back();
    Frames(10);
    const float earlyY = RectTransform::Of(hand->gameObject())->anchoredPosition.y;
    Frames(50);
    EXPECT_LT(RectTransform::Of(hand->gameObject())->anchoredPosition.y, earlyY);  // moving down
    EXPECT_GT(swipe->CurrentStateNormalizedTime(), 0.5f);
    Frames(60);
    EXPECT_GT(swipe->CurrentStateNormalizedTime(), 1.0f);  // looping
}
