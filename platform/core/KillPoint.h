#pragma once
// Named moments at which the crash tests kill the game outright. With DYEHOUSE_KILL_AT=<name> (or
// <name>#<n> for its n-th time) in the environment, the game says "dyehouse: killed at <name>" on stderr
// when it reaches that moment and ends itself with SIGKILL there, exactly as a phone's low-memory killer
// would; without the variable (every real run, and always on a phone) a kill point does nothing.
// Names in use: "prefs-commit:<key>" after a commit that wrote <key> to the settings file,
// "prefs-creating" while a new settings file is being made.
#include <string>

namespace KillPoint {
void Reached(const std::string& name);
}  // namespace KillPoint
