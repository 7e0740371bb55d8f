// What a waiting screen costs the battery against playing, in one run: the processor time (every thread
// of the process, the software renderer's included) of the level's first screen waiting for a tap over
// 10 s of real time, against the paint phase while the dye is poured, both through the game's own frame
// loop (events pumped, FramePacer) at 60 frames a second. The waiting screen should take at most a
// fifth (`wait_vs_pour` <= 0.2). Each is measured once it has settled: the first screen after its
// entrance (`settle_s` of frames first, which also compile the shaders the screen draws with), the
// pour after its first second.
#include "bench/BenchWindow.h"
#include "bench/CirclingFinger.h"
#include "content/GameContent.h"
#include "level/LevelController.h"
#include "level/PaintPhase.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/input/FramePacer.h"
#include "platform/render/RenderPipeline.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "shirt/model/TShirtController.h"
#include "shirt/tools/FluidPaintTool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the game's loop in real time for `seconds`; returns the processor seconds used per second.
double CpuPerSecond(World& world, FramePacer& pacer, double seconds, int* drawn = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpu0 = ProcessCpuSeconds();
    const int drawn0 = pacer.framesDrawn();
    auto last = start;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Window::PumpEvents();
        pacer.Frame(world, dt > 0 ? dt : 1.0f / 60.0f, false, 1.0 / 60.0);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    if (drawn) *drawn = pacer.framesDrawn() - drawn0;
    return (ProcessCpuSeconds() - cpu0) / wall;
}

// The first screen's entrance: the day's banner, the interface coming in.
constexpr double kSettleSeconds = 2.0;

void BM_BatteryWaitingVsPouring(benchmark::State& state) {
    if (!BenchWindow(state, 540, 960, 0)) return;
    const auto dir = std::filesystem::temp_directory_path() / ("dyehouse-battery-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Files::SetDataFolder(dir.string());
    Prefs::Open((dir / "settings.db").string());
    for (auto _ : state) {
        auto content = GameContent::Load(TemplateRegistry::StandIns());
        World world;
        world.System<RenderPipeline>();
        LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world, content.get());
        LevelController* controller = scene.LevelController;
        PaintPhase* paint = scene.Paint.Phase;
        FramePacer pacer;
        CpuPerSecond(world, pacer, kSettleSeconds);
        int waitingFrames = 0;
        const double waiting = CpuPerSecond(world, pacer, 10.0, &waitingFrames);
        if (controller->CurrentPhaseIndex < 0 || controller->GetCurrentPhase() == paint) {
            state.SkipWithError("the first screen did not wait for the player");
            break;
        }
        // Through the phases before it to the paint phase, as fast as they go.
        for (int i = 0; i < 3000 && !(controller->GetCurrentPhase() == paint && paint->HasEnteredPhase); ++i) {
            if (controller->GetCurrentPhase() != paint && controller->GetCurrentPhase()->HasEnteredPhase)
                controller->TriggerNextPhase(false, true);
            world.Step(1.0f / 60.0f);
        }
        if (controller->GetCurrentPhase() != paint) {
            state.SkipWithError("the paint phase did not come");
            break;
        }
        // A finger held on the shirt, circling a little further each time the tool asks where it is.
        CirclingFinger finger;
        finger.Hold(scene.Paint.Tool, paint, controller->TShirtHolder->transform()->position());
        FluidPaintTool* tool = scene.Paint.Tool;
        auto position = tool->MousePosition;
        tool->MousePosition = [&finger, position] {
            finger.angle += 0.05f;
            return position();
        };
        CpuPerSecond(world, pacer, 1.0);
        int pouringFrames = 0;
        const double pouring = CpuPerSecond(world, pacer, 5.0, &pouringFrames);
        state.counters["waiting_cpu_per_s"] = waiting;
        state.counters["pouring_cpu_per_s"] = pouring;
        state.counters["wait_vs_pour"] = waiting / pouring;
        state.counters["waiting_frames_drawn"] = waitingFrames;
        state.counters["pouring_frames_drawn"] = pouringFrames;
        state.counters["settle_s"] = kSettleSeconds;
        state.counters["dye_colours"] = static_cast<double>(controller->TShirtController->UsedColors.size());
    }
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_BatteryWaitingVsPouring)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}  // namespace
