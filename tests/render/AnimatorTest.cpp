/*
 * Steps animators with small hand-built controllers at 60 frames a second and checks state names,
 * normalized times, parameters and sampled values. A trigger set between frames is taken in the
 * next frame, which enters the new state at time 0. Playing starts one frame later, so expected
 * frame counts are one above the length of the clip. Waiting routines run alongside and record how
 * many frames passed until the awaited state had played far enough.
 */
#include "common/AnimatorExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

#include <cmath>

namespace {
// Band-like controller: Idle loops; "Tie" plays a 0.5 s one-shot that returns to Idle.
std::shared_ptr<AnimatorController> BandController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Tie");
    c->AddBool("IsTighten");
    // No start state is named; the animator begins in the state added first.
    c->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
    auto tie = std::make_shared<AnimationClip>("Tie", 0.5f);
    tie->AddTrack("scale", {{0, 1}, {0.5f, 2}}, AnimationClip::Interpolation::Linear);
    c->AddState("Tie", tie);
    c->AddTransition("Idle", "Tie").When("Tie");
    // Exit time is counted in clip lengths, not seconds: 1.0 stands for the whole 0.5 s.
    c->AddTransition("Tie", "Idle").AfterExitTime(1.0f);
    return c;
}

class AnimatorTest : public TestWorld {
protected:
    Animator* MakeAnimator(std::shared_ptr<AnimatorController> c) {
        auto* a = Make<Animator>("animator");
        a->controller = std::move(c);
        // Has to follow the assignment: after a change of controller the animator counts as
        // uninitialized until Rebind runs.
        a->Rebind();
        return a;
    }
};

struct Waiter : Behaviour {
    // Stays -1 while the first wait is running; a test that starts a second wait has to reset it,
    // or it would read the old count.
    int framesUntilDone = -1;
    // The game's wait: one frame first, then until the state has played to `target`.
    Routine WaitFor(IAnimatorState* animator, float target) {
        const auto start = Time::frameCount();
        co_await AnimatorExtensions::WaitForCompletion(animator, target);
        framesUntilDone = static_cast<int>(Time::frameCount() - start);
    }
};
}  // namespace

TEST_F(AnimatorTest, TriggerStartsAOneShotThatPlaysOnceAndReturns) {
    auto* a = MakeAnimator(BandController());
    float scale = 0;
    a->Bind("scale", [&](float v) { scale = v; });
    Frames(10);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetTrigger("Tie");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Tie");
    EXPECT_FLOAT_EQ(a->CurrentStateNormalizedTime(), 0.0f);  // entered this frame
    EXPECT_FALSE(a->GetBool("Tie")) << "the transition used the trigger up";
    EXPECT_FLOAT_EQ(scale, 1.0f);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(a->CurrentStateNormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(a->CurrentStateNormalizedTime(), 1.0f, 1e-4f);
    Frames(1);  // the exit-time transition fires
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(scale, 2.0f) << "the one-shot holds its last value";
}

TEST_F(AnimatorTest, WaitingForCompletionEndsOnceTheTriggeredStateHasPlayed) {
    auto* a = MakeAnimator(BandController());
    auto* w = Make<Waiter>("waiter");
    // Looping does not wrap the normalized time: 70 frames of the 1 s Idle give about 1.17. A wait
    // for 1.0 that looked at the state at once would end on Idle, so it has to let a frame pass
    // for the trigger to be taken.
    Frames(70);  // Idle has looped past 1 already
    ASSERT_GT(a->CurrentStateNormalizedTime(), 1.0f);
    a->SetTrigger("Tie");
    w->StartRoutine(w->WaitFor(a, 1.0f));
    // Tie reaches 1.0 in frame 31 and is left in frame 32, so the wait has to notice it in that
    // one frame.
    Frames(40);
    // 0.5 s at 60 fps: entered one frame after the trigger, then 30 frames of play.
    EXPECT_EQ(w->framesUntilDone, 31);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ShirtSqueezesOnTightenStaysWhileIsTightenAndOpensOnRelease) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Progress");
    c->AddTrigger("Tighten");
    c->AddBool("IsTighten");
    c->AddTrigger("Release");
    // The normalized time of this state is the value of Progress, not elapsed time, so the fold
    // stands still until the parameter changes.
    c->AddState("Fold", std::make_shared<AnimationClip>("Fold", 1.0f)).timeParameter = "Progress";
    c->AddState("Tighten", std::make_shared<AnimationClip>("Tighten", 0.25f));
    c->AddState("Squeezed", std::make_shared<AnimationClip>("Squeezed", 1.0f, true));
    c->AddState("Release", std::make_shared<AnimationClip>("Release", 0.5f));
    c->AddTransition("Fold", "Tighten").When("Tighten");
    // Both must hold: the clip has played once and IsTighten is set. With the flag off the shirt
    // would stay in Tighten.
    c->AddTransition("Tighten", "Squeezed").AfterExitTime(1.0f).When("IsTighten");
    c->AddTransition(AnimatorController::AnyState, "Release").When("Release");
    c->AddTransition("Release", "Fold").AfterExitTime(1.0f);
    auto* shirt = MakeAnimator(c);
    auto* w = Make<Waiter>("waiter");
    shirt->SetFloat("Progress", 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(shirt->CurrentStateNormalizedTime(), 1.0f) << "the fold state follows Progress";

    shirt->SetTrigger("Tighten");
    shirt->SetBool("IsTighten", true);
    w->StartRoutine(w->WaitFor(shirt, 1.0f));
    Frames(30);
    EXPECT_EQ(w->framesUntilDone, 16);  // entered a frame later, then 15 frames of 0.25 s
    EXPECT_EQ(shirt->currentStateName(), "Squeezed") << "held while IsTighten";

    // Set before the release so that Fold, entered after the Release clip, shows 0 and not the old
    // 1.
    shirt->SetFloat("Progress", 0.0f);
    shirt->SetTrigger("Release");
    shirt->SetBool("IsTighten", false);
    w->framesUntilDone = -1;
    w->StartRoutine(w->WaitFor(shirt, 0.8f));
    // One frame to enter and 19 of 30 played is about 0.63, short of 0.8, so the wait must still
    // be running.
    Frames(20);
    EXPECT_EQ(shirt->currentStateName(), "Release");
    EXPECT_EQ(w->framesUntilDone, -1);
    Frames(20);
    EXPECT_NEAR(w->framesUntilDone, 25, 1);  // 0.8 of 0.5 s is 24 frames, after the frame of entry
    EXPECT_EQ(shirt->currentStateName(), "Fold");
    EXPECT_FLOAT_EQ(shirt->CurrentStateNormalizedTime(), 0.0f) << "flat again";
}

TEST_F(AnimatorTest, IntParameterSelectsLoopingAndOneShotStatesFromAnyState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("Pose");
    c->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
    c->AddState("Wave", std::make_shared<AnimationClip>("Wave", 0.5f));
    c->AddState("Dance", std::make_shared<AnimationClip>("Dance", 0.5f, true));
    // AnyState covers the state already playing, whose condition stays true while Pose keeps its
    // value. That state must not be entered again from itself, or its time would be back at 0 in
    // each frame.
    c->AddTransition(AnimatorController::AnyState, "Idle").When("Pose", AnimatorCondition::Equals, 0);
    c->AddTransition(AnimatorController::AnyState, "Wave").When("Pose", AnimatorCondition::Equals, 3);
    c->AddTransition(AnimatorController::AnyState, "Dance").When("Pose", AnimatorCondition::Equals, 4);
    auto* a = MakeAnimator(c);
    a->SetInteger("Pose", 3);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Wave");
    Frames(60);  // a held condition does not restart the state
    EXPECT_EQ(a->currentStateName(), "Wave");
    EXPECT_NEAR(a->CurrentStateNormalizedTime(), 2.0f, 1e-3f) << "one-shots keep counting past 1";
    a->SetInteger("Pose", 4);
    // One frame enters Dance at 0, then 60 frames make 1 s, two lengths of its 0.5 s clip.
    Frames(61);
    EXPECT_EQ(a->currentStateName(), "Dance");
    EXPECT_NEAR(a->CurrentStateNormalizedTime(), 2.0f, 1e-3f);
    EXPECT_EQ(a->GetInteger("Pose"), 4);
}

TEST_F(AnimatorTest, FloatParameterDrivesATimeBoundStateAndRebindResets) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Progress");
    c->AddTrigger("Wobble");
    auto fold = std::make_shared<AnimationClip>("Fold", 1.0f);
    float seen = -1;
    fold->onSample = [&](Animator&, float t) { seen = t; };
    c->AddState("Fold", fold).timeParameter = "Progress";
    auto* a = MakeAnimator(c);
    a->SetFloat("Progress", 0.3f);
    Frames(5);
    EXPECT_FLOAT_EQ(seen, 0.3f);
    EXPECT_FLOAT_EQ(a->CurrentStateNormalizedTime(), 0.3f);
    a->SetTrigger("Wobble");  // no transition uses it: it stays set
    a->SetFloat("Nope", 1);   // unknown parameters are reported, not added
    EXPECT_FALSE(a->HasParameter("Nope"));
    EXPECT_TRUE(a->isInitialized());
    // The copy has the same content but is another object, which is enough to require a rebind.
    a->controller = std::make_shared<AnimatorController>(*c);
    EXPECT_FALSE(a->isInitialized()) << "a new controller needs a rebind";
    a->Rebind();
    EXPECT_TRUE(a->isInitialized());
    EXPECT_FLOAT_EQ(a->GetFloat("Progress"), 0.0f);
    EXPECT_FALSE(a->GetBool("Wobble"));
    // No frame has run since Rebind, so Rebind itself samples the state, with Progress back at 0.
    EXPECT_FLOAT_EQ(seen, 0.0f);
}

TEST_F(AnimatorTest, ReactivatingStartsOverUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        auto* a = MakeAnimator(BandController());
        a->keepAnimatorStateOnDisable = keep;
        a->SetBool("IsTighten", true);
        a->SetTrigger("Tie");
        Frames(10);
        ASSERT_EQ(a->currentStateName(), "Tie");
        a->gameObject()->SetActive(false);
        EXPECT_EQ(a->isInitialized(), keep) << "keep " << keep;
        a->gameObject()->SetActive(true);
        EXPECT_EQ(a->currentStateName(), keep ? "Tie" : "Idle") << "keep " << keep;
        EXPECT_EQ(a->GetBool("IsTighten"), keep) << "keep " << keep;
        if (!keep) {
            EXPECT_FLOAT_EQ(a->CurrentStateNormalizedTime(), 0.0f);
        }
        // Parameters set while it is away are kept for when it is shown.
        a->gameObject()->SetActive(false);
        a->SetTrigger("Tie");
        a->gameObject()->SetActive(true);
        // With keep false the animator was back in Idle, so only the trigger set while it was
        // inactive can lead to Tie.
        Frames(1);
        EXPECT_EQ(a->currentStateName(), "Tie") << "keep " << keep;
    }
}

TEST_F(AnimatorTest, AnimatorWithoutStatesReadsAsFinished) {
    auto* a = Make<Animator>("empty");
    // Infinity is above any finite target, so code that compares the time with one sees a finished
    // state.
    EXPECT_TRUE(std::isinf(a->CurrentStateNormalizedTime()));
    a->SetTrigger("Tie");  // harmless
    Frames(1);
}
