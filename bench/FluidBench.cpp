// The dye simulation's frame step at the game's defaults, against a floor of full-texture passes that
// only copy one texture (the size and format of the simulation's fields), one for each pass the method
// itself needs, and the step at other sizes. The step should stay within 1.2 times its floor.
//
// The step's pressure solve runs on a packed grid of 2x2 cells a texel (a quarter of the fragments), so
// on llvmpipe the step comes in under the floor: most of a dependent pass's cost there is fixed, and
// the Jacobi passes, which fetch five texels a fragment, now draw a quarter as many fragments.
#include "bench/BenchWindow.h"
#include "platform/core/Scene.h"
#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Window.h"
#include "shirt/dye/FluidSimulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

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
// simulation's passes, every pass waits for the previous one. With a pressure size, the divergence and
// Jacobi passes copy textures of that size instead (for reference: the packed grid's own floor).
struct CopyFloor {
    struct Pair {
        std::shared_ptr<RenderTexture> a, b;
    } full, pressure;
    std::unique_ptr<Material> copy;
    explicit CopyFloor(int size, int pressureSize = 0) {
        const auto format = RenderTexture::PreferredFloatFormat();
        for (auto [pair, side] :
             {std::pair{&full, size}, std::pair{&pressure, pressureSize ? pressureSize : size}})
            for (auto* t : {&pair->a, &pair->b}) {
                *t = std::make_shared<RenderTexture>(side, side, 0, format);
                (*t)->SetFilterMode(FilterMode::Point);
            }
        copy = std::make_unique<Material>(Shader::Find("fluid_copy"));
    }
    bool chained = true;
    void Frame() {
        std::shared_ptr<RenderTexture> last = full.a;
        for (int i = 0; i < kFloorPasses; ++i) {
            // Velocity advection, the impulse and the splat; then divergence and the Jacobi iterations.
            const Pair& pair = i >= 3 && i < 3 + 1 + 50 ? pressure : full;
            const auto& target = chained && last == pair.b ? pair.a : pair.b;
            copy->SetTexture("_MainTex", chained ? last : full.a);
            Graphics::DrawPass(*copy, *target);
            last = target;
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
    CopyFloor floor(size), unchained(size), packed(size, FluidSimulation::PackedSize(size));
    unchained.chained = false;
    fluid.Frame();
    floor.Frame();
    unchained.Frame();
    packed.Frame();
    Graphics::ResetStatistics();
    fluid.Frame();
    const int stepPasses = Graphics::DrawCallCount();
    // A step whose shaders did not build draws almost nothing and would look fast.
    if (stepPasses < kFloorPasses) {
        state.SkipWithError(
            ("the step drew only " + std::to_string(stepPasses) + " passes: did its shaders build?").c_str());
        return;
    }
    // Mean and best of the rounds: on a machine shared with other work the best round is the steadier
    // figure, and the ratio is taken from it.
    struct Timing {
        double total = 0, best = 1e30;
        void Add(double s) {
            total += s;
            best = std::min(best, s);
        }
    } step, copy, independent, packedCopy;
    int rounds = 0;
    for (auto _ : state) {
        step.Add(SecondsPerFrame(fluid, 1));
        copy.Add(SecondsPerFrame(floor, 1));
        independent.Add(SecondsPerFrame(unchained, 1));
        packedCopy.Add(SecondsPerFrame(packed, 1));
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
    // And the floor with the pressure passes copying textures of the packed grid's size: what the step
    // would cost if every pass were as cheap as a copy of the texture it writes.
    state.counters["packed_floor_ms"] = packedCopy.best * 1e3;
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
