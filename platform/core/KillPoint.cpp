#include "platform/core/KillPoint.h"

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace KillPoint {
void Reached(const std::string& name) {
    // Read at every moment rather than once, so that a test process can set it in a child it forks.
    const char* env = std::getenv("DYEHOUSE_KILL_AT");
    if (!env || !*env) return;
    std::string wanted = env;
    long count = 1;  // the how-manyth time the moment is reached
    if (const auto hash = wanted.rfind('#'); hash != std::string::npos) {
        count = std::max(1L, std::strtol(wanted.c_str() + hash + 1, nullptr, 10));
        wanted.resize(hash);
    }
    static long seen = 0;
    if (name != wanted || ++seen != count) return;
    std::fprintf(stderr, "dyehouse: killed at %s\n", name.c_str());
    std::fflush(stderr);
    raise(SIGKILL);
}
}  // namespace KillPoint
