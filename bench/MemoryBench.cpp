// Peak resident memory of the game run as a player would run it: the dyehouse program, headless, on an
// empty data folder, for a fixed number of frames of the game scene and for whole levels played by the
// built-in player. Each run is its own process, so its peak is its own; the figure is the child's
// ru_maxrss. It must stay flat however long the run is (a headless swap that does not wait lets
// frames pile up in the driver).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
struct RunResult {
    bool ok = false;
    std::string error;
    double peakMiB = 0;
    double seconds = 0;
    double cpuSeconds = 0;
};

// Runs the game with `args` (plus a fresh data folder and a fixed time step), output discarded.
RunResult RunGame(std::vector<std::string> args) {
    RunResult result;
    namespace fs = std::filesystem;
    std::string dataDir = (fs::temp_directory_path() / "dyehouse-bench-XXXXXX").string();
    if (!mkdtemp(dataDir.data())) {
        result.error = "cannot make a data folder";
        return result;
    }
    args.insert(args.begin(), {DYEHOUSE_APP, "--data-dir", dataDir, "--fixed-step", "0.0166", "--seed", "1"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER="))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.error = std::string("cannot start ") + DYEHOUSE_APP;
    } else {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) != pid) {
            result.error = "lost the game process";
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            result.error = "the game run failed (status " + std::to_string(status) + ")";
        } else {
            result.ok = true;
            result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
            result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return result;
}

void Report(benchmark::State& state, std::vector<std::string> args) {
    RunResult r;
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
