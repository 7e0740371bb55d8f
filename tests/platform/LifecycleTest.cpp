// Going to the background and back: pushed as the events SDL delivers on the phone and on desktop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Prefs.h"
#include "platform/input/FramePacer.h"
#include "platform/input/Lifecycle.h"
#include "platform/render/RenderPipeline.h"
#include "support/GlTest.h"
#include "support/TestWorld.h"

namespace {
SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A second of a quiet tone, looped by the sources below.
std::shared_ptr<AudioClip> Tone() {
    static const std::shared_ptr<AudioClip> clip = AudioClip::FromSamples("tone", std::vector<float>(44100, 0.1f));
    return clip;
}

struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

using LifecycleTest = TestWorld;

TEST_F(LifecycleTest, BackgroundStopsClockUpdatesAndSoundsUntilTheGameReturns) {
    ASSERT_TRUE(Audio::Open());
    auto* counter = Make<Counter>("Counter");
    auto* music = Make<AudioSource>("Music");
    music->clip = Tone();
    music->loop = true;
    auto* paused = Make<AudioSource>("PausedByTheGame");
    paused->clip = Tone();
    paused->loop = true;
    music->Play();
    paused->Play();
    paused->Pause();
    Frames(3);
    const float time = world().time;
    const int updates = counter->updates;

    // Each of the events that mean "away", on the phone and on desktop; and each that means "back".
    const SDL_Event away[] = {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND),
                              WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN)};
    const SDL_Event back[] = {AppEvent(SDL_APP_DIDENTERFOREGROUND), AppEvent(SDL_APP_WILLENTERFOREGROUND),
                              WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_SHOWN)};
    for (size_t i = 0; i < std::size(away); ++i) {
        SCOPED_TRACE(i);
        Lifecycle::HandleEvent(world(), away[i]);
        EXPECT_TRUE(world().paused);
        Frames(10);
        EXPECT_EQ(world().time, time);
        EXPECT_EQ(counter->updates, updates);
        EXPECT_TRUE(Mix_Paused(music->channel()));
        Lifecycle::HandleEvent(world(), back[i]);
        EXPECT_FALSE(world().paused);
        EXPECT_FALSE(Mix_Paused(music->channel()));
        // A sound the game had paused itself stays paused.
        EXPECT_TRUE(Mix_Paused(paused->channel()));
    }
    Frames(1);
    EXPECT_GT(world().time, time);
    EXPECT_EQ(counter->updates, updates + 1);
}

TEST_F(LifecycleTest, OnlyGoingAwayPausesAndTheSettingsSurviveIt) {
    Prefs::Open((DataDir() / "settings.db").string());
    Prefs::SetInt("keshkolica", 42);
    Lifecycle::HandleEvent(world(), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Lifecycle::HandleEvent(world(), AppEvent(SDL_APP_LOWMEMORY));
    EXPECT_FALSE(world().paused);
    Lifecycle::HandleEvent(world(), AppEvent(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(world().paused);
    Lifecycle::HandleEvent(world(), AppEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_EQ(Prefs::GetInt("keshkolica"), 42);
    Prefs::Close();
}

// A waiting screen draws one frame in four once the player has been idle for a second; input, or
// something that changes every frame (the dye), brings back every frame. Times are given, not waited.
TEST_F(LifecycleTest, IdleScreensDrawAtAReducedRate) {
    FramePacer pacer;
    using Clock = FramePacer::Clock;
    const Clock::time_point t0 = Clock::now();
    pacer.NoteInput(t0);
    auto drawnOf = [&](Clock::time_point at, int frames, bool busy) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            if (busy) world().DrawEveryFrame();
            drawn += pacer.ShouldDraw(world(), at) ? 1 : 0;
        }
        return drawn;
    };
    EXPECT_EQ(drawnOf(t0 + std::chrono::milliseconds(500), 12, false), 12) << "the player is acting";
    const Clock::time_point idle = t0 + std::chrono::seconds(3);
    EXPECT_EQ(drawnOf(idle, 12, false), 12 / FramePacer::kIdleDivisor) << "waiting";
    EXPECT_EQ(drawnOf(idle, 12, true), 12) << "the dye flows";
    pacer.NoteInput(idle);
    EXPECT_EQ(drawnOf(idle, 4, false), 4) << "a tap";
}

// A frame that is not drawn still steps the world, and the render pipeline draws nothing in it.
using LifecycleDrawTest = GlTest;
TEST_F(LifecycleDrawTest, AnUndrawnFrameStillUpdates) {
    auto* counter = Make<Counter>("Counter");
    auto& pipeline = world().System<RenderPipeline>();
    Frames(1);
    const int rendered = pipeline.framesRendered();
    const int updates = counter->updates;
    world().drawFrame = false;
    Frames(3);
    world().drawFrame = true;
    EXPECT_EQ(counter->updates, updates + 3);
    EXPECT_EQ(pipeline.framesRendered(), rendered);
    Frames(1);
    EXPECT_EQ(pipeline.framesRendered(), rendered + 1);
}
