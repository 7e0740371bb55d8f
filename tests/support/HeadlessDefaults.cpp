// Every test program runs headless unless told otherwise: the offscreen video driver and the dummy audio
// driver, set before any test opens SDL (a value already in the environment wins).
#include <cstdlib>

namespace {
[[maybe_unused]] const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
