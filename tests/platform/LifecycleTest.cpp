// Going to the background and back: pushed as the events SDL delivers on the phone and on desktop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Tween.h"
#include "platform/core/Prefs.h"
#include "platform/input/FramePacer.h"
#include "platform/input/Lifecycle.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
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

// The frame loop on a waiting screen: once the player has been still for a while, a frame is drawn only
// for what the scene reports (what changed, at once; an idle loop, at the reduced rate), and a tap
// brings every frame back. Every frame still steps the world.
using FramePacingTest = GlTest;
struct Pacing {
    const char* what;
    std::function<void(World&, Transform*)> start;  // run once the screen waits
    std::function<void(World&)> everyFrame;         // run before each of the waiting frames
    int drawnOf48;                                  // frames drawn of the 48 that follow
};

TEST_F(FramePacingTest, AWaitingScreenDrawsOnlyWhatChanges) {
    constexpr int kWaiting = 48;
    const Pacing cases[] = {
        {"nothing changes", {}, {}, 0},
        // Its 30 steps, each drawn one step later (the last shows where it ended).
        {"a tween plays for half a second", [](World&, Transform* t) { DOScale(t, 2.0f, 0.5f); }, {}, 30},
        {"a pulse that loops forever", [](World&, Transform* t) { DOScale(t, 1.1f, 0.5f).SetLoops(-1); }, {},
         kWaiting / FramePacer::kIdleLoopDivisor},
        {"an object hidden once", [](World&, Transform* t) { t->gameObject()->SetActive(false); }, {}, 1},
        {"the dye flows", {}, [](World& w) { w.DrawEveryFrame(); }, kWaiting},
    };
    for (const Pacing& c : cases) {
        SCOPED_TRACE(c.what);
        World& w = world();
        GameObject* shown = w.CreateObject("Shown", nullptr);
        auto* counter = Make<Counter>("Counter");
        auto& pipeline = w.System<RenderPipeline>();
        FramePacer pacer;
        const float step = w.FixedStep();
        // The start is drawn; then the player does nothing.
        while (pacer.framesDrawn() == 0 || pacer.framesSkipped() == 0) pacer.Frame(w, step, false, 0);
        const int rendered = pipeline.framesRendered(), updates = counter->updates;
        if (c.start) c.start(w, shown->transform());
        int drawn = 0;
        for (int i = 0; i < kWaiting; ++i) {
            if (c.everyFrame) c.everyFrame(w);
            drawn += pacer.Frame(w, step, false, 0) ? 1 : 0;
        }
        EXPECT_EQ(drawn, c.drawnOf48);
        EXPECT_EQ(pipeline.framesRendered(), rendered + drawn);
        EXPECT_EQ(counter->updates, updates + kWaiting) << "every frame steps the world";

        // A tap draws its frame at once, and every frame while the player acts.
        SDL_Event tap{};
        tap.type = SDL_MOUSEBUTTONDOWN;
        tap.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&tap);
        Window::PumpEvents();
        EXPECT_TRUE(pacer.Frame(w, step, false, 0)) << "the tap";
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(pacer.Frame(w, step, false, 0));
        Destroy(shown);
        Destroy(counter->gameObject());
        w.Step();
    }
}

// A scripted run draws every frame, whatever the scene reports.
TEST_F(FramePacingTest, ScriptedRunsDrawEveryFrame) {
    FramePacer pacer;
    for (int i = 0; i < 120; ++i) EXPECT_TRUE(pacer.Frame(world(), world().FixedStep(), true, 0));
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
