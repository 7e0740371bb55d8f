/*
 * Runs coroutines that start inside the call creating them and are later resumed by the current
 * world's scheduler. A suspended routine waits either on a condition polled by Tick or on another
 * routine, whose Finish resumes it. Flags in the shared state tell whether a frame may be resumed
 * or destroyed at a given moment. Frames stopped while executing are parked and destroyed once
 * control has left them.
 */
#include "platform/Routine.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// Frames stopped while on the call stack; destroyed once they are off it.
std::vector<std::shared_ptr<RoutineState>> g_graveyard;

void DestroyFrame(RoutineState& s) {
    if (s.handle) {
        // The handle is taken out before the destroy call, since destructors inside the frame can
        // come back here for the same state. The promise holds a reference to the state, which
        // goes with the frame.
        auto h = s.handle;
        s.handle = {};
        h.destroy();
    }
}

void Bury() {
    for (size_t i = 0; i < g_graveyard.size();) {
        if (!g_graveyard[i]->running) {
            // Moved out and erased before the destroy call, because destructors in that frame can
            // stop further routines and so grow the list.
            auto s = std::move(g_graveyard[i]);
            g_graveyard.erase(g_graveyard.begin() + static_cast<long>(i));
            DestroyFrame(*s);
        } else {
            ++i;
        }
    }
}

RoutineScheduler& CurrentScheduler() {
    World* w = World::Current();
    if (!w) throw std::logic_error("routines need a World");
    return w->Routines();
}

// Called when a routine has run to its end: wakes the routine awaiting it, releases it from its owner.
void Finish(const std::shared_ptr<RoutineState>& s) {
    // Set before the parent resumes: the parent may drop this routine at once, and
    // StopRoutineState would otherwise mark it as stopped.
    s->done = true;
    if (auto p = s->parent.lock()) {
        s->parent.reset();
        if (!p->Finished()) RoutineScheduler::Resume(p);
    }
    if (s->owner) s->owner->ForgetRoutine(s.get());
}
}  // namespace

RoutineState::~RoutineState() { DestroyFrame(*this); }

void StopRoutineState(const std::shared_ptr<RoutineState>& s) {
    if (!s) return;
    if (!s->done) s->stopped = true;
    // A routine can be stopped by itself or by code it called; destroying its frame at that point
    // would free locals still in use.
    if (s->running) {
        g_graveyard.push_back(s);
    } else {
        DestroyFrame(*s);
    }
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->Finished();
}

void RoutineHandle::Stop() const {
    auto s = state_.lock();
    if (!s || s->Finished()) return;
    if (s->owner) {
        s->owner->ForgetRoutine(s.get());
    } else {
        StopRoutineState(s);
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (state_ && !state_->owner) StopRoutineState(state_);
        state_ = std::move(o.state_);
    }
    return *this;
}

Routine::~Routine() {
    // A routine held by value (not handed to an owner) dies with its holder.
    if (state_ && !state_->owner) StopRoutineState(state_);
}

void Routine::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) {
    auto& parent = awaiting.promise().state;
    // The awaiting routine is suspended from here on; the child gets only a weak link to it and so
    // does not keep a stopped parent alive.
    parent->running = false;
    parent->initialRun = false;
    state_->parent = parent;
}

Routine RoutinePromise::get_return_object() {
    state = std::make_shared<RoutineState>();
    state->handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    state->running = true;
    return Routine(state);
}

void RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    auto s = h.promise().state;  // keep alive through Finish
    // Cleared before Finish, so that the resumed parent can have this frame destroyed directly
    // rather than parked.
    s->running = false;
    if (s->initialRun) {
        // Finished inside the call that created it: nothing awaits it yet.
        s->initialRun = false;
        s->done = true;
        return;
    }
    Finish(s);
}

void RoutinePromise::unhandled_exception() {
    state->error = std::current_exception();
    if (state->initialRun) {
        state->running = false;
        state->done = true;
        throw;
    }  // the caller that started the routine sees the failure
    // Rethrown only to find out the type. The routine then goes on to its final suspend, where
    // Finish wakes the parent as after a normal end.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine failed with an unknown error");
    }
}

void PolledWait::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    auto& s = h.promise().state;
    s->running = false;
    s->initialRun = false;
    CurrentScheduler().Add(s, std::move(*this));
}

WaitSeconds::WaitSeconds(float seconds) {
    World* w = World::Current();
    // The target time is fixed when the wait is built, not when it is awaited.
    float target = (w ? w->time : 0.0f) + seconds;
    ready = [target] { return World::Current()->time >= target; };
}

WaitSecondsRealtime::WaitSecondsRealtime(float seconds) {
    World* w = World::Current();
    float target = (w ? w->unscaledTime : 0.0f) + seconds;
    ready = [target] { return World::Current()->unscaledTime >= target; };
}

Routine WhenAll(std::vector<Routine> routines) {
    // The routines are already under way when passed in, so awaiting them in turn takes as long as
    // the slowest: waits of 1, 3 and 2 seconds end after about 3.
    for (auto& r : routines) co_await std::move(r);
}

Routine WhenAll(std::vector<RoutineHandle> handles) {
    for (auto& h : handles) co_await WaitHandle(h);
}

void RoutineScheduler::Add(const std::shared_ptr<RoutineState>& s, PolledWait&& wait) {
    World* w = World::Current();
    Entry e{s, std::move(wait.ready), w ? w->frameCount : 0};
    (wait.endOfFrame ? endWaits_ : waits_).push_back(std::move(e));
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (!s->handle || s->Finished() || s->running) return;
    s->running = true;
    try {
        s->handle.resume();
    } catch (...) {
        s->running = false;
        Debug::LogError("Routine failed while resuming");
    }
    s->running = false;
    if (s->error && !s->done) Finish(s);
    // A routine that stopped itself during the resume is off the stack now, so its frame can go.
    Bury();
}

void RoutineScheduler::Tick(bool endOfFrame) {
    auto& list = endOfFrame ? endWaits_ : waits_;
    unsigned long long frame = World::Current() ? World::Current()->frameCount : 0;
    // Entries added while ticking (by resumed routines) wait for a later tick.
    std::vector<Entry> current;
    current.swap(list);
    for (size_t i = 0; i < current.size(); ++i) {
        auto& e = current[i];
        auto s = e.state.lock();
        if (!s || s->Finished() || !s->handle) continue;
        // A wait added in frame 10 resumes in frame 11 at the earliest, even if its condition
        // already holds; an end-of-frame wait can resume in the frame that added it.
        if ((endOfFrame || e.frame < frame) && e.ready()) {
            Resume(s);
        } else {
            list.push_back(std::move(e));
        }
    }
    Bury();
}

void RoutineScheduler::Clear() {
    waits_.clear();
    endWaits_.clear();
    Bury();
}
