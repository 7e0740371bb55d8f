// Peak resident memory of the game run as a player would run it: the dyehouse program, headless, on an
// empty data folder, for a fixed number of frames of the game scene and for whole levels played by the
// built-in player. Each run is its own process, so its peak is its own; the figure is the child's
// ru_maxrss. It must stay flat however long the run is (a headless swap that does not wait lets
// frames pile up in the driver).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {
// Runs the game with `args` (plus a fresh data folder and a fixed time step), output discarded.
ProcessCost RunGame(std::vector<std::string> args) {
    namespace fs = std::filesystem;
    std::string dataDir = (fs::temp_directory_path() / "dyehouse-bench-XXXXXX").string();
    if (!mkdtemp(dataDir.data())) {
        ProcessCost failed;
        failed.error = "cannot make a data folder";
        return failed;
    }
    args.insert(args.begin(), {DYEHOUSE_APP, "--data-dir", dataDir, "--fixed-step", "0.0166", "--seed", "1"});
    ProcessCost result = RunProcess(std::move(args));
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return result;
}

void Report(benchmark::State& state, std::vector<std::string> args) {
    ProcessCost r;
    for (auto _ : state) r = RunGame(args);
    if (!r.ok) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    state.counters["peak_rss_MiB"] = r.peakMiB;
    state.counters["wall_s"] = r.seconds;
    // All threads, the software renderer's included.
    state.counters["cpu_s"] = r.cpuSeconds;
}

// Argument: frames of the game scene (the first level, left idle).
void BM_PeakMemoryGameFrames(benchmark::State& state) {
    Report(state, {"--frames", std::to_string(state.range(0))});
}
BENCHMARK(BM_PeakMemoryGameFrames)->Arg(150)->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);

// Argument: levels played by the built-in player; the peak must not grow with their number.
void BM_PeakMemoryAutoplay(benchmark::State& state) {
    Report(state, {"--autoplay", std::to_string(state.range(0))});
}
BENCHMARK(BM_PeakMemoryAutoplay)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
