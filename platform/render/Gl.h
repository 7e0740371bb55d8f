#pragma once
// OpenGL ES 3.0 entry points and the few helpers every GPU-side class of the engine shares.
// Everything that touches GL runs on the main thread, with the context of the one Window current.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace Gl {
// True when the current context lists the extension (e.g. "GL_EXT_color_buffer_float").
bool HasExtension(const char* name);

// Counts GL contexts made current by Window; GPU objects remember the generation they were created in
// and skip their deletion once that context is gone.
uint64_t ContextGeneration();
bool IsContextAlive(uint64_t generation);
void OnContextCreated();
void OnContextDestroyed();

// Logs an error of the rendering layer (to the platform log; logcat on Android).
void LogError(const std::string& message);
void LogWarning(const std::string& message);
// Logs and clears pending GL errors; returns false if there were any.
bool CheckErrors(const char* where);
}  // namespace Gl
