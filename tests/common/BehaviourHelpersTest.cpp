/*
 * Pins down the shared helpers: who holds a singleton, when delayed actions run or are dropped,
 * when an animator wait ends, and the limits of the random and tablet functions. The behaviour
 * tests drive a small world by frames or seconds and read what their helper types recorded.
 * Destruction takes effect at the end of a frame there, which is why many checks come in pairs
 * around a step.
 */
#include "common/AnimatorExtensions.h"
#include "common/BehaviourRunDelayedExt.h"
#include "common/Helpers.h"
#include "common/SingletonBehaviour.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Counts a step placed after the base Awake, to show that the base rejecting a duplicate does not
// cut the derived Awake short.
struct Manager : SingletonBehaviour<Manager> {
    int ownAwakeSteps = 0;
    void Awake() override {
        SingletonBehaviour::Awake();
        ++ownAwakeSteps;
    }
};

// Only layer 0 reports the set time. Any other layer reads -1, below every target used here, so a
// wait on the wrong layer would not end.
struct FakeAnimator : Behaviour, IAnimatorState {
    float normalizedTime = 0;
    float CurrentStateNormalizedTime(int layer) const override { return layer == 0 ? normalizedTime : -1.0f; }
};

// Notes the frame in which the wait ended; -1 means it is still waiting.
struct Waiter : Behaviour {
    int resumedAtFrame = -1;
    Routine Wait(const IAnimatorState* animator, float target) {
        co_await AnimatorExtensions::WaitForCompletion(animator, target);
        resumedAtFrame = static_cast<int>(Time::frameCount());
    }
};

class BehaviourHelpersTest : public TestWorld {};
}  // namespace

TEST_F(BehaviourHelpersTest, SingletonKeepsTheFirstAndHandsOverOnceItIsGone) {
    auto* first = Make<Manager>("first");
    EXPECT_EQ(Manager::Instance(), first);
    auto* second = Make<Manager>("second");
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(second->ownAwakeSteps, 1) << "the duplicate's own creation steps still run";
    EXPECT_TRUE(second->IsDestroyRequested());
    Frames(1);
    // Only the duplicate component is removed: the object named "second" is still found, without
    // its Manager.
    EXPECT_EQ(world().FindObject("second")->GetComponent<Manager>(), nullptr)
        << "gone at the end of the frame";
    EXPECT_EQ(Manager::Instance(), first);

    Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), nullptr) << "an instance whose object is gone reads as none";
    auto* third = Make<Manager>("third");
    EXPECT_EQ(Manager::Instance(), third);

    // A replacement made in the frame its predecessor is destroyed takes over rather than dying too.
    Destroy(third->gameObject());
    // The third one still exists until the frame ends, but a destroy request is enough for it to
    // lose its place, so the newcomer is not treated as a duplicate.
    auto* fourth = Make<Manager>("fourth");
    EXPECT_FALSE(fourth->IsDestroyRequested());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), fourth);
}

TEST_F(BehaviourHelpersTest, RunDelayedWaitsScaledOrRealTimeAndDiesWithItsOwner) {
    auto* owner = Make<Waiter>("owner");
    std::vector<std::string> ran;
    BehaviourRunDelayedExt::RunDelayed(owner, 0.5f, [&] { ran.push_back("scaled"); });
    BehaviourRunDelayedExt::RunDelayedRealtime(owner, 0.5f, [&] { ran.push_back("real"); });
    // With scaled time stopped, 0.6 s completes just the real-time delay. The scaled one starts
    // counting when the scale returns to 1 and is due within the next 0.6 s.
    Time::SetTimeScale(0);
    world().StepSeconds(0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"real"})) << "scaled time is paused";
    Time::SetTimeScale(1);
    world().StepSeconds(0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"real", "scaled"}));
    world().StepSeconds(1.0f);
    EXPECT_EQ(ran.size(), 2u) << "runs once";

    ran.clear();
    auto handle = BehaviourRunDelayedExt::RunDelayed(owner, 0.1f, [&] { ran.push_back("stopped"); });
    handle.Stop();
    BehaviourRunDelayedExt::RunDelayed(owner, 0.1f, [&] { ran.push_back("deactivated"); });
    Frames(1);
    // Switching the owner off ends its pending delay for good; switching it on again must not
    // revive it.
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true);
    world().StepSeconds(0.5f);
    EXPECT_TRUE(ran.empty());

    auto* doomed = Make<Waiter>("doomed");
    BehaviourRunDelayedExt::RunDelayed(doomed, 0.1f, [&] { ran.push_back("destroyed"); });
    Destroy(doomed->gameObject());
    world().StepSeconds(0.5f);
    EXPECT_TRUE(ran.empty());
}

TEST_F(BehaviourHelpersTest, WaitForCompletionWaitsOneFrameThenForTheTarget) {
    auto* animator = Make<FakeAnimator>("animator");
    auto* waiter = Make<Waiter>("waiter");

    animator->normalizedTime = 3.0f;  // already played past the target
    waiter->StartRoutine(waiter->Wait(animator, 1.0f));
    EXPECT_EQ(waiter->resumedAtFrame, -1) << "never ends in the call that starts it";
    Frames(1);
    // Even a target already passed costs one frame: started at frame 0, resumed at frame 1.
    EXPECT_EQ(waiter->resumedAtFrame, 1);

    animator->normalizedTime = 0.0f;
    waiter->resumedAtFrame = -1;
    waiter->StartRoutine(waiter->Wait(animator, 0.8f));
    Frames(3);
    EXPECT_EQ(waiter->resumedAtFrame, -1);
    // Frames 2 to 4 pass below the target. Reaching exactly 0.8 is enough, so the wait ends in
    // frame 5.
    animator->normalizedTime = 0.8f;
    Frames(1);
    EXPECT_EQ(waiter->resumedAtFrame, 5);

    // An animator that goes away ends the wait; so does none at all.
    animator->normalizedTime = 0.0f;
    waiter->resumedAtFrame = -1;
    waiter->StartRoutine(waiter->Wait(animator, 1.0f));
    Destroy(animator->gameObject());
    // The animator is still there during frame 6, so the wait can notice its absence in frame 7 at
    // the earliest.
    Frames(1);  // deleted at the end of this frame
    Frames(1);
    EXPECT_EQ(waiter->resumedAtFrame, 7);
    waiter->StartRoutine(waiter->Wait(nullptr, 1.0f));
    Frames(1);
    EXPECT_EQ(waiter->resumedAtFrame, 8);
}

// The count must be below (max - min - 1) / 2 in whole numbers. For 5 numbers from 3 to 10 that is
// 6 / 2 = 3, and for 1 from 0 to 2 it is 1 / 2 = 0, so both are refused. The upper bound is
// exclusive.
TEST(HelpersTest, UniqueRandomNeedsRoomAndDrawsDistinctNumbers) {
    struct Bad {
        int c, min, max;
        const char* message;
    };
    const Bad bad[] = {
        {2, 0, 6, "UniqueRandom inefficient for c: 2, max: 6"},  // (6 - 0 - 1) / 2 = 2, and 2 is not below 2
        {5, 3, 10, "UniqueRandom inefficient for c: 5, max: 10"},
        {1, 0, 2, "UniqueRandom inefficient for c: 1, max: 2"},
    };
    for (const auto& b : bad) {
        try {
            Helpers::UniqueRandom(b.c, b.min, b.max);
            ADD_FAILURE() << "no error for c=" << b.c;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }

    // A fixed seed makes the twenty rounds draw the same numbers in each run.
    Random::Seed(7);
    for (int round = 0; round < 20; ++round) {
        auto one = Helpers::UniqueRandom(1, 0, 6);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_GE(one[0], 0);
        EXPECT_LE(one[0], 5);
        auto many = Helpers::UniqueRandom(3, 10, 20);  // (20 - 10 - 1) / 2 = 4
        ASSERT_EQ(many.size(), 3u);
        EXPECT_EQ(std::set<int>(many.begin(), many.end()).size(), 3u);
        for (int n : many) EXPECT_TRUE(n >= 10 && n < 20) << n;
    }
    EXPECT_TRUE(Helpers::UniqueRandom(0, 0, 6).empty());
}

TEST(HelpersTest, RandomPicksAnElementOrNone) {
    // An empty list of pointers gives a null pointer, an empty list of values an empty optional.
    EXPECT_EQ(Helpers::Random(std::vector<int*>{}), nullptr);
    EXPECT_FALSE(Helpers::Random(std::vector<std::string>{}).has_value());
    const std::vector<std::string> list{"a", "b", "c"};
    std::set<std::string> seen;
    // With even odds, the chance that 200 draws miss one of three letters is about 3 * (2/3)^200,
    // too small to matter.
    for (int i = 0; i < 200; ++i) seen.insert(Helpers::Random(list).value());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(HelpersTest, TabletMeansADiagonalOfSixInchesOrMore) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
    };
    // The diagonal in pixels divided by the density: 360 by 480 is 600, or 6.0 in at 100 dpi,
    // while 359 by 480 falls just short. A density of 0 must answer no rather than count as
    // endlessly large.
    const Case cases[] = {
        {1080, 1920, 440, false},                          // a phone: 5.0 in
        {1536, 2048, 264, true},                           // 9.7 in
        {360, 480, 100, true},                             // exactly 6 in
        {359, 480, 100, false},   {1080, 1920, 0, false},  // no density known
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helpers::IsTablet(c.w, c.h, c.dpi), c.tablet) << c.w << "x" << c.h << " @" << c.dpi;
}
