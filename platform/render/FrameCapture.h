#pragma once
// Writes what the window shows as a PNG file (`--screenshot PATH`).
//
// Not to be confused with the game's Screenshot component, which renders a camera into a picture.
#include <string>

namespace FrameCapture {
// Captures the window's current frame (before it is presented) and writes it atomically to `path`.
// False, with *error naming the file, when there is no window or the file cannot be written.
bool WritePng(const std::string& path, std::string* error = nullptr);
}  // namespace FrameCapture
