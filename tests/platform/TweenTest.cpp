/*
 * Checks easing curves, single tweens, sequences and the starters for transforms and cameras
 * against values worked out by hand. A typical test starts a tween on a local variable or a
 * transform, steps a chosen number of 1/16 s frames, then reads the value and the tween's handle.
 * Elapsed time follows from the frame count alone, so the order of starting, changing values and
 * stepping is part of what is tested. Waiting routines log the frame in which they resumed.
 */
#include "platform/render/Camera.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "support/TestWorld.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// 1/16 s steps: every time in these tests is exact in binary.
constexpr float kStep = 1.0f / 16.0f;

class TweenTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Set after the base set-up so that nothing done there can replace it; the frame counts in
        // these tests rely on 16 frames making one second.
        world().SetFixedStep(kStep);
    }
    // Steps whole seconds' worth of frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kStep))); }
    // Both lambdas hold v by reference, so the variable has to stay alive for as long as frames
    // are stepped with the tween active. The getter lets the tween read its start value when it
    // begins, not when this call is made.
    Tween Value(float& v, float to, float duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
    }
};

// An entry carries the frame in which the routine resumed, so a test can check the exact frame as
// well as the order.
struct Host : Behaviour {
    std::vector<std::string> log;
    Routine AwaitTween(Tween t) {
        log.push_back("waiting");
        co_await WaitForTween(t);
        log.push_back("done at " + std::to_string(Time::frameCount()));
    }
    Routine AwaitKill(Tween t) {
        co_await WaitForKill(t);
        log.push_back("gone at " + std::to_string(Time::frameCount()));
    }
};
}  // namespace

TEST(EaseTest, CurvesMatchTheClassicEquations) {
    struct Case {
        Ease ease;
        float at[3];  // at t = 0.2, 0.5, 0.7
    };
    // Reference values from the original (t, b, c, d) equations with b = 0, c = 1, d = 1.
    const Case cases[] = {
        {Ease::Linear, {0.2000000f, 0.5000000f, 0.7000000f}},
        {Ease::InSine, {0.0489435f, 0.2928932f, 0.5460095f}},
        {Ease::OutSine, {0.3090170f, 0.7071068f, 0.8910065f}},
        {Ease::InOutSine, {0.0954915f, 0.5000000f, 0.7938926f}},
        {Ease::InQuad, {0.0400000f, 0.2500000f, 0.4900000f}},
        {Ease::OutQuad, {0.3600000f, 0.7500000f, 0.9100000f}},
        {Ease::InOutQuad, {0.0800000f, 0.5000000f, 0.8200000f}},
        {Ease::InCubic, {0.0080000f, 0.1250000f, 0.3430000f}},
        {Ease::OutCubic, {0.4880000f, 0.8750000f, 0.9730000f}},
        {Ease::InOutCubic, {0.0320000f, 0.5000000f, 0.8920000f}},
        {Ease::InQuart, {0.0016000f, 0.0625000f, 0.2401000f}},
        {Ease::OutQuart, {0.5904000f, 0.9375000f, 0.9919000f}},
        {Ease::InOutQuart, {0.0128000f, 0.5000000f, 0.9352000f}},
        {Ease::InQuint, {0.0003200f, 0.0312500f, 0.1680700f}},
        {Ease::OutQuint, {0.6723200f, 0.9687500f, 0.9975700f}},
        {Ease::InOutQuint, {0.0051200f, 0.5000000f, 0.9611200f}},
        {Ease::InExpo, {0.0039062f, 0.0312500f, 0.1250000f}},
        {Ease::OutExpo, {0.7500000f, 0.9687500f, 0.9921875f}},
        {Ease::InOutExpo, {0.0078125f, 0.5000000f, 0.9687500f}},
        {Ease::InCirc, {0.0202041f, 0.1339746f, 0.2858572f}},
        {Ease::OutCirc, {0.6000000f, 0.8660254f, 0.9539392f}},
        {Ease::InOutCirc, {0.0417424f, 0.5000000f, 0.9000000f}},
        {Ease::InBack, {-0.0464506f, -0.0876975f, 0.0928677f}},
        {Ease::OutBack, {0.7058022f, 1.0876975f, 1.0801995f}},
        {Ease::InOutBack, {-0.0925557f, 0.5000000f, 1.0788335f}},
        {Ease::InElastic, {-0.0019531f, -0.0156250f, 0.1250000f}},
        {Ease::OutElastic, {1.1250000f, 1.0156250f, 1.0039062f}},
        {Ease::InOutElastic, {-0.0039062f, 0.5000000f, 0.9760611f}},
        {Ease::InBounce, {0.0600000f, 0.2343750f, 0.3193750f}},
        {Ease::OutBounce, {0.3025000f, 0.7656250f, 0.9306250f}},
        {Ease::InOutBounce, {0.1137500f, 0.5000000f, 0.9550000f}},
    };
    const float ts[3] = {0.2f, 0.5f, 0.7f};
    // Between the ends a curve may leave the range 0 to 1, as OutBack does with 1.0876975 at 0.5,
    // so Evaluate must not clamp. Example for InOutQuad: 2 * 0.2 * 0.2 = 0.08 at 0.2, and 1 - 2 *
    // 0.3 * 0.3 = 0.82 at 0.7.
    for (const auto& c : cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.at[i], 2e-6f) << "t=" << ts[i];
    }
    EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
}

TEST_F(TweenTest, StartsFromTheValueWhenItBeginsAndEndsExactly) {
    float v = 0;
    bool completed = false;
    // The delay takes 8 frames and the tween 16. After 16 frames in all it is half way, where
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 and v is 8. A start value read at creation would give
    // 7.5.
    Value(v, 10, 1.0f).SetDelay(0.5f).OnComplete([&] { completed = true; });
    v = 2;  // changed before the tween begins: it starts from here
    Seconds(0.5f);
    EXPECT_EQ(v, 2);
    Seconds(0.5f);
    EXPECT_NEAR(v, 2 + 8 * 0.75f, 1e-5f) << "default easing is OutQuad";
    Seconds(0.5f);
    // The comparison is exact, so the last frame must land on the end value with no rounding error
    // left.
    EXPECT_EQ(v, 10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A fixed start value ignores what the value is.
    Vec2 w{9, 9};
    Tweens::FromTo([&w](const Vec2& x) { w = x; }, Vec2(0, 0), Vec2(4, -4), 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_EQ(w, Vec2(2, -2));

    auto* t = world().CreateObject("mover", nullptr)->transform();
    t->localPosition = {1, 2, 3};
    Tween move = DOMove(t, {3, 2, 1}, 0.25f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(glm::length(t->position() - Vec3(2, 2, 2)), 0.0f, 1e-5f);
    Frames(2);
    EXPECT_EQ(t->position(), Vec3(3, 2, 1));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacks) {
    std::vector<std::pair<std::string, float>> starts;
    float a = 0, b = 0, c = 0, d = 0;
    auto mark = [&](const char* name) {
        // The name is captured by value because the returned lambda outlives this call.
        return [&starts, name] { starts.emplace_back(name, Time::time()); };
    };
    Sequence s = Tweens::Sequence();
    // Append places an item at the current end, Join at the start of the item appended last,
    // Insert at a given time. So a runs from 0 to 1, b from 0 to 0.5, c from 1 to 2 and d from
    // 0.25 to 0.5. The interval moves the end to 2.5, where the "end" callback sits; the callback
    // at 1.5 adds no length.
    s.Append(Value(a, 1, 1.0f).OnStart(mark("a")))
        .Join(Value(b, 1, 0.5f).OnStart(mark("b")))
        .Append(Value(c, 1, 1.0f).OnStart(mark("c")))
        .Insert(0.25f, Value(d, 1, 0.25f).OnStart(mark("d")))
        .AppendInterval(0.5f)
        .AppendCallback(mark("end"))
        .InsertCallback(1.5f, mark("cb"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    bool done = false;
    s.OnComplete([&] { done = true; });
    Seconds(0.75f);
    EXPECT_EQ(b, 1) << "joined with the first item: ran from 0 to 0.5";
    EXPECT_EQ(d, 1) << "inserted at 0.25 for 0.25";
    EXPECT_EQ(c, 0);
    Seconds(1.25f);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(done);
    Seconds(0.5f);
    EXPECT_TRUE(done);
    // Each item begins in the frame that reaches its start time (the first frame ends at one step).
    const std::vector<std::pair<std::string, float>> expected = {{"a", kStep}, {"b", kStep}, {"d", 0.25f},
                                                                 {"c", 1.0f},  {"cb", 1.5f}, {"end", 2.5f}};
    // The times compare exactly because they are multiples of 1/16. The order is by start time, so
    // d comes before c although it was added later.
    EXPECT_EQ(starts, expected);
}

TEST_F(TweenTest, SnappingGivesWholeNumbers) {
    float v = 0;
    std::vector<float> seen;
    // OnUpdate runs after the frame's value is written and also in the last frame, which gives 16
    // entries. Unsnapped, v would grow by 7 / 16 a frame, so entry 7 comes from 3.5.
    Value(v, 7, 1.0f).SetEase(Ease::Linear).SetSnapping(true).OnUpdate([&] { seen.push_back(v); });
    Seconds(1.0f);
    ASSERT_EQ(seen.size(), 16u);
    for (float x : seen) EXPECT_EQ(x, std::round(x));
    EXPECT_EQ(seen[7], 4.0f) << "3.5 rounds to the even neighbour";
    EXPECT_EQ(seen.back(), 7);

    auto* t = world().CreateObject("snap", nullptr)->transform();
    DOLocalMove(t, {2.6f, -3.4f, 0}, 0.5f, true);
    Frames(1);
    EXPECT_EQ(t->localPosition, glm::round(t->localPosition));
    Seconds(0.5f);
    EXPECT_EQ(t->localPosition, Vec3(3, -3, 0));
}

TEST_F(TweenTest, PunchAndShakeMoveAndEndOnTheStartValue) {
    auto* t = world().CreateObject("shaken", nullptr)->transform();
    const Vec3 start{1, 2, 3};
    struct Case {
        const char* name;
        // A factory and not a Tween, because a case may start only once the previous one has
        // ended; otherwise several tweens would write the same transform at once.
        std::function<Tween()> make;
        float bound;  // no offset beyond this
    };
    // The bound of the first shake is the length of its strength vector, sqrt(0.25 + 0.25) =
    // 0.7071, rounded up.
    const Case cases[] = {
        {"punch",
         [&] {
             return DOPunchPosition(t, {0, 1, 0}, 1.0f, 10, 0.5f);
         },
         1.0f},
        {"shake",
         [&] {
             return DOShakePosition(t, 1.0f, {0.5f, 0.5f, 0}, 10, 90, true);
         },
         0.71f},
        {"shake without fade",
         [&] {
             return DOShakePosition(t, 1.0f, {0.5f, 0, 0}, 20, 45, false);
         },
         0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->localPosition = start;
        float maxOffset = 0;
        // The callback refers to maxOffset, which lives for one pass of the loop. The 16 frames
        // below finish the 1 s tween before it goes away.
        Tween tw = c.make().OnUpdate(
            [&] { maxOffset = std::max(maxOffset, glm::length(t->localPosition - start)); });
        Frames(15);
        EXPECT_GT(maxOffset, 0.2f);
        EXPECT_LE(maxOffset, c.bound + 1e-4f);
        Frames(1);
        EXPECT_EQ(t->localPosition, start);
        EXPECT_FALSE(tw.IsActive());
    }
    // The elasticity-0 punch never swings back past the start.
    t->localPosition = start;
    // Begins at start.y and can only shrink, so a single frame below the start fails the check.
    float minY = start.y;
    DOPunchPosition(t, {0, 1, 0}, 1.0f, 6, 0.0f).OnUpdate([&] { minY = std::min(minY, t->localPosition.y); });
    Seconds(1.0f);
    EXPECT_GE(minY, start.y);
    EXPECT_EQ(t->localPosition, start);
}

TEST_F(TweenTest, KillByTargetCallsOnKillAndCanComplete) {
    float a = 0, b = 0, c = 0;
    int killedA = 0, completedA = 0;
    int keyA = 0, keyB = 0;
    Value(a, 1, 1.0f).SetTarget(&keyA).OnKill([&] { ++killedA; }).OnComplete([&] { ++completedA; });
    Value(c, 1, 1.0f).SetTarget(&keyA).OnKill([&] { ++killedA; });
    Tween other = Value(b, 1, 1.0f).SetTarget(&keyB);
    Frames(4);
    EXPECT_TRUE(Tweens::IsTweening(&keyA));
    float aBefore = a;
    // Returns the number of tweens killed. OnKill has run by the time it returns, since no frame
    // is stepped before the counters are read.
    EXPECT_EQ(Tweens::Kill(&keyA), 2);
    EXPECT_EQ(killedA, 2);
    EXPECT_EQ(completedA, 0);
    EXPECT_FALSE(Tweens::IsTweening(&keyA));
    Frames(4);
    EXPECT_EQ(a, aBefore) << "a killed tween stays where it was";
    EXPECT_TRUE(other.IsPlaying());

    EXPECT_EQ(Tweens::Kill(&keyB, true), 1);
    EXPECT_EQ(b, 1) << "killing with complete jumps to the end";
    EXPECT_FALSE(other.IsActive());

    // The starters target their transform.
    auto* t = world().CreateObject("t", nullptr)->transform();
    DOScale(t, 2.0f, 1.0f);
    DOLocalMoveX(t, 5.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(t), 2);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    float r = 0, y = 0, f = 0;
    // After 1.25 s both are a quarter into their second leg: Restart gives 0.25, Yoyo 1 - 0.25 =
    // 0.75. After 2 s Restart ends at 1 and Yoyo is back at 0. The endless one has done four legs
    // of 0.5 s by then, so it stands at 0 and still plays.
    Value(r, 1, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Value(y, 1, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween forever = Value(f, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f) << "second leg runs backwards";
    Seconds(0.75f);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_FLOAT_EQ(f, 0.0f);
    forever.Complete();
    EXPECT_FALSE(forever.IsActive());

    // A looping sequence replays its items and callbacks; each item keeps the start value it read.
    float v = 3;
    int calls = 0;
    Sequence s = Tweens::Sequence();
    // At 0.75 s the second pass is half way: 3 + 2 * 0.5 = 4. If it read its start value again it
    // would begin at 5 and not move.
    s.Append(Value(v, 5, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(v, 4.0f);
    Seconds(0.75f);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, TimeScaleStopsScaledTweensOnly) {
    float scaled = 0, real = 0;
    Value(scaled, 1, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes in 8 frames while the other
    // stands still.
    Tween r = Value(real, 1, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_FALSE(r.IsActive());
    Time::SetTimeScale(2);
    // At scale 2 a frame counts for 1/8 s, so 4 frames cover the whole 0.5 s.
    Frames(4);
    EXPECT_EQ(scaled, 1) << "twice as fast";
}

TEST_F(TweenTest, PauseAndPlay) {
    float v = 0;
    Tween t = Value(v, 1, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t.Play();
    Frames(6);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenTest, RotationTakesTheShorterWay) {
    auto* t = world().CreateObject("r", nullptr)->transform();
    t->SetLocalEulerAngles({0, 350, 0});
    DOLocalRotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    Vec3 mid = t->localEulerAngles();
    // The short way from 350 to 10 is 20 degrees through 0, so half way is 0, which may read as
    // just under 360. The long way round would show 180.
    EXPECT_TRUE(mid.y < 0.5f || mid.y > 359.5f) << mid.y;
    Seconds(0.5f);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenTest, RoutineWaitsForCompletionOrKill) {
    auto* host = Make<Host>("host");
    float v = 0;
    Tween t = Value(v, 1, 0.25f);
    host->StartRoutine(host->AwaitTween(t));
    // Far too long to finish within the test, so its waiter can be released only by Kill. Both
    // tweens write v, which does no harm as only the log is checked.
    Tween k = Value(v, 1, 5.0f);
    host->StartRoutine(host->AwaitKill(k));
    Frames(4);  // the tween completes in frame 4; the routine sees it on the next poll
    EXPECT_EQ(host->log, (std::vector<std::string>{"waiting"}));
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"waiting", "done at 5"}));
    k.Kill();
    Frames(1);
    EXPECT_EQ(host->log.back(), "gone at 6");

    // A killed tween releases its waiter too; a finished one does not make it wait at all.
    host->log.clear();
    Tween x = Value(v, 0, 1.0f);
    host->StartRoutine(host->AwaitTween(x));
    x.Kill();
    Frames(1);
    EXPECT_EQ(host->log.size(), 2u);
    // No frame is stepped after this. StartRoutine runs the body up to its first unfinished wait,
    // and as x is no longer active both lines are logged at once.
    host->StartRoutine(host->AwaitTween(x));
    EXPECT_EQ(host->log.size(), 4u);
}

TEST_F(TweenTest, LinkedAndStartedTweensDieWithTheirObject) {
    float v = 0;
    bool killed = false;
    auto* owner = world().CreateObject("owner", nullptr);
    Tween linked = Value(v, 1, 1.0f).SetLink(owner).OnKill([&] { killed = true; });
    auto* moved = world().CreateObject("moved", nullptr);
    Tween move = DOMove(moved->transform(), {5, 0, 0}, 1.0f);
    Sequence s = Tweens::Sequence();
    auto* inSeq = world().CreateObject("inSeq", nullptr);
    // The interval lasts 4 frames and the object is destroyed after 2, so the scale tween has not
    // begun when its target goes.
    s.AppendInterval(0.25f).Append(DOScale(inSeq->transform(), 3.0f, 1.0f));
    Frames(2);
    Destroy(owner);
    Destroy(moved);
    Destroy(inSeq);
    Frames(1);
    EXPECT_TRUE(killed) << "killed as soon as its link is destroyed";
    EXPECT_FALSE(linked.IsActive());
    Frames(1);  // the objects were deleted at the end of the last frame
    EXPECT_FALSE(move.IsActive()) << "its object is gone: the tween must not touch it";
    Seconds(1.25f);  // the sequence reaches the scale tween of a deleted object and drops it
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CameraFieldOfView) {
    auto* cam = Make<Camera>("cam");
    cam->fieldOfView = 60;
    DOFieldOfView(cam, 40, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(cam->fieldOfView, 40);
}
