#pragma once
// Routines: multi-frame behaviour written as C++20 coroutines.
//
//   Routine Blink(Behaviour* self) { while (true) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   owner->StartRoutine(Blink(owner));
//
// A routine starts eagerly: calling the coroutine function runs its body up to the first co_await.
// It belongs to the component that started it (StartRoutine) or to the routine that awaits it, and is
// stopped when its owner's object is deactivated or destroyed, when its handle is stopped, or when the
// Routine object that holds it is dropped. A waited-on Routine is owned by the awaiting routine.
//
// Awaitables: NextFrame, WaitSeconds, WaitSecondsRealtime, WaitUntil, WaitWhile, EndOfFrame,
// another Routine (co_await std::move(r) or co_await Child()), a RoutineHandle, WhenAll(...).
// A wait registered during frame N is first checked on frame N+1 (EndOfFrame: at the end of frame N).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class Behaviour;
class RoutineScheduler;
struct RoutinePromise;

struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    Behaviour* owner = nullptr;          // component whose list holds this routine, if any
    std::weak_ptr<RoutineState> parent;  // routine awaiting this one to finish
    bool running = false;                // executing right now (on the call stack)
    bool done = false;                   // reached its end (or failed)
    bool stopped = false;                // stopped before its end
    bool initialRun = true;              // still inside the call that created it
    std::exception_ptr error;
    bool Finished() const { return done || stopped; }
    ~RoutineState();
};

// Weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    // Stops the routine if it is still running.
    void Stop() const;
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
    const std::weak_ptr<RoutineState>& State() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

// The coroutine return type. Move-only owner of the coroutine frame.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !state_ || state_->Finished(); }
    RoutineHandle Handle() const { return RoutineHandle(state_); }
    std::shared_ptr<RoutineState> Release() { return std::move(state_); }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

    // Awaiting a Routine waits for it to finish.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> awaiting);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

// Destroys a coroutine frame now, or as soon as it is off the call stack.
void StopRoutineState(const std::shared_ptr<RoutineState>& s);

// Base of the waits that the scheduler polls.
struct PolledWait {
    std::function<bool()> ready;
    bool endOfFrame = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};

struct NextFrame : PolledWait {
    NextFrame() { ready = [] { return true; }; }
};
struct EndOfFrame : PolledWait {
    EndOfFrame() {
        ready = [] { return true; };
        endOfFrame = true;
    }
};
// Seconds of scaled game time (paused while the time scale is zero).
struct WaitSeconds : PolledWait {
    explicit WaitSeconds(float seconds);
};
// Seconds of real time.
struct WaitSecondsRealtime : PolledWait {
    explicit WaitSecondsRealtime(float seconds);
};
struct WaitUntil : PolledWait {
    explicit WaitUntil(std::function<bool()> pred) { ready = std::move(pred); }
};
struct WaitWhile : PolledWait {
    explicit WaitWhile(std::function<bool()> pred) {
        ready = [p = std::move(pred)] { return !p(); };
    }
};
// Waits until a started routine has finished or was stopped.
struct WaitHandle : PolledWait {
    explicit WaitHandle(RoutineHandle h) {
        ready = [h] { return !h.IsRunning(); };
    }
};

struct RoutinePromise {
    std::shared_ptr<RoutineState> state;
    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Lets a routine co_await a RoutineHandle directly.
    WaitHandle await_transform(RoutineHandle h) { return WaitHandle(std::move(h)); }
    template <class A>
    A&& await_transform(A&& a) {
        return static_cast<A&&>(a);
    }
};

// Starts the routines together and finishes when the last of them has finished.
Routine WhenAll(std::vector<Routine> routines);
// The same for routines already started on components.
Routine WhenAll(std::vector<RoutineHandle> handles);

// Polls and resumes waiting routines; one per World.
class RoutineScheduler {
public:
    void Add(const std::shared_ptr<RoutineState>& s, PolledWait&& wait);
    // Resumes every routine whose wait (registered before this frame) is over.
    void Tick(bool endOfFrame);
    // Resumes a suspended routine (used when a routine it awaited finishes).
    static void Resume(const std::shared_ptr<RoutineState>& s);
    size_t WaitingCount() const { return waits_.size() + endWaits_.size(); }
    void Clear();

private:
    struct Entry {
        std::weak_ptr<RoutineState> state;
        RoutineState* raw;  // valid while `state` has not expired
        std::function<bool()> ready;
        unsigned long long frame;
    };
    std::vector<Entry> waits_, endWaits_;
    // While a list is being ticked, waits registered for it are collected here and appended afterwards.
    std::vector<Entry>* ticking_ = nullptr;
    std::vector<Entry> incoming_;
};
