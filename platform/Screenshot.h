#pragma once
// Writes what the window shows as a PNG file.
#include <string>

namespace Screenshot {
// Captures the window's current frame (before it is presented) and writes it atomically to `path`.
// False, with *error naming the file, when there is no window or the file cannot be written.
bool Capture(const std::string& path, std::string* error = nullptr);
}  // namespace Screenshot
