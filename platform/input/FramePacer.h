#pragma once
// How often the game draws. The world is stepped every frame, so the game's update rate never changes;
// what changes is which frames are drawn. While the player acts (input within the last
// kAnswerSeconds of game time) or something on screen asks for every frame (World::DrawEveryFrame:
// the dye flowing), every frame is drawn. A screen that waits for the player draws only the frames the
// scene reports as changed (World::MarkChanged: a tween or an animation running, a routine resuming,
// an object shown or hidden), and its idle loops (World::MarkIdleLoopChanged: the customer's
// breathing, a pulsing button) one frame in kIdleLoopDivisor. A frame that is not drawn is not
// presented either; the loop sleeps out its time, waking at once for an event, so a tap is answered
// without waiting for the frame's end.
#include <functional>

class World;

class FramePacer {
public:
    static constexpr float kAnswerSeconds = 1.0f;
    // Three frames a second at 60 steps a second: the breathing and the pulses still move, and a waiting
    // screen costs a small part of a playing one.
    static constexpr int kIdleLoopDivisor = 20;

    // Follows the window's input events until destroyed.
    FramePacer();
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Whether the next frame should be drawn, from what the steps since the last call reported. Takes
    // the world's reports; call it once per frame, before the step.
    bool ShouldDraw(World& world);
    // The player did something: every frame is drawn for the next kAnswerSeconds.
    void NoteInput() { sinceInput_ = 0; }
    // Game time passed (the frame's step).
    void Advance(float seconds) { sinceInput_ += seconds; }

    // One frame of the game's loop: picks whether it draws (always, with `drawAll`), steps the world by
    // `dt`, calls `beforePresent` on a drawn frame (to read it back), presents it, and with a positive
    // `frameSeconds` sleeps until that much time has passed since the frame began (an undrawn frame
    // wakes early for an event). Returns whether it drew.
    bool Frame(World& world, float dt, bool drawAll, double frameSeconds,
               const std::function<void()>& beforePresent = {});

    // Vertical sync paces drawn frames already: then only frames not drawn sleep.
    bool vsyncPacesDrawnFrames = false;

    int framesDrawn() const { return drawn_; }
    int framesSkipped() const { return skipped_; }

private:
    int token_ = 0;
    // The start is no input: the first frame is drawn (World reports it as changed), and then only
    // what the first screen changes.
    float sinceInput_ = kAnswerSeconds;
    bool redrawAsked_ = false;  // by the window (shown, uncovered, resized)
    int sinceDrawn_ = 0;
    bool idleLoopWaiting_ = false;  // an idle loop moved since the last frame drawn
    int drawn_ = 0;
    int skipped_ = 0;
};
