#pragma once
// How often the game draws. The world is stepped every frame, so the game's update rate never changes;
// but while the player does nothing and nothing on screen asks for every frame (World::DrawEveryFrame:
// the dye flowing), a screen that waits for the player draws only one frame in kIdleDivisor: its idle
// loops (the customer's breathing, a pulsing button) move at a sixth of the rate, and a waiting
// screen costs the phone's battery a fraction of a playing one. Any input brings every frame back at
// once. Frames that are not drawn are not presented either; the loop sleeps out their time instead.
#include <chrono>
#include <functional>

class World;

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kIdleAfterSeconds = 1.0;
    static constexpr int kIdleDivisor = 6;

    // Follows the window's input events until destroyed.
    FramePacer();
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Whether the frame that starts at `now` should be drawn.
    bool ShouldDraw(World& world, Clock::time_point now);
    void NoteInput(Clock::time_point now) { lastInput_ = now; }

    // One frame of the game's loop: picks whether it draws (always, with `drawAll`), steps the world by
    // `dt`, calls `beforePresent` on a drawn frame (to read it back), presents it, and with a positive
    // `frameSeconds` sleeps until that much time has passed since the frame began (also when the frame
    // was not drawn, so that an undrawn frame does not spin). Returns whether it drew.
    bool Frame(World& world, float dt, bool drawAll, double frameSeconds,
               const std::function<void()>& beforePresent = {});

    // Vertical sync paces drawn frames already: then only frames not drawn sleep.
    bool vsyncPacesDrawnFrames = false;

    int framesDrawn() const { return drawn_; }
    int framesSkipped() const { return skipped_; }

private:
    int token_ = 0;
    Clock::time_point lastInput_ = Clock::now();
    int sinceDrawn_ = 0;
    int drawn_ = 0;
    int skipped_ = 0;
};
