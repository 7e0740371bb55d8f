// dyehouse: the game's entry point.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/AppRegistry.h"
#include "app/Options.h"
#include "platform/core/Files.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/StopSignal.h"
#include "platform/input/Input.h"
#include "platform/render/FrameCapture.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"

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
    if (!Files::CreateFolder(Files::DataFolder())) {
        std::fprintf(stderr, "dyehouse: cannot create the data folder %s\n", Files::DataFolder().c_str());
        return 1;
    }
    // Two copies writing one save would each overwrite what the other stored.
    if (std::string error; !FolderLock::Acquire(Files::DataFolder(), &error)) {
        std::fprintf(stderr, "dyehouse: %s\n", error.c_str());
        return 1;
    }
    if (opt.seed) Random::Seed(*opt.seed);
    // Never play on a save that cannot be read as it stands: the player would see her progress gone.
    if (std::string error; !Prefs::Open(Files::Combine(Files::DataFolder(), "settings.db"), &error)) {
        std::fprintf(stderr, "dyehouse: %s\n", error.c_str());
        Prefs::Close();
        return 1;
    }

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
            const auto frameStart = Clock::now();
            if (!Window::PumpEvents()) world.quitRequested = true;
            float dt = opt.fixedStep;
            if (dt <= 0) {
                auto now = Clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
                if (frame == 0 || dt <= 0) dt = 1.0f / 60.0f;
            }
            world.Step(dt);
            // The last frame is read back before it is presented (the back buffer is undefined after).
            const bool lastFrame = StopSignal::Requested() || world.quitRequested || frame + 1 == opt.frames;
            if (lastFrame && !opt.screenshot.empty()) capture();
            Window::Present();
            // On a display, hold the frame rate the game asked for (-1: vertical sync paces it).
            if (!Window::IsHeadless() && Application::targetFrameRate() > 0) {
                const auto frameTime = std::chrono::duration<double>(1.0 / Application::targetFrameRate());
                std::this_thread::sleep_until(frameStart +
                                              std::chrono::duration_cast<Clock::duration>(frameTime));
            }
        }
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
