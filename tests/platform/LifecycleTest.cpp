// Going to the background and back: pushed as the events SDL delivers on the phone and on desktop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"
#include "platform/core/Prefs.h"
#include "platform/input/Lifecycle.h"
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
    music->clip = Synth::Clip(SynthSound::PourLoop);
    music->loop = true;
    auto* paused = Make<AudioSource>("PausedByTheGame");
    paused->clip = Synth::Clip(SynthSound::PourLoop);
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
