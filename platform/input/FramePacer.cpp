/*
 * Decides frame by frame whether the world's step is drawn, then presents it or sleeps out the
 * frame's time. Window events set flags, ShouldDraw weighs them against the world's reports, and
 * Frame hands the verdict to the step through drawFrame. The listener captures this, so the
 * destructor has to remove it.
 */
#include "platform/input/FramePacer.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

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
        default: return false;
    }
}
}  // namespace

FramePacer::FramePacer() {
    token_ = Window::AddEventListener([this](const SDL_Event& e) {
        if (IsPlayerInput(e)) NoteInput();
        // A window shown again, resized or uncovered needs its picture drawn again.
        if (e.type == SDL_WINDOWEVENT) redrawAsked_ = true;
    });
}

FramePacer::~FramePacer() { Window::RemoveEventListener(token_); }

bool FramePacer::ShouldDraw(World& world) {
    // Both reports are taken before the decision, so a frame drawn for another reason still uses
    // them up.
    const bool busy = world.TakeEveryFrameRequest();
    const World::ScreenChange change = world.TakeScreenChange();
    idleLoopWaiting_ = idleLoopWaiting_ || change == World::ScreenChange::IdleLoop;
    ++sinceDrawn_;
    // When busy settles it, the exchange is not reached and redrawAsked_ stays set for a later
    // call. A waiting idle loop alone is drawn on the 20th call after the last drawn one.
    const bool draw = busy || std::exchange(redrawAsked_, false) || sinceInput_ < kAnswerSeconds ||
                      change == World::ScreenChange::Changed ||
                      (idleLoopWaiting_ && sinceDrawn_ >= kIdleLoopDivisor);
    if (draw) {
        sinceDrawn_ = 0;
        idleLoopWaiting_ = false;
    }
    return draw;
}

bool FramePacer::Frame(World& world, float dt, bool drawAll, double frameSeconds,
                       const std::function<void()>& beforePresent) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    bool draw = ShouldDraw(world);
    // A forced draw resets the same state as ShouldDraw does, so the idle loop's wait starts anew.
    if (drawAll && !draw) {
        draw = true;
        sinceDrawn_ = 0;
        idleLoopWaiting_ = false;
    }
    world.drawFrame = draw;
    world.Step(dt);
    world.drawFrame = true;
    Advance(dt);
    if (draw) {
        if (beforePresent) beforePresent();
        Window::Present();
        ++drawn_;
    } else {
        ++skipped_;
    }
    if (frameSeconds <= 0) return draw;
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    if (!draw) {
        // Nothing to show: sleep, but let an event (a tap) end the frame at once.
        const double left = std::chrono::duration<double, std::milli>(end - Clock::now()).count();
        // Rounded down so as not to overrun the frame: 7.8 ms left asks for 7.
        if (left >= 1) Window::WaitForEvent(static_cast<int>(std::floor(left)));
    } else if (!vsyncPacesDrawnFrames) {
        std::this_thread::sleep_until(end);
    }
    return draw;
}
