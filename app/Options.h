#pragma once
// The dyehouse command line.
#include <optional>
#include <string>

struct AppOptions {
    std::string dataDir;        // --data-dir DIR
    int frames = -1;            // --frames N: run N frames, then quit
    float fixedStep = 0.0f;     // --fixed-step S: every frame advances S seconds (0 = real time)
    std::optional<unsigned> seed;  // --seed N
    int windowWidth = 540, windowHeight = 960;  // --window WxH
    bool windowGiven = false;
    std::string screenshot;     // --screenshot PATH
    std::string scene = "game";  // --scene NAME
    std::string locale;         // --locale CODE
    std::string ads = "ready";  // --ads ready|never|decline
    int autoplay = -1;          // --autoplay N
    std::string shots;          // --shots DIR: a picture as each phase comes into focus and ends
    bool memory = false;        // --memory: the GPU objects and heap at each autoplayed level's end
    int msaa = -1;              // --msaa N: multisample anti-aliasing samples (-1: the run's default)
    bool help = false, version = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseOptions(int argc, char** argv);
// The window's multisample anti-aliasing: what --msaa asked for; otherwise none for runs that only
// write pictures or play by themselves (the bot, --screenshot, --shots), whose frames nobody watches
// edge by edge and which must stay quick on a software renderer; otherwise the window's own default
// (4 on a display and a phone, none headless).
int WindowSamples(const AppOptions& options);
std::string UsageText();
