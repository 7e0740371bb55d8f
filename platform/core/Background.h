#pragma once
// Work on a worker thread whose result the main thread picks up: start it with Background::Run, then
// poll IsDone() and Take() the result there. A routine waits with a named wait,
//   WaitUntil done([t] { return t->IsDone(); });
//   co_await done;
// (see the routines' note on lambdas with captures). Nothing but the work itself runs on the worker.
//
// The worker is detached: dropping a task, or quitting the game, never waits for work still under way
// (a read of a slow disk must not hold up a quit). So the work must own everything it touches: capture
// by value, never a pointer into something the main thread may delete.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

template <class T>
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<T()> work) : state_(std::make_shared<State>()) {
        std::thread([state = state_, work = std::move(work)] {
            std::optional<T> result;
            try {
                result.emplace(work());
            } catch (...) {
                // A worker has nobody to report to: the task answers the type's empty value instead.
                result.emplace();
            }
            std::lock_guard lock(state->mutex);
            state->result = std::move(result);
            state->done = true;
            state->finished.notify_all();
        }).detach();
    }

    // True once the work has finished (and stays true after Take).
    bool IsDone() const { return state_->done; }
    // The result (blocks while the work is still running); once only.
    T Take() {
        std::unique_lock lock(state_->mutex);
        state_->finished.wait(lock, [this] { return state_->done.load(); });
        T out = std::move(*state_->result);
        state_->result.reset();
        return out;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable finished;
        std::atomic<bool> done = false;
        std::optional<T> result;
    };
    std::shared_ptr<State> state_;
};

namespace Background {
template <class F>
auto Run(F work) {
    using T = decltype(work());
    return std::make_shared<BackgroundTask<T>>(std::function<T()>(std::move(work)));
}
}  // namespace Background
