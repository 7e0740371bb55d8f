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
    bool help = false, version = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseOptions(int argc, char** argv);
std::string UsageText();
