#pragma once
// The one offscreen window the benchmarks draw in: opened at the size and multisampling a benchmark asks
// for, and opened again only when those differ from the window that is open (benchmarks of several
// sizes share one program, so each must ask rather than remember).
#include "platform/render/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

inline bool BenchWindow(benchmark::State& state, int width = 64, int height = 64, int samples = 0) {
    static int openWidth = -1, openHeight = -1, openSamples = -1;
    if (openWidth == width && openHeight == height && openSamples == samples) return true;
    Window::Close();
    openWidth = openHeight = openSamples = -1;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Options o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.samples = samples;
    o.title = "dyehouse bench";
    std::string error;
    if (!Window::Open(o, &error)) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return false;
    }
    openWidth = width;
    openHeight = height;
    openSamples = samples;
    return true;
}
