// Start-up CPU time of the game against a bare SDL + OpenGL ES window, side by side: each iteration
// starts a process that only opens a 540x960 GLES 3.0 window, clears and presents one frame (this
// benchmark program itself, asked by an environment variable before anything else runs), and then the
// game, headless, for one frame of the workshop. Both pay for starting a process and loading the same
// libraries; the counters give each one's CPU seconds (every thread, the software renderer's included)
// and the game's as a multiple of the bare window's.
//
// The first start runs on an empty data folder (everything synthesised, generated and compiled); the
// later start on the folder a start left behind, whose cache holds what the first one made.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameProcess.h"

namespace {
constexpr const char* kBareWindowVariable = "DYEHOUSE_BENCH_BARE_WINDOW";

// The bare window: exits the process when asked for, before the benchmark library starts.
int BareWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

[[maybe_unused]] const bool kRanBareWindow = [] {
    if (std::getenv(kBareWindowVariable)) std::_Exit(BareWindow());
    return false;
}();

std::string NewDataFolder() {
    std::string dir = (std::filesystem::temp_directory_path() / "dyehouse-startup-XXXXXX").string();
    return mkdtemp(dir.data()) ? dir : std::string();
}

// `warm`: every start but the first finds the cache a start made; otherwise each starts on nothing.
void Startup(benchmark::State& state, bool warm) {
    std::string dataDir = NewDataFolder();
    if (dataDir.empty()) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    auto game = [&] {
        return RunProcess({DYEHOUSE_APP, "--data-dir", dataDir, "--frames", "1", "--fixed-step", "0.0166",
                           "--seed", "1"});
    };
    if (warm) game();
    double bare = 0, started = 0;
    std::string error;
    for (auto _ : state) {
        if (!warm) {
            std::error_code ec;
            std::filesystem::remove_all(dataDir, ec);
            std::filesystem::create_directories(dataDir, ec);
        }
        const ProcessCost b = RunProcess({"/proc/self/exe"}, {std::string(kBareWindowVariable) + "=1"});
        const ProcessCost g = game();
        if (!b.ok || !g.ok) {
            error = b.ok ? g.error : b.error;
            break;
        }
        bare += b.cpuSeconds;
        started += g.cpuSeconds;
        state.SetIterationTime(g.cpuSeconds);
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_cpu_s"] = bare / n;
    state.counters["game_cpu_s"] = started / n;
    state.counters["x_bare"] = bare > 0 ? started / bare : 0;
}

void BM_StartupFirst(benchmark::State& state) {
    Startup(state, false);
}
BENCHMARK(BM_StartupFirst)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupLater(benchmark::State& state) {
    Startup(state, true);
}
BENCHMARK(BM_StartupLater)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
