#pragma once
// Tweens: values animated over time, advanced once per frame after Update (FramePhase::AfterUpdate).
//
//   DOMove(transform, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 2.0f).SetSnapping(true);
//   Sequence s = Tweens::Sequence();
//   s.Append(DOMove(a, p, 1)).Join(DOScale(a, 2.0f, 1)).AppendInterval(0.2f).AppendCallback([] { ... });
//   co_await WaitForTween(s);
//
// A tween reads its start value from the getter when it starts playing (after its delay, or when its
// sequence reaches it), not when it is created. Without SetEase it uses Easing::kDefault (OutQuad);
// punch and shake run linearly in time and sequences map their time linearly unless given an ease.
// A tween that reaches its end sets the end value exactly, calls OnComplete, is killed (OnKill) and
// removed. Handles are weak: once the tween is gone every call on its handle does nothing.
// Tweens made by the DO... starters are bound to their target's object: when the object is deleted the
// tween is killed rather than touching freed memory. Configure a tween before adding it to a sequence.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"


enum class LoopType { Restart, Yoyo };

// Engine side of a tween. Game code uses the handles below.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Configuration and state that every frame reads come first, so they share a cache line.
    float delay = 0;
    float duration = 0;  // one loop
    int loops = 1;       // -1 = forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::kDefault;
    float easeParam = Easing::kUsual;  // overshoot (Back) or amplitude (Elastic)
    float period = 0;
    float elapsed = 0;      // seconds since it began, delay included
    bool realtime = false;  // advances by real time, independent of the time scale
    bool snapping = false;  // whole numbers only
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // owned and advanced by a sequence

private:
    bool hasGuard_ = false, hasLink_ = false;
    int loop_ = 0;

public:
    const void* target = nullptr;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // Killed when this object is deleted (the starters' own target) ...
    void Guard(const Object* o);
    // ... or when this one is destroyed (SetLink).
    void Link(const Object* o);
    // True when a guard or link asks for the tween to die.
    bool LinkBroken() const;
    bool HasLinks() const { return hasGuard_ || hasLink_; }

    // Delay plus all loops; a tween that loops forever counts one loop.
    float Span() const;
    // Moves to `t` seconds since it began (delay included): renders, calls OnStart / OnUpdate /
    // OnComplete as they fall due.
    void GoTo(float t);
    // Jumps to the end (a tween looping forever ends its current loop).
    void GoToEnd();
    // Marks it dead and calls OnKill; with `complete` it first jumps to the end.
    void Kill(bool complete);
    // Marks it dead without callbacks (a sequence's items die with it).
    void Discard();
    int CurrentLoop() const { return loop_; }

protected:
    // Reads the start value (first time it plays).
    virtual void Startup() {}
    // Shows the state at `position` seconds into one forward play (0..duration) of loop `loopIndex`.
    virtual void Render(float position, int loopIndex) = 0;
    virtual void OnKilled() {}
    // Eased progress at `position`: exactly 0 and 1 at the ends.
    float Progress(float position) const;

private:
    std::weak_ptr<int> guard_, link_;
    const Object* linkObject_ = nullptr;
};

namespace TweenDetail {
inline float Mix(float a, float b, float e) {
    return a + (b - a) * e;
}
inline Vec2 Mix(const Vec2& a, const Vec2& b, float e) {
    return a + (b - a) * e;
}
inline Vec3 Mix(const Vec3& a, const Vec3& b, float e) {
    return a + (b - a) * e;
}
inline Vec4 Mix(const Vec4& a, const Vec4& b, float e) {
    return a + (b - a) * e;
}
inline Color Mix(const Color& a, const Color& b, float e) {
    return a + (b - a) * e;
}
// The shorter way round.
inline Quat Mix(const Quat& a, const Quat& b, float e) {
    return glm::slerp(a, b, e);
}

inline float Snap(float v) {
    return MathUtil::RoundHalfEven(v);
}
inline Vec2 Snap(const Vec2& v) {
    return {Snap(v.x), Snap(v.y)};
}
inline Vec3 Snap(const Vec3& v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
inline Vec4 Snap(const Vec4& v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z), Snap(v.w)};
}
inline Color Snap(const Color& c) {
    return c;
}
inline Quat Snap(const Quat& q) {
    return q;
}

template <class T>
constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                            std::is_same_v<T, Vec4> || std::is_same_v<T, Color> || std::is_same_v<T, Quat>;

// From the getter's value at start to `end`.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, const T& end)
        : get_(std::move(get)), set_(std::move(set)), to_(end) {}
    // A fixed start value instead of the getter's (which may then be empty).
    void SetFrom(const T& from) { from_ = from; }

protected:
    void Startup() override {
        if (get_) from_ = get_();
    }
    void Render(float position, int) override {
        T v = Mix(from_, to_, Progress(position));
        set_(snapping ? Snap(v) : v);
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{}, to_;
};

// Punch and shake: offsets around the start value that die down and end exactly on it.
class VibrateTween final : public TweenCore {
public:
    VibrateTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set)
        : get_(std::move(get)), set_(std::move(set)) {}
    void MakePunch(const Vec3& punch, int vibrato, float elasticity);
    void MakeShake(const Vec3& strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Startup() override { start_ = get_(); }
    void Render(float position, int) override;

private:
    std::function<Vec3()> get_;
    std::function<void(const Vec3&)> set_;
    Vec3 start_{0.0f};
    bool punch_ = true;
    Vec3 punchVector_{0.0f};
    int vibrato_ = 10;
    float elasticity_ = 1;
    std::vector<Vec3> points_;  // shake offsets at equal time steps, first and last zero
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    void Insert(float at, const std::shared_ptr<TweenCore>& t);
    void InsertCallback(float at, std::function<void()> fn);
    float appendAt = 0;  // where Join puts the next item (start of the last appended or inserted one)

protected:
    void Render(float position, int loopIndex) override;
    void OnKilled() override;

private:
    struct Item {
        float at;
        float span;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    void Seek(float to);
    std::vector<Item> items_;
    float lastPos_ = -1;  // -1 = before the start of the current loop
    int lastLoop_ = 0;
};

}  // namespace TweenDetail

// The tween system of a World: one list of tweens advanced at FramePhase::AfterUpdate.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    void Attach(World& world);

    void Add(std::shared_ptr<TweenCore> t);
    // Advances every playing tween; removes the dead ones (in one pass, keeping their order).
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills the tweens (not those inside sequences) whose target is `target`; returns how many.
    int Kill(const void* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* target) const;
    // Tweens still alive (not inside sequences).
    int ActiveCount() const;

private:
    int KillMatching(const void* target, bool anyTarget, bool complete);
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> graveyard_;  // reused, so removal does not allocate
};

namespace TweenDetail {
TweenManager& CurrentTweens();

template <class T>
std::shared_ptr<ValueTween<T>> MakeValue(std::function<T()> get, std::function<void(const T&)> set,
                                         const T& end, float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end);
    t->duration = duration;
    CurrentTweens().Add(t);
    return t;
}
}  // namespace TweenDetail

// Chainable weak handle; Self is Tween or Sequence so that chains keep their type.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // param: overshoot of Back, amplitude of Elastic; period of Elastic (see Easing::Evaluate).
    Self& SetEase(Ease e, float param = Easing::kUsual, float period = 0) {
        return Edit([&](TweenCore& c) {
            c.ease = e;
            c.easeParam = param;
            c.period = period;
        });
    }
    Self& SetDelay(float seconds) {
        return Edit([&](TweenCore& c) { c.delay = seconds; });
    }
    // loops = -1: forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](TweenCore& c) {
            c.loops = loops == 0 ? 1 : loops;
            c.loopType = type;
        });
    }
    // true: advances by real time, whatever the time scale.
    Self& SetUpdate(bool independentOfTimeScale) {
        return Edit([&](TweenCore& c) { c.realtime = independentOfTimeScale; });
    }
    Self& SetSnapping(bool snapping) {
        return Edit([&](TweenCore& c) { c.snapping = snapping; });
    }
    Self& SetTarget(const void* target) {
        return Edit([&](TweenCore& c) { c.target = target; });
    }
    // Targets a scene object (a component, a game object) and dies with it: killed once the object is
    // deleted, so the setter never writes into freed memory. What the DO... starters do for their target.
    template <class T>
    Self& BindTo(T* object) {
        static_assert(std::is_base_of_v<Object, T>, "BindTo takes a scene object");
        return Edit([&](TweenCore& c) {
            c.target = object;
            c.Guard(object);
        });
    }
    // Killed as soon as `owner` is destroyed.
    Self& SetLink(const GameObject* owner) {
        return Edit([&](TweenCore& c) { c.Link(owner); });
    }
    Self& OnStart(std::function<void()> fn) {
        return Edit([&](TweenCore& c) { c.onStart = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Edit([&](TweenCore& c) { c.onUpdate = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Edit([&](TweenCore& c) { c.onComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Edit([&](TweenCore& c) { c.onKill = std::move(fn); });
    }

    // Alive: neither killed nor finished and removed.
    bool IsActive() const {
        auto c = core_.lock();
        return c && !c->killed;
    }
    bool IsPlaying() const {
        auto c = core_.lock();
        return c && !c->killed && !c->paused && !c->completed;
    }
    bool IsComplete() const {
        auto c = core_.lock();
        return c && c->completed;
    }
    void Kill(bool complete = false) const {
        if (auto c = core_.lock()) c->Kill(complete);
    }
    // Jumps to the end (OnComplete), then the tween is killed.
    void Complete() const { Kill(true); }
    void Pause() const {
        if (auto c = core_.lock()) c->paused = true;
    }
    void Play() const {
        if (auto c = core_.lock()) c->paused = false;
    }
    float Duration(bool includeLoops = true) const {
        auto c = core_.lock();
        if (!c) return 0;
        return includeLoops ? c->duration * static_cast<float>(c->loops < 0 ? 1 : c->loops) : c->duration;
    }
    // Seconds since it began, delay included.
    float Elapsed() const {
        auto c = core_.lock();
        return c ? c->elapsed : 0.0f;
    }
    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }
    explicit operator bool() const { return IsActive(); }

protected:
    template <class F>
    Self& Edit(F&& f) {
        if (auto c = core_.lock()) f(*c);
        return static_cast<Self&>(*this);
    }
    std::weak_ptr<TweenCore> core_;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
};

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;
    operator Tween() const { return Tween(core_); }

    // After everything so far.
    Sequence& Append(const Tween& t);
    Sequence& Append(const Sequence& s) { return Append(Tween(s)); }
    // Together with the previously appended (or inserted) item.
    Sequence& Join(const Tween& t);
    Sequence& Join(const Sequence& s) { return Join(Tween(s)); }
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& t);
    Sequence& Insert(float atSeconds, const Sequence& s) { return Insert(atSeconds, Tween(s)); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
};

namespace Tweens {
// From getter() (read when the tween starts) to `endValue`. T: float, Vec2, Vec3, Vec4, Color or Quat
// (Quat turns the shorter way).
template <class T, class G, class S>
Tween To(G&& getter, S&& setter, const T& endValue, float duration) {
    static_assert(TweenDetail::kTweenable<T>, "tweens animate float, Vec2, Vec3, Vec4, Color or Quat");
    return Tween(TweenDetail::MakeValue<T>(std::function<T()>(std::forward<G>(getter)),
                                           std::function<void(const T&)>(std::forward<S>(setter)), endValue,
                                           duration));
}
// From `fromValue` to `endValue`, whatever the value is when it starts.
template <class T, class S>
Tween FromTo(S&& setter, const T& fromValue, const T& endValue, float duration) {
    static_assert(TweenDetail::kTweenable<T>, "tweens animate float, Vec2, Vec3, Vec4, Color or Quat");
    auto t = TweenDetail::MakeValue<T>(
        std::function<T()>(), std::function<void(const T&)>(std::forward<S>(setter)), endValue, duration);
    t->SetFrom(fromValue);
    return Tween(t);
}
// The alpha of a colour.
Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
              float duration);
// Knocks the value towards `punch` and springs back, `vibrato` swings in all, ending exactly on the start
// value. elasticity 0..1: how far the swings go back past the start (0 = never).
Tween Punch(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& punch,
            float duration, int vibrato = 10, float elasticity = 1.0f);
// Shakes around the start value by up to `strength` per axis, `vibrato` shakes per second, each new
// direction differing from the opposite of the last by up to `randomness` degrees; with fadeOut the
// shakes die down. Ends exactly on the start value.
Tween Shake(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, float duration,
            const Vec3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
::Sequence Sequence();

// Kills the tweens whose target is `target` (the starters set it; SetTarget for others), with OnKill;
// `complete` first jumps them to their end. Returns how many.
int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const void* target);
int ActiveCount();
}  // namespace Tweens

// Starters on a Transform (target: the transform); DOFieldOfView of a camera is in Camera.h.
Tween DOMove(Transform* t, const Vec3& to, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, const Vec3& to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);
// Euler angles in degrees; turns the shorter way.
Tween DORotate(Transform* t, const Vec3& eulerTo, float duration);
Tween DORotateQuaternion(Transform* t, const Quat& to, float duration);
Tween DOLocalRotate(Transform* t, const Vec3& eulerTo, float duration);
Tween DOLocalRotateQuaternion(Transform* t, const Quat& to, float duration);
Tween DOScale(Transform* t, const Vec3& to, float duration);
Tween DOScale(Transform* t, float to, float duration);
// Punch and shake of the local position, local Euler angles or local scale.
Tween DOPunchPosition(Transform* t, const Vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchRotation(Transform* t, const Vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform* t, const Vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

// Routine waits: co_await WaitForTween(t) resumes once t has completed or was killed (at once if it
// already has); WaitForKill(t) once it is gone (a finished tween is killed as it completes).
struct WaitForTween : PolledWait {
    explicit WaitForTween(const Tween& t);
    bool await_ready() const noexcept { return ready(); }
};
struct WaitForKill : PolledWait {
    explicit WaitForKill(const Tween& t);
    bool await_ready() const noexcept { return ready(); }
};
