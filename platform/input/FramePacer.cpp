#include "platform/input/FramePacer.h"

#include <thread>

#include "platform/core/Scene.h"
#include "platform/render/Window.h"

namespace {
bool IsPlayerInput(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return true;
        // A window shown again, resized or uncovered needs its picture now.
        case SDL_WINDOWEVENT: return true;
        default: return false;
    }
}
}  // namespace

FramePacer::FramePacer() {
    token_ = Window::AddEventListener([this](const SDL_Event& e) {
        if (IsPlayerInput(e)) NoteInput(Clock::now());
    });
}

FramePacer::~FramePacer() { Window::RemoveEventListener(token_); }

bool FramePacer::ShouldDraw(World& world, Clock::time_point now) {
    const bool busy = world.TakeEveryFrameRequest();
    const bool playing = std::chrono::duration<double>(now - lastInput_).count() < kIdleAfterSeconds;
    const bool draw = busy || playing || sinceDrawn_ + 1 >= kIdleDivisor;
    sinceDrawn_ = draw ? 0 : sinceDrawn_ + 1;
    return draw;
}

bool FramePacer::Frame(World& world, float dt, bool drawAll, double frameSeconds,
                       const std::function<void()>& beforePresent) {
    const Clock::time_point start = Clock::now();
    const bool draw = ShouldDraw(world, start) || drawAll;
    if (drawAll) sinceDrawn_ = 0;
    world.drawFrame = draw;
    world.Step(dt);
    world.drawFrame = true;
    if (draw) {
        if (beforePresent) beforePresent();
        Window::Present();
        ++drawn_;
    } else {
        ++skipped_;
    }
    if (frameSeconds > 0 && !(draw && vsyncPacesDrawnFrames))
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds)));
    return draw;
}
