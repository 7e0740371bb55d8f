#pragma once
// One copy of the game per data folder: an exclusive lock on the file "dyehouse.lock" in the folder, held
// until the process ends. The kernel drops the lock when the process dies in any way (SIGKILL included), so
// a lock file left behind never blocks the next start; only a copy that is still running does.
#include <string>

namespace FolderLock {
// The name of the lock file in the data folder.
inline constexpr const char* FileName = "dyehouse.lock";
// Takes the lock of `folder` for the rest of the process. False, with `error` saying so, when another
// process holds it. A folder where the lock file can neither be created nor opened (a folder that cannot
// be written and has none) or whose file system has no locks is played unlocked: true.
bool Acquire(const std::string& folder, std::string* error);
// Lets the lock go before the process ends.
void Release();
}  // namespace FolderLock
