// Per-frame cost of the engine core: one World step with 10,000 running tweens and 10,000 routines
// waiting on the scheduler (target: under 1 ms together on one core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

namespace {
// Builds a fresh world for each benchmark run, loads it with endless tweens, endless routines or
// both, and times fixed 1/60 s steps. The four benchmarks differ only in the flags they hand to
// the shared runner, which afterwards checks that the full load is still alive, so a figure from a
// shrunken load is reported as an error.
constexpr int kCount = 10000;

struct Host : Behaviour {
    // The loop starts another wait whenever one ends, so the routine never finishes: 1000 s is
    // about 60,000 steps, which a long run can pass.
    Routine Wait(float seconds) {
        while (true) co_await WaitSeconds(seconds);
    }
    Routine EveryFrame(int* counter) {
        while (true) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

struct Scene {
    std::unique_ptr<World> world = std::make_unique<World>();
    // Sized once, because the tweens keep raw pointers to the elements; growing it later would
    // leave them dangling.
    std::vector<float> values = std::vector<float>(kCount, 0.0f);
    std::vector<Host*> hosts;
    int resumed = 0;

    void AddTweens() {
        for (int i = 0; i < kCount; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            // Durations run from 2 s to 11.999 s, so the tweens don't all turn round in the same
            // frame. Endless loops keep the active count at kCount.
            Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                       2.0f + 0.001f * static_cast<float>(i))
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
    // 100 components with 100 routines each; `everyFrame` ones resume each frame, the others only poll.
    void AddRoutines(bool everyFrame) {
        for (int h = 0; h < 100; ++h) {
            auto* host = world->CreateObject("host", nullptr)->AddComponent<Host>();
            hosts.push_back(host);
            // kCount must be a multiple of 100: 10,050 would still start only 10,000 routines and
            // fail the count check in Run.
            for (int i = 0; i < kCount / 100; ++i)
                host->StartRoutine(everyFrame ? host->EveryFrame(&resumed) : host->Wait(1000.0f));
        }
    }
};

void Run(benchmark::State& state, bool tweens, bool routines, bool everyFrame) {
    Scene s;
    if (tweens) s.AddTweens();
    if (routines) s.AddRoutines(everyFrame);
    s.world->Step(1.0f / 60.0f);  // warm up: vectors reach their steady size
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) s.world->Step(1.0f / 60.0f);
    std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - begin;
    // Average per step, with at least one iteration assumed to avoid dividing by zero: 300 ms over
    // 600 steps gives 0.5.
    state.counters["frame_ms"] =
        total.count() / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    if (tweens && s.world->System<TweenManager>().ActiveCount() != kCount) state.SkipWithError("tweens died");
    if (routines && s.world->Routines().WaitingCount() != static_cast<size_t>(kCount))
        state.SkipWithError("routines stopped");
}
}  // namespace

static void BM_Frame_10kTweens(benchmark::State& state) {
    Run(state, true, false, false);
}
static void BM_Frame_10kWaitingRoutines(benchmark::State& state) {
    Run(state, false, true, false);
}
static void BM_Frame_10kRoutinesResumedEachFrame(benchmark::State& state) {
    Run(state, false, true, true);
}
static void BM_Frame_10kTweensAnd10kWaitingRoutines(benchmark::State& state) {
    Run(state, true, true, false);
}
BENCHMARK(BM_Frame_10kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_10kWaitingRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_10kRoutinesResumedEachFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_10kTweensAnd10kWaitingRoutines)->Unit(benchmark::kMicrosecond);
