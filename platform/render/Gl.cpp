/*
 * Tracks which GL context is live through a counter and a flag, and turns pending GL errors into
 * log lines.
 */
#include "platform/render/Gl.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstring>

namespace Gl {
namespace {
uint64_t generation = 0;
bool alive = false;
}  // namespace

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && std::strcmp(ext, name) == 0) return true;
    }
    return false;
}

uint64_t ContextGeneration() {
    return generation;
}
// Both tests matter: after a context is recreated the flag is true again, but objects from
// generation 1 must not match generation 2.
bool IsContextAlive(uint64_t gen) {
    return alive && gen == generation;
}
void OnContextCreated() {
    ++generation;
    alive = true;
}
void OnContextDestroyed() {
    alive = false;
}

void LogError(const std::string& message) {
    Debug::LogError(message);
}
void LogWarning(const std::string& message) {
    Debug::LogWarning(message);
}

bool CheckErrors(const char* where) {
    bool ok = true;
    // Each glGetError call returns and clears one flag, so it loops until none is left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        ok = false;
        char buf[96];
        std::snprintf(buf, sizeof buf, "GL error 0x%04x in %s", e, where);
        LogError(buf);
    }
    return ok;
}
}  // namespace Gl
