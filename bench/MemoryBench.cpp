// Memory of the game run as a player would run it: the dyehouse program, headless, on an empty data
// folder. Each run is its own process, so its figures are its own.
//
// - Peak resident memory for a fixed number of frames of the game scene and for whole levels played by
//   the built-in player: the child's ru_maxrss. It must stay flat however long the run is (a headless
//   swap that does not wait lets frames pile up in the driver). On this machine about 150 MiB of it is
//   the software rasteriser, which a phone does not have.
// - What a phone counts against the game, at the end of each of eight levels played by the built-in
//   player (`--memory`): the bytes of every GPU object the render facility holds, and the heap in use:
//   raw (mallinfo2, the driver's share included) and the game's own, counted block by block by the
//   build of the game that carries the counting allocator (dyehouse_heapcount, bench/heap).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {
// Runs the game (`program`) with `args` (plus a fresh data folder and a fixed time step); its standard
// output goes to `output` when given, else it is discarded like its errors.
ProcessCost RunGame(std::vector<std::string> args, std::string* output = nullptr,
                    const char* program = DYEHOUSE_APP) {
    namespace fs = std::filesystem;
    std::string dataDir = (fs::temp_directory_path() / "dyehouse-bench-XXXXXX").string();
    if (!mkdtemp(dataDir.data())) {
        ProcessCost failed;
        failed.error = "cannot make a data folder";
        return failed;
    }
    args.insert(args.begin(), {program, "--data-dir", dataDir, "--fixed-step", "0.0166", "--seed", "1"});
    const std::string outFile = output ? dataDir + "/stdout.txt" : std::string();
    ProcessCost result = RunProcess(std::move(args), {}, outFile);
    if (output) {
        std::ifstream in(outFile);
        output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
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
// Arguments: window width and height. Eight levels played by the built-in player; prints each level's
// figures and counts those of level 3 and level 8 (the curve must be flat between them).
void BM_MemoryPerLevel(benchmark::State& state) {
    const std::string window = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    ProcessCost r;
    std::string output;
    for (auto _ : state)
        r = RunGame({"--autoplay", "8", "--memory", "--window", window}, &output, DYEHOUSE_HEAPCOUNT_APP);
    if (!r.ok) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    // "autoplay: level 3 (Level_2) done, ...; GPU 23.4 MiB (...); heap 61.2 MiB, game 21.0 MiB (counted)"
    const std::regex line(R"(autoplay: level (\d+) \(([^)]*)\) done.*; GPU ([0-9.]+) MiB \(([^)]*)\); heap ([0-9.]+) MiB, game ([0-9.]+) MiB)");
    std::istringstream lines(output);
    int levels = 0;
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        ++levels;
        std::printf("%s level %s (%s): GPU %s MiB (%s), heap %s MiB, game heap %s MiB\n", window.c_str(),
                    m[1].str().c_str(), m[2].str().c_str(), m[3].str().c_str(), m[4].str().c_str(),
                    m[5].str().c_str(), m[6].str().c_str());
        const std::string n = m[1].str();
        if (n == "3" || n == "8") {
            state.counters["L" + n + "_gpu_MiB"] = std::stod(m[3].str());
            state.counters["L" + n + "_heap_MiB"] = std::stod(m[5].str());
            state.counters["L" + n + "_game_heap_MiB"] = std::stod(m[6].str());
        }
    }
    if (levels < 8) state.SkipWithError("the run reported fewer than eight levels");
    state.counters["peak_rss_MiB"] = r.peakMiB;
}
BENCHMARK(BM_MemoryPerLevel)->Args({540, 960})->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
