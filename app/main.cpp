// dyehouse: the game's entry point.
#include <chrono>
#include <cstdio>

#include "app/AppRegistry.h"
#include "app/Options.h"
#include "platform/core/ContentCache.h"
#include "platform/core/Files.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/StopSignal.h"
#include "platform/input/FramePacer.h"
#include "platform/input/Input.h"
#include "platform/input/Lifecycle.h"
#include "platform/render/FrameCapture.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "platform/system/Main.h"
#include "ui/PlayerOptions.h"

int main(int argc, char** argv) {
    ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dyehouse: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const AppOptions& opt = parsed.options;
    if (opt.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("dyehouse %s\n", DYEHOUSE_VERSION);
        return 0;
    }
    const SceneEntry* scene = AppRegistry::FindScene(opt.scene);
    if (!scene) {
        std::string names;
        for (const SceneEntry* e : AppRegistry::Scenes()) names += (names.empty() ? "" : ", ") + e->name;
        std::fprintf(stderr, "dyehouse: unknown scene '%s' (scenes: %s)\n%s", opt.scene.c_str(),
                     names.c_str(), UsageText().c_str());
        return 2;
    }
    StopSignal::Install();

    if (!opt.dataDir.empty()) Files::SetDataFolder(opt.dataDir);
    if (Files::DataFolder().empty()) {
        // Never the working directory: that is wherever the game happened to be started from.
        std::fprintf(stderr, "dyehouse: no folder for the saved game (neither XDG_DATA_HOME nor HOME is "
                             "set); set one or pass --data-dir DIR\n");
        return 1;
    }
    if (!Files::CreateFolder(Files::DataFolder())) {
        std::fprintf(stderr, "dyehouse: cannot create the data folder %s\n", Files::DataFolder().c_str());
        return 1;
    }
    // Two copies writing one save would each overwrite what the other stored.
    if (std::string error; !FolderLock::Acquire(Files::DataFolder(), &error)) {
        std::fprintf(stderr, "dyehouse: %s\n", error.c_str());
        return 1;
    }
    // What the start makes from code (sounds, painted textures) is kept here for the next start.
    ContentCache::SetFolder(Files::Combine(Files::DataFolder(), "cache"));
    if (opt.seed) Random::Seed(*opt.seed);
    // Never play on a save that cannot be read as it stands: the player would see her progress gone.
    if (std::string error; !Prefs::Open(Files::Combine(Files::DataFolder(), "settings.db"), &error)) {
        std::fprintf(stderr, "dyehouse: %s\n", error.c_str());
        Prefs::Close();
        return 1;
    }
    PlayerOptions::ApplyTextSize();

    // The window and its GL context exist before anything that makes textures or shaders.
    {
        Window::Options window;
        window.width = opt.windowWidth;
        window.height = opt.windowHeight;
        window.samples = WindowSamples(opt);
        std::string error;
        if (!Window::Open(window, &error)) {
            std::fprintf(stderr, "dyehouse: cannot start graphics (OpenGL ES 3.0 through SDL): %s\n",
                         error.c_str());
            Prefs::Close();
            return 1;
        }
    }

    for (const StartupStep* step : AppRegistry::StartupSteps()) {
        std::string error;
        if (!step->run(opt, &error)) {
            std::fprintf(stderr, "dyehouse: %s\n", error.c_str());
            Prefs::Close();
            Window::Close();
            return 1;
        }
    }

    int exitCode = 0;
    {
        World world;
        if (opt.fixedStep > 0) world.SetFixedStep(opt.fixedStep);
        world.System<RenderPipeline>();
        Input::Attach(world);  // pointer and keys flow in every scene
        Lifecycle::Attach(world);
        FramePacer pacer;
        {
            ConstructionScope building(world);
            scene->build(world, opt);
        }
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        bool captured = false;
        auto capture = [&] {
            std::string error;
            if (!FrameCapture::WritePng(opt.screenshot, &error)) {
                std::fprintf(stderr, "dyehouse: %s\n", error.c_str());
                exitCode = 1;
            }
            captured = true;
        };
        for (int frame = 0;
             !StopSignal::Requested() && !world.quitRequested && (opt.frames < 0 || frame < opt.frames);
             ++frame) {
            if (!Window::PumpEvents()) world.quitRequested = true;
            if (world.paused) {
                // In the background: no frames at all, only waiting for the event that brings it back;
                // the time away does not count as a frame's step.
                while (world.paused && !world.quitRequested && !StopSignal::Requested())
                    if (!Window::PumpEvents(250)) world.quitRequested = true;
                last = Clock::now();
                --frame;
                continue;
            }
            float dt = opt.fixedStep;
            if (dt <= 0) {
                auto now = Clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
                if (frame == 0 || dt <= 0) dt = 1.0f / 60.0f;
            }
            // Scripted runs (a fixed step, a screenshot) draw every frame, so that what they draw is what
            // a player would see at that step; real play draws a waiting screen at a reduced rate.
            const bool drawAll = opt.fixedStep > 0 || !opt.screenshot.empty();
            // On a display, hold the frame rate the game asked for (-1: vertical sync paces a drawn frame,
            // a frame not drawn waits out a 60th of a second).
            const int rate = Application::targetFrameRate();
            const double frameSeconds = Window::IsHeadless() ? 0.0 : 1.0 / (rate > 0 ? rate : 60);
            pacer.vsyncPacesDrawnFrames = rate <= 0;
            pacer.Frame(world, dt, drawAll, frameSeconds, [&] {
                // The last frame is read back before it is presented (the back buffer is undefined after).
                const bool lastFrame = StopSignal::Requested() || world.quitRequested || frame + 1 == opt.frames;
                if (lastFrame && !opt.screenshot.empty()) capture();
            });
        }
        Lifecycle::Detach();
        if (!opt.screenshot.empty() && !captured) capture();
        if (world.exitStatus != 0) exitCode = world.exitStatus;
    }
    Window::Close();
    Prefs::Close();
    // Settings and the last frame are safe; the run itself did not finish.
    if (StopSignal::Requested()) {
        std::fprintf(stderr, "dyehouse: %s\n", StopSignal::Describe().c_str());
        return StopSignal::ExitStatus();
    }
    return exitCode;
}
