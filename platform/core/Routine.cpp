#include "platform/core/Routine.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {
// Frames stopped while on the call stack; destroyed once they are off it.
std::vector<std::shared_ptr<RoutineState>> g_graveyard;

void DestroyFrame(RoutineState& s) {
    if (s.handle) {
        auto h = s.handle;
        s.handle = {};
        h.destroy();
    }
}

void Bury() {
    for (size_t i = 0; i < g_graveyard.size();) {
        if (!g_graveyard[i]->running) {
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
    s->running = false;
    if (s->initialRun) {
        // Finished inside the call that created it: nothing awaits it yet, and nothing will resume the
        // frame, so it goes now (a finished routine handed to StartRoutine would otherwise never be freed).
        s->initialRun = false;
        s->done = true;
        s->handle = {};
        h.destroy();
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
    float target = (w ? w->time : 0.0f) + seconds;
    ready = [target] { return World::Current()->time >= target; };
}

WaitSecondsRealtime::WaitSecondsRealtime(float seconds) {
    World* w = World::Current();
    float target = (w ? w->unscaledTime : 0.0f) + seconds;
    ready = [target] { return World::Current()->unscaledTime >= target; };
}

Routine WhenAll(std::vector<Routine> routines) {
    for (auto& r : routines) co_await std::move(r);
}

Routine WhenAll(std::vector<RoutineHandle> handles) {
    for (auto& h : handles) co_await WaitHandle(h);
}

void RoutineScheduler::Add(const std::shared_ptr<RoutineState>& s, PolledWait&& wait) {
    World* w = World::Current();
    auto& list = wait.endOfFrame ? endWaits_ : waits_;
    (ticking_ == &list ? incoming_ : list)
        .push_back({s, s.get(), std::move(wait.ready), w ? w->frameCount : 0});
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (!s->handle || s->Finished() || s->running) return;
    // A routine's code may change anything it likes on screen.
    if (World* world = World::Current()) world->MarkChanged();
    s->running = true;
    try {
        s->handle.resume();
    } catch (...) {
        s->running = false;
        Debug::LogError("Routine failed while resuming");
    }
    s->running = false;
    if (s->error && !s->done) Finish(s);
    Bury();
}

void RoutineScheduler::Tick(bool endOfFrame) {
    auto& list = endOfFrame ? endWaits_ : waits_;
    unsigned long long frame = World::Current() ? World::Current()->frameCount : 0;
    // Compacts the list in place, keeping the order; waits registered meanwhile (by resumed routines)
    // go behind it and are first checked on a later tick.
    ticking_ = &list;
    size_t n = list.size(), kept = 0, i = 0;
    auto finish = [&] {
        for (; i < n; ++i, ++kept)
            if (kept != i) list[kept] = std::move(list[i]);
        list.erase(list.begin() + static_cast<long>(kept), list.end());
        list.insert(list.end(), std::make_move_iterator(incoming_.begin()),
                    std::make_move_iterator(incoming_.end()));
        incoming_.clear();
        ticking_ = nullptr;
        Bury();
    };
    try {
        for (; i < n; ++i) {
            Entry& e = list[i];
            if (e.state.expired() || e.raw->Finished() || !e.raw->handle) continue;
            if ((endOfFrame || e.frame < frame) && e.ready()) {
                Resume(e.state.lock());
                continue;
            }
            if (kept != i) list[kept] = std::move(e);
            ++kept;
        }
    } catch (...) {
        ++i;  // a predicate that throws drops its wait
        finish();
        throw;
    }
    finish();
}

void RoutineScheduler::Clear() {
    waits_.clear();
    endWaits_.clear();
    incoming_.clear();
    Bury();
}
