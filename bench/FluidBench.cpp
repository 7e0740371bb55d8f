// The dye simulation's frame step at the game's defaults, against a floor of full-texture passes that
// only copy one texture (same size and format), one for each pass the method itself needs, and the
// step at other sizes. The step should stay within 1.2 times its floor.
#include "platform/core/Scene.h"
#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "bench/BenchWindow.h"
#include "platform/render/Window.h"
#include "shirt/FluidSimulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {
// The passes the method needs for one default frame with one impulse and one splat: velocity advection,
// the impulse, the splat, divergence, 50 Jacobi iterations, the gradient and colour advection.
constexpr int kFloorPasses = 1 + 1 + 1 + 1 + 50 + 1 + 1;

struct Fluid {
    World world;
    FluidSimulation* sim = nullptr;
    explicit Fluid(int size) {
        ConstructionScope scope(world);
        sim = world.CreateObject("Fluid", nullptr)->AddComponent<FluidSimulation>();
        sim->TextureSize = size;
    }
    void Frame() {
        sim->AddImpulse({{0.5f, 0.5f}, 0.07f, 0.3f});
        sim->AddColor({{0.5f, 0.5f}, 0.05f, Color(0.8f, 0.2f, 0.3f, 1)});
        sim->Step(1.0f / 60.0f);
        glFinish();
    }
};

// Each pass copies the texture the pass before it wrote (a to b, then b to a), so that, like the
// simulation's passes, every pass waits for the previous one.
struct CopyFloor {
    std::shared_ptr<RenderTexture> a, b;
    std::unique_ptr<Material> toB, toA;
    explicit CopyFloor(int size) {
        const auto format = RenderTexture::PreferredFloatFormat();
        a = std::make_shared<RenderTexture>(size, size, 0, format);
        b = std::make_shared<RenderTexture>(size, size, 0, format);
        a->SetFilterMode(FilterMode::Point);
        b->SetFilterMode(FilterMode::Point);
        toB = std::make_unique<Material>(Shader::Find("fluid_copy"));
        toB->SetTexture("_MainTex", a);
        toA = std::make_unique<Material>(Shader::Find("fluid_copy"));
        toA->SetTexture("_MainTex", b);
    }
    bool chained = true;
    void Frame() {
        for (int i = 0; i < kFloorPasses; ++i) {
            const bool back = chained && i % 2;
            Graphics::DrawPass(back ? *toA : *toB, back ? *a : *b);
        }
        glFinish();
    }
};

template <class F>
double SecondsPerFrame(F& f, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) f.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
}

// Step and floor measured in turns within one process; the counters carry both and their ratio.
void BM_FluidStepVersusCopyFloor(benchmark::State& state) {
    if (!BenchWindow(state)) return;
    const int size = static_cast<int>(state.range(0));
    Fluid fluid(size);
    CopyFloor floor(size), unchained(size);
    unchained.chained = false;
    fluid.Frame();
    floor.Frame();
    unchained.Frame();
    Graphics::ResetStatistics();
    fluid.Frame();
    const int stepPasses = Graphics::DrawCallCount();
    // Mean and best of the rounds: on a machine shared with other work the best round is the steadier
    // figure, and the ratio is taken from it.
    struct Timing {
        double total = 0, best = 1e30;
        void Add(double s) {
            total += s;
            best = std::min(best, s);
        }
    } step, copy, independent;
    int rounds = 0;
    for (auto _ : state) {
        step.Add(SecondsPerFrame(fluid, 1));
        copy.Add(SecondsPerFrame(floor, 1));
        independent.Add(SecondsPerFrame(unchained, 1));
        ++rounds;
    }
    state.counters["step_ms"] = step.total / rounds * 1e3;
    state.counters["floor_ms"] = copy.total / rounds * 1e3;
    state.counters["best_step_ms"] = step.best * 1e3;
    state.counters["best_floor_ms"] = copy.best * 1e3;
    state.counters["ratio"] = step.best / copy.best;
    // For reference: the same copies all reading one texture and writing another, which a software
    // renderer can overlap.
    state.counters["unchained_floor_ms"] = independent.best * 1e3;
    state.counters["floor_passes"] = kFloorPasses;
    state.counters["step_passes"] = stepPasses;
}
BENCHMARK(BM_FluidStepVersusCopyFloor)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(30);

// The step alone at 256, 512 and 1024: the cost per texel must not grow with the size (on a software
// renderer it falls, as every pass has a large fixed cost).
void BM_FluidStep(benchmark::State& state) {
    if (!BenchWindow(state)) return;
    const int size = static_cast<int>(state.range(0));
    Fluid fluid(size);
    fluid.Frame();
    for (auto _ : state) fluid.Frame();
    state.counters["time_per_texel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * size * size,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Wall time: the GPU (or a software renderer's worker threads) does the work, not this thread.
BENCHMARK(BM_FluidStep)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime();
}  // namespace
