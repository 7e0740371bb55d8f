#pragma once
// Work on a worker thread whose result the main thread picks up: start it with Background::Run, then
// poll IsDone() and Take() the result there. A routine waits with a named wait,
//   WaitUntil done([t] { return t->IsDone(); });
//   co_await done;
// (see the routines' note on lambdas with captures). Nothing but the work itself runs on the worker.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

template <class T>
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<T()> work) : future_(std::async(std::launch::async, std::move(work))) {}
    // Waits for the worker when the task is dropped unfinished, so it never outlives what it reads.
    ~BackgroundTask() = default;

    // True once the work has finished (and stays true after Take).
    bool IsDone() const {
        return !future_.valid() || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // The result (blocks while the work is still running); once only.
    T Take() { return future_.get(); }

private:
    std::future<T> future_;
};

namespace Background {
template <class F>
auto Run(F work) {
    using T = decltype(work());
    return std::make_shared<BackgroundTask<T>>(std::function<T()>(std::move(work)));
}
}  // namespace Background
