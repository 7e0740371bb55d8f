/*
 * Moves values over time. Starter functions build a tween core, put it in the current world's
 * manager and return a handle. After each frame's updates the manager adds the frame's time to
 * every live tween and passes the new absolute time to GoTo, which works out loop and position and
 * lets Render write the value. A sequence is itself a tween: its Render seeks the tweens nested in
 * it, which the manager then leaves alone. Killing marks a core, and the manager's next update
 * drops it from the list, so callbacks may start or kill tweens while the list is being walked.
 */
#include "platform/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Random.h"

// ---- TweenCore ----

void TweenCore::Guard(const Object* o) {
    // Null leaves an earlier guard in place, whereas Link with null removes the link.
    if (!o) return;
    guard_ = o->Lifetime();
    hasGuard_ = true;
}

// The raw pointer is kept beside a weak token of the object's lifetime, and LinkBroken checks the
// token before it follows the pointer.
void TweenCore::Link(const Object* o) {
    hasLink_ = o != nullptr;
    linkObject_ = o;
    link_ = o ? std::weak_ptr<int>(o->Lifetime()) : std::weak_ptr<int>();
}

// A guard breaks when the object's lifetime token expires; a link breaks as soon as destruction is
// requested, which can be earlier in the frame. The order inside the last test matters:
// linkObject_ may be followed only while its token is alive.
bool TweenCore::LinkBroken() const {
    if (hasGuard_ && guard_.expired()) return true;
    return hasLink_ && (link_.expired() || linkObject_->IsDestroyRequested());
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. An endless
// tween counts as one loop.
float TweenCore::Span() const {
    return delay + duration * static_cast<float>(loops < 0 ? 1 : loops);
}

float TweenCore::Progress(float position) const {
    // Testing the duration first avoids a division by zero, and both ends bypass the easing curve,
    // so a finished tween gets exactly 1.
    if (duration <= 0 || position >= duration) return 1.0f;
    if (position <= 0) return 0.0f;
    return Easing::Evaluate(ease, position / duration, easeParam, period);
}

// Takes absolute time including the delay, not a step, so a sequence can also move a tween
// backwards. Each callback may kill the tween, hence the check of killed after every one of them.
void TweenCore::GoTo(float t) {
    if (killed) return;
    elapsed = t;
    if (!started) {
        // elapsed is already stored, so the clock runs on through the delay although nothing is
        // started or rendered.
        if (t < delay) return;
        // Set before the calls below, so that a GoTo made from within onStart does not start the
        // tween again.
        started = true;
        Startup();
        if (onStart) {
            onStart();
            if (killed) return;
        }
    }
    float local = std::max(0.0f, t - delay);
    bool forever = loops < 0;
    bool atEnd = false;
    int loop = 0;
    float inLoop = duration;
    // The end is pinned to the last loop at its full length. With duration 2, 3 loops and local 6,
    // loop is 2 and inLoop 2; the division further down would give loop 3 at position 0. A finite
    // tween of zero duration lands here at once.
    if (!forever && local >= duration * static_cast<float>(loops)) {
        atEnd = true;
        loop = loops - 1;
    } else if (loops == 1) {
        inLoop = local;
    } else if (duration > 0) {
        loop = static_cast<int>(std::floor(local / duration));
        inLoop = local - static_cast<float>(loop) * duration;
        // Rounding can leave a remainder of a whole duration; that counts as the start of the next
        // loop.
        if (inLoop >= duration) {
            inLoop = 0;
            ++loop;
        }
    }
    loop_ = loop;
    // Odd loops of a yoyo are mirrored. With duration 2 and 2 loops the end is loop 1 at 2,
    // rendered as 0, so the value finishes where it began.
    bool backwards = loopType == LoopType::Yoyo && (loop & 1);
    Render(backwards ? duration - inLoop : inLoop, loop);
    if (killed) return;
    if (onUpdate) {
        onUpdate();
        if (killed) return;
    }
    // completed keeps onComplete from firing again on later calls; a sequence that seeks back
    // clears it for the next pass.
    if (atEnd && !completed) {
        completed = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::GoToEnd() {
    // An endless tween has no end to go to, so it is cut off after the loop it is in: in loop 2 it
    // gets 3 loops.
    if (loops < 0) loops = loop_ + 1;
    GoTo(Span());
}

// Kills without calling onKill; a sequence uses it for its items. killed is set first, so a nested
// call returns at once.
void TweenCore::Discard() {
    if (killed) return;
    killed = true;
    OnKilled();
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    // A tween whose object is gone is not moved to its end, because that would call its setter.
    if (complete && !completed && !(HasLinks() && LinkBroken())) GoToEnd();
    // The callbacks run by GoToEnd may have killed the tween already; without this check onKill
    // would be called twice.
    if (killed) return;
    Discard();
    if (onKill) onKill();
}

// ---- punch and shake ----

namespace TweenDetail {
namespace {
// A random unit vector in the space of the axes where `mask` is not zero.
Vec3 RandomDirection(const Vec3& mask) {
    // Draws from a cube and keeps what falls inside the unit sphere, so directions towards the
    // corners are not favoured. Very short vectors are refused because dividing by their length is
    // imprecise.
    for (int tries = 0; tries < 16; ++tries) {
        Vec3 v(mask.x != 0 ? Random::Range(-1.0f, 1.0f) : 0.0f,
               mask.y != 0 ? Random::Range(-1.0f, 1.0f) : 0.0f,
               mask.z != 0 ? Random::Range(-1.0f, 1.0f) : 0.0f);
        float len = glm::length(v);
        if (len > 0.1f && len <= 1.0f) return v / len;
    }
    // After 16 misses the mask's own direction serves. A zero mask ends up here too and gives a
    // zero vector instead of a division by zero.
    return glm::length(mask) > 0 ? glm::normalize(glm::abs(mask)) : Vec3(0.0f);
}
}  // namespace

void VibrateTween::MakePunch(const Vec3& punch, int vibrato, float elasticity) {
    punch_ = true;
    punchVector_ = punch;
    vibrato_ = std::max(1, vibrato);
    elasticity_ = MathUtil::Clamp01(elasticity);
    // Linear, because Render shapes the swing itself and needs the plain fraction of time.
    ease = Ease::Linear;
}

void VibrateTween::MakeShake(const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    punch_ = false;
    ease = Ease::Linear;
    // vibrato is per second here: 10 over 0.5 seconds gives 5 segments and 6 points. The first and
    // last point stay zero, so the shake leaves from and returns to the start value.
    int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(1, vibrato)) * duration)));
    points_.assign(static_cast<size_t>(n) + 1, Vec3(0.0f));
    Vec3 dir = RandomDirection(strength);
    float maxTurn = std::clamp(randomness, 0.0f, 180.0f) * MathUtil::Deg2Rad;
    for (int i = 1; i < n; ++i) {
        if (i > 1) {
            // Roughly the opposite way, turned by up to `randomness` degrees.
            Vec3 r = RandomDirection(strength);
            // The part of r at right angles to dir, so that cosine and sine below turn -dir by the
            // angle a. With a single axis nothing is left of it; the direction then stays on that
            // axis.
            Vec3 perp = r - glm::dot(r, dir) * dir;
            float pl = glm::length(perp);
            float a = Random::Range(-maxTurn, maxTurn);
            Vec3 next = -dir * std::cos(a) + (pl > 1e-4f ? perp / pl * std::sin(a) : Vec3(0.0f));
            float nl = glm::length(next);
            dir = nl > 1e-4f ? next / nl : -dir;
        }
        // With 5 segments the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        // strength serves twice: its zero components rule out axes in RandomDirection, and here it
        // scales each axis.
        points_[static_cast<size_t>(i)] = dir * strength * fade;
    }
}

void VibrateTween::Render(float position, int) {
    // The end writes the start value itself, unsnapped, so nothing of the offset or of rounding
    // remains.
    if (position >= duration) {
        set_(start_);
        return;
    }
    float t = Progress(position);
    Vec3 offset;
    if (punch_) {
        // vibrato counts half swings under a falling envelope. With vibrato 2, t = 0.25 gives 0.75
        // of the punch; the second half swings the other way, scaled by elasticity, so elasticity
        // 0 does not go back past the start.
        float s = std::sin(kPi * static_cast<float>(vibrato_) * t);
        if (s < 0) s *= elasticity_;
        offset = punchVector_ * (s * (1.0f - t));
    } else {
        int n = static_cast<int>(points_.size()) - 1;
        float f = t * static_cast<float>(n);
        // Keeps i + 1 within the points. With 5 segments and t = 0.5, f is 2.5 and the offset is
        // mixed from points 2 and 3 at 0.5.
        int i = std::clamp(static_cast<int>(f), 0, n - 1);
        offset = Mix(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1],
                     f - static_cast<float>(i));
    }
    Vec3 v = start_ + offset;
    set_(snapping ? Snap(v) : v);
}

// ---- sequences ----

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& t) {
    // From now on the sequence alone drives the tween; the manager skips it and drops it from its
    // list, while the item keeps it alive.
    t->nested = true;
    // An endless item would give the sequence no length, so it plays once.
    if (t->loops < 0) t->loops = 1;
    // Measured once: changing the item's delay, duration or loops later does not move the end of
    // the sequence.
    float span = t->Span();
    items_.push_back({at, span, t, {}});
    duration = std::max(duration, at + span);
}

// Items stay in the order they were added, not sorted by time. When one step passes several of
// them, they run in that order.
void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
    items_.push_back({at, 0, nullptr, std::move(fn)});
    duration = std::max(duration, at);
}

void SequenceCore::Render(float position, int loopIndex) {
    if (loopIndex != lastLoop_) {
        // Finish the leg we were on, then start the next one.
        if (loopType == LoopType::Restart) {
            // Runs what was left of the old leg, including its callbacks, then rewinds the tweens.
            // The last position goes below zero because a callback at time 0 fires only when
            // coming from before it.
            Seek(duration);
            if (killed) return;
            Seek(0);
            lastPos_ = -1;
        } else {
            // Otherwise the legs alternate: an even one ends at the full duration and an odd one
            // at 0, and the next goes on from there without a rewind.
            Seek((lastLoop_ & 1) ? 0.0f : duration);
        }
        if (killed) return;
        lastLoop_ = loopIndex;
    }
    // The sequence's own ease bends its whole timeline; the items apply their own eases on top.
    Seek(duration > 0 ? Progress(position) * duration : 0.0f);
}

void SequenceCore::Seek(float to) {
    float from = lastPos_;
    // Stored before any item runs, so a seek made from within a callback continues from here and
    // does not repeat this stretch.
    lastPos_ = to;
    if (to >= from) {
        // Items may be added while it plays: index, and copy what a call could move.
        for (size_t i = 0; i < items_.size(); ++i) {
            float at = items_[i].at, span = items_[i].span;
            if (!items_[i].tween) {
                // The interval excludes its start and includes its end, so a callback at 1 fires
                // once when the steps go 0, 1, 2. Callbacks do not fire on the way back.
                if (from < at && at <= to) {
                    auto fn = items_[i].callback;
                    if (fn) fn();
                    if (killed) return;
                }
                continue;
            }
            TweenCore* c = items_[i].tween.get();
            // An item already passed is skipped only if it completed; one that a large step jumped
            // over still gets its final GoTo.
            if (c->killed || to < at || (from >= at + span && c->completed)) continue;
            // A broken item is dropped alone; the rest of the sequence plays on.
            if (c->HasLinks() && c->LinkBroken()) {
                c->Kill(false);
                continue;
            }
            c->GoTo(std::min(to - at, span));
            if (killed) return;
        }
    } else {
        // Backwards in reverse order, so that where several items move the same value, the
        // earliest one writes last and its start value stands.
        for (size_t i = items_.size(); i-- > 0;) {
            TweenCore* c = items_[i].tween.get();
            if (!c || c->killed || !c->started) continue;
            float at = items_[i].at;
            if (c->HasLinks() && c->LinkBroken()) {
                c->Kill(false);
                continue;
            }
            c->GoTo(std::max(to - at, 0.0f));
            // Lets onComplete fire again on the next pass. It is cleared after the GoTo, because
            // an item of zero length counts as at its end even at time 0 and would report
            // completion on the way back.
            if (to - at < items_[i].span) c->completed = false;
            if (killed) return;
        }
    }
}

void SequenceCore::OnKilled() {
    for (auto& it : items_)
        if (it.tween) it.tween->Discard();
}

}  // namespace TweenDetail

// ---- the manager ----

void TweenManager::Attach(World& world) {
    World* w = &world;
    // The world keeps the manager in a holder of its own on the heap, so the captured this stays
    // valid as more systems are added. The time steps are read anew on each call.
    world.AddHook(FramePhase::AfterUpdate, [this, w] { Update(w->deltaTime, w->unscaledDeltaTime); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> t) {
    tweens_.push_back(std::move(t));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    World* world = World::Current();
    // Tweens started by callbacks during this loop get their first step in the next frame.
    size_t n = tweens_.size();
    bool dead = false;
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = tweens_[i].get();  // the list may grow while tweens call back; the cores stay put
        if (c->killed || c->nested) {
            dead = true;
            continue;
        }
        // Checked before the pause, so that a paused tween is removed too when its object goes,
        // and before GoTo, so that the setter is not called for a missing object.
        if (c->HasLinks() && c->LinkBroken()) {
            c->Kill(false);
            dead = true;
            continue;
        }
        if (c->paused) continue;
        {
            // A tween that loops forever is an idle loop (a pulsing button): the screen shows it at a
            // reduced rate while the player does nothing. One still in its delay shows nothing yet.
            World::IdleLoopScope idle(world, c->loops < 0);
            c->GoTo(c->elapsed + (c->realtime ? unscaledDeltaTime : deltaTime));
            if (c->started && world) world->MarkChanged();
        }
        // The end has been rendered, so Kill need not complete it; onKill follows onComplete.
        if (c->completed && !c->killed) c->Kill(false);
        if (c->killed) dead = true;
    }
    // Tweens added during the loop may already be killed or taken into a sequence; look at them
    // too before skipping the clean-up.
    for (size_t i = n; i < tweens_.size() && !dead; ++i) dead = tweens_[i]->killed || tweens_[i]->nested;
    if (!dead) return;
    // One pass that keeps the order (later tweens of a target win); the dead die after it.
    size_t w = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->killed || tweens_[i]->nested) {
            graveyard_.push_back(std::move(tweens_[i]));
            continue;
        }
        if (w != i) tweens_[w] = std::move(tweens_[i]);
        ++w;
    }
    tweens_.resize(w);
    // Released once the list is whole again: destroying a core destroys its callbacks and what
    // they captured, which could call into the manager.
    graveyard_.clear();
}

// Marks tweens but removes nothing from the list; Update does that. Nested tweens are passed over,
// so one inside a sequence is not found by its target.
int TweenManager::KillMatching(const void* target, bool anyTarget, bool complete) {
    int count = 0;
    size_t n = tweens_.size();  // tweens started from OnKill live on
    for (size_t i = 0; i < n; ++i) {
        // A shared copy, because the callbacks Kill runs may add tweens and reallocate the list.
        auto c = tweens_[i];
        if (c->killed || c->nested || (!anyTarget && c->target != target)) continue;
        c->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    return KillMatching(target, false, complete);
}
int TweenManager::KillAll(bool complete) {
    return KillMatching(nullptr, true, complete);
}

// Tweens that are paused or still in their delay count as well; those inside a sequence do not.
bool TweenManager::IsTweening(const void* target) const {
    for (auto& c : tweens_)
        if (!c->killed && !c->nested && c->target == target) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (auto& c : tweens_)
        if (!c->killed && !c->nested) ++count;
    return count;
}

TweenManager& TweenDetail::CurrentTweens() {
    World* w = World::Current();
    if (!w) throw std::logic_error("tweens need a World");
    // The first call creates the manager and hooks it into the frame, even if the call is just a
    // query.
    return w->System<TweenManager>();
}

// ---- handles ----

namespace {
TweenDetail::SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) {
    // The cast is unchecked and relies on the handle holding a core made by Tweens::Sequence.
    return static_cast<TweenDetail::SequenceCore*>(c.get());
}

// An item a sequence can take: alive, not already in a sequence, not the sequence itself.
std::shared_ptr<TweenCore> Addable(const std::shared_ptr<TweenCore>& seq, const Tween& t) {
    auto c = t.Core();
    if (!seq || !c || c->killed || c->nested || c == seq) return nullptr;
    return c;
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    auto s = core_.lock();
    if (auto c = Addable(s, t)) {
        auto* q = AsSequence(s);
        // Remembered so that Join can start alongside this item. After a first tween of 1 second,
        // appending one of 2 seconds puts it at 1, and a tween joined next starts at 1 too.
        q->appendAt = q->duration;
        q->Insert(q->appendAt, c);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    auto s = core_.lock();
    if (auto c = Addable(s, t)) AsSequence(s)->Insert(AsSequence(s)->appendAt, c);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
    auto s = core_.lock();
    if (auto c = Addable(s, t)) {
        // A following Join lines up with this item, while Append still goes to the end of the
        // sequence.
        AsSequence(s)->appendAt = atSeconds;
        AsSequence(s)->Insert(atSeconds, c);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows; appendAt stays, so a Join after the interval still starts with the
    // last tween placed.
    if (auto s = core_.lock()) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Sits at the current end and takes no time, so a tween appended next starts at the same
    // moment.
    if (auto s = core_.lock()) AsSequence(s)->InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto s = core_.lock()) AsSequence(s)->InsertCallback(atSeconds, std::move(fn));
    return *this;
}

// ---- starters ----

namespace Tweens {
Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
              float duration) {
    // The setter reads the whole colour again at each step, so changes made to red, green and blue
    // meanwhile are kept.
    return To([getter] { return getter().a; },
              [getter, setter](float a) {
                  Color c = getter();
                  c.a = a;
                  setter(c);
              },
              endAlpha, duration);
}

Tween Punch(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& punch,
            float duration, int vibrato, float elasticity) {
    auto t = std::make_shared<TweenDetail::VibrateTween>(std::move(getter), std::move(setter));
    t->duration = duration;
    t->MakePunch(punch, vibrato, elasticity);
    TweenDetail::CurrentTweens().Add(t);
    return Tween(t);
}

Tween Shake(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, float duration,
            const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    auto t = std::make_shared<TweenDetail::VibrateTween>(std::move(getter), std::move(setter));
    // Must come before MakeShake, which derives the number of points from it.
    t->duration = duration;
    t->MakeShake(strength, vibrato, randomness, fadeOut);
    TweenDetail::CurrentTweens().Add(t);
    return Tween(t);
}

::Sequence Sequence() {
    auto s = std::make_shared<TweenDetail::SequenceCore>();
    // The manager's list owns the sequence. The handle locks its core on each call, so building on
    // one that is gone does nothing.
    TweenDetail::CurrentTweens().Add(s);
    return ::Sequence(s);
}

int Kill(const void* target, bool complete) {
    return TweenDetail::CurrentTweens().Kill(target, complete);
}
int KillAll(bool complete) {
    return TweenDetail::CurrentTweens().KillAll(complete);
}
bool IsTweening(const void* target) {
    return TweenDetail::CurrentTweens().IsTweening(target);
}
int ActiveCount() {
    return TweenDetail::CurrentTweens().ActiveCount();
}
}  // namespace Tweens

namespace {
Transform* Need(Transform* t) {
    // Called before the lambdas capture the pointer, so a null fails at the call that starts the
    // tween and not in a later frame.
    if (!t) throw std::invalid_argument("tween of a missing transform");
    return t;
}

// Targets the transform and dies with its object.
Tween Bound(Tween tween, Transform* t) {
    if (auto c = tween.Core()) {
        // The target is the transform, so Tweens::Kill needs that same pointer; the game object's
        // address does not match.
        c->target = t;
        c->Guard(t->gameObject());
    }
    return tween;
}

// Each step writes a single component and takes the others as they are then, so tweens on
// different axes of one transform can run together.
Tween MoveAxis(Transform* t, int axis, float to, float duration, bool snapping, bool local) {
    Need(t);
    return Bound(Tweens::To([t, axis, local] { return (local ? t->localPosition : t->position())[axis]; },
                            [t, axis, local](float v) {
                                if (local) {
                                    t->localPosition[axis] = v;
                                } else {
                                    Vec3 p = t->position();
                                    p[axis] = v;
                                    t->SetPosition(p);
                                }
                            },
                            to, duration)
                     .SetSnapping(snapping),
                 t);
}

// These accessors share one signature, so that Vec3Of, PunchOf and ShakeOf can serve position,
// angles and scale alike.
Vec3 GetPosition(Transform* t) {
    return t->position();
}
void SetPosition(Transform* t, const Vec3& v) {
    t->SetPosition(v);
}
Vec3 GetLocalPosition(Transform* t) {
    return t->localPosition;
}
void SetLocalPosition(Transform* t, const Vec3& v) {
    t->localPosition = v;
}
Vec3 GetLocalEuler(Transform* t) {
    return t->localEulerAngles();
}
void SetLocalEuler(Transform* t, const Vec3& v) {
    t->SetLocalEulerAngles(v);
}
Vec3 GetLocalScale(Transform* t) {
    return t->localScale;
}
void SetLocalScale(Transform* t, const Vec3& v) {
    t->localScale = v;
}

using Vec3Get = Vec3 (*)(Transform*);
using Vec3Set = void (*)(Transform*, const Vec3&);

Tween Vec3Of(Transform* t, Vec3Get get, Vec3Set set, const Vec3& to, float duration, bool snapping) {
    Need(t);
    return Bound(Tweens::To([t, get] { return get(t); }, [t, set](const Vec3& v) { set(t, v); }, to, duration)
                     .SetSnapping(snapping),
                 t);
}

Tween PunchOf(Transform* t, Vec3Get get, Vec3Set set, const Vec3& punch, float duration, int vibrato,
              float elasticity) {
    Need(t);
    return Bound(Tweens::Punch([t, get] { return get(t); }, [t, set](const Vec3& v) { set(t, v); }, punch,
                               duration, vibrato, elasticity),
                 t);
}

Tween ShakeOf(Transform* t, Vec3Get get, Vec3Set set, float duration, const Vec3& strength, int vibrato,
              float randomness, bool fadeOut) {
    Need(t);
    return Bound(Tweens::Shake([t, get] { return get(t); }, [t, set](const Vec3& v) { set(t, v); }, duration,
                               strength, vibrato, randomness, fadeOut),
                 t);
}
}  // namespace

Tween DOMove(Transform* t, const Vec3& to, float duration, bool snapping) {
    return Vec3Of(t, GetPosition, SetPosition, to, duration, snapping);
}
Tween DOMoveX(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 0, to, duration, snapping, false);
}
Tween DOMoveY(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 1, to, duration, snapping, false);
}
Tween DOMoveZ(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 2, to, duration, snapping, false);
}
Tween DOLocalMove(Transform* t, const Vec3& to, float duration, bool snapping) {
    return Vec3Of(t, GetLocalPosition, SetLocalPosition, to, duration, snapping);
}
Tween DOLocalMoveX(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 0, to, duration, snapping, true);
}
Tween DOLocalMoveY(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 1, to, duration, snapping, true);
}
Tween DOLocalMoveZ(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 2, to, duration, snapping, true);
}
Tween DORotate(Transform* t, const Vec3& eulerTo, float duration) {
    // The angles become an orientation before the tween starts, so whole turns are lost: 370
    // degrees about an axis ends like 10.
    return DORotateQuaternion(t, MathUtil::EulerToQuat(eulerTo), duration);
}
Tween DORotateQuaternion(Transform* t, const Quat& to, float duration) {
    Need(t);
    return Bound(
        Tweens::To([t] { return t->rotation(); }, [t](const Quat& q) { t->SetRotation(q); }, to, duration),
        t);
}
Tween DOLocalRotate(Transform* t, const Vec3& eulerTo, float duration) {
    return DOLocalRotateQuaternion(t, MathUtil::EulerToQuat(eulerTo), duration);
}
Tween DOLocalRotateQuaternion(Transform* t, const Quat& to, float duration) {
    Need(t);
    return Bound(Tweens::To([t] { return t->localRotation; }, [t](const Quat& q) { t->localRotation = q; },
                            to, duration),
                 t);
}
Tween DOScale(Transform* t, const Vec3& to, float duration) {
    return Vec3Of(t, GetLocalScale, SetLocalScale, to, duration, false);
}
Tween DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vec3(to), duration);
}

Tween DOPunchPosition(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    // Works on the local position, so the object still follows its parent while it swings.
    return PunchOf(t, GetLocalPosition, SetLocalPosition, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    // The swing is added to the local Euler angles, so punch is in their unit.
    return PunchOf(t, GetLocalEuler, SetLocalEuler, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return PunchOf(t, GetLocalScale, SetLocalScale, punch, duration, vibrato, elasticity);
}
Tween DOShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return ShakeOf(t, GetLocalPosition, SetLocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, const Vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return ShakeOf(t, GetLocalEuler, SetLocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, const Vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    return ShakeOf(t, GetLocalScale, SetLocalScale, duration, strength, vibrato, randomness, fadeOut);
}

// ---- routine waits ----

WaitForTween::WaitForTween(const Tween& t) {
    // Also ready when the tween is no longer active, so a routine does not hang on one killed
    // before its end. The handle is captured by value and may go out of scope.
    ready = [t] { return !t.IsActive() || t.IsComplete(); };
}

WaitForKill::WaitForKill(const Tween& t) {
    ready = [t] { return !t.IsActive(); };
}
