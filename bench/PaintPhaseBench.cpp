// A frame of the paint phase at 540x960 (the workshop scene with the shirt, the bottle pouring, the dye
// simulation's step and the level screen) against its parts, measured in turns in one run: the
// simulation's step alone, and a frame of the same scene with the paint tool and the simulation off
// (the workshop, the shirt, the customer and the screens, with nothing being painted). Frames are
// presented as the game's are, on a window with the game's multisampling: argument msaa 4 is the game
// in a window and on a phone, 0 a headless run.
#include "bench/BenchWindow.h"
#include "bench/CirclingFinger.h"
#include "content/GameContent.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "level/LevelController.h"
#include "level/PaintPhase.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gl.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/TShirtController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

template <class F>
double MillisecondsPerFrame(int frames, F&& frame) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
}

void BM_PaintPhaseFrame540x960(benchmark::State& state) {
    if (!BenchWindow(state, 540, 960, static_cast<int>(state.range(0)))) return;
    const auto dir = std::filesystem::temp_directory_path() / ("dyehouse-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Files::SetDataFolder(dir.string());
    Prefs::Open((dir / "settings.db").string());
    {
        auto content = GameContent::Load(TemplateRegistry::StandIns());
        World world;
        world.SetFixedStep(1.0f / 60.0f);
        world.System<RenderPipeline>();
        LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world, content.get());
        LevelController* controller = scene.LevelController;
        PaintPhase* paint = scene.Paint.Phase;
        // Through the earlier phases to the paint phase.
        for (int i = 0; i < 3000 && !(paint->IsCurrent() && paint->HasEnteredPhase); ++i) {
            if (controller->CurrentPhaseIndex >= 0 && !paint->IsCurrent() && controller->GetCurrentPhase()->HasEnteredPhase)
                controller->TriggerNextPhase(false, true);
            world.Step();
        }
        if (!paint->IsCurrent()) {
            state.SkipWithError("the paint phase did not come");
            return;
        }
        FluidPaintTool* tool = scene.Paint.Tool;
        FluidSimulation* sim = scene.Paint.Simulation;
        CirclingFinger finger;
        finger.Hold(tool, paint, controller->TShirtHolder->transform()->position());
        // A frame as the game's loop makes it: the step, then the present (which resolves the samples).
        auto frame = [&] {
            world.Step();
            Window::Present();
        };
        auto paintFrame = [&] {
            finger.angle += 0.05f;
            frame();
        };
        auto fluidStep = [&] {
            sim->AddImpulse({{0.5f, 0.5f}, tool->ToolIntensityData.ImpulseRadius, tool->ToolIntensityData.ImpulseStrength});
            sim->AddColor({{0.5f, 0.5f}, tool->ToolIntensityData.PaintRadius, tool->PaintColor});
            sim->Step(1.0f / 60.0f);
        };
        auto setPainting = [&](bool on) {
            tool->gameObject()->SetActive(on);
            sim->SetEnabled(on);
            if (on) finger.press = true;
        };
        MillisecondsPerFrame(30, paintFrame);  // the pour under way: shaders, uploads, the stream
        double paintMs = 0, fluidMs = 0, sceneMs = 0;
        int rounds = 0;
        constexpr int kFrames = 5;
        for (auto _ : state) {
            paintMs += MillisecondsPerFrame(kFrames, paintFrame);
            fluidMs += MillisecondsPerFrame(kFrames, fluidStep);
            setPainting(false);
            frame();
            sceneMs += MillisecondsPerFrame(kFrames, frame);
            setPainting(true);
            MillisecondsPerFrame(2, paintFrame);  // back to pouring
            ++rounds;
        }
        state.counters["paint_frame_ms"] = paintMs / rounds;
        state.counters["fluid_step_ms"] = fluidMs / rounds;
        state.counters["scene_frame_ms"] = sceneMs / rounds;
        state.counters["ratio"] = paintMs / (fluidMs + sceneMs);
        state.counters["samples"] = Window::Samples();
        state.counters["dye_colours"] = static_cast<double>(controller->TShirtController->UsedColors.size());
    }
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// Wall time: the GPU (a software renderer's threads here) does most of the work.
BENCHMARK(BM_PaintPhaseFrame540x960)->ArgName("msaa")->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
}  // namespace
