/*
 * Tracks the life of the GL context and the GPU bytes held in it, by kind. Each context gets a new
 * generation number, and a GpuBytes remembers the one it was counted under, so amounts from a lost
 * context drop out without being released one by one.
 */
#include "platform/render/Gl.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstring>

namespace Gl {
namespace {
uint64_t generation = 0;
bool alive = false;
uint64_t held[kGpuKindCount] = {};
}  // namespace

const char* ToString(GpuKind kind) {
    switch (kind) {
        case GpuKind::Texture:
            return "textures";
        case GpuKind::RenderTarget:
            return "render targets";
        case GpuKind::Renderbuffer:
            return "renderbuffers";
        case GpuKind::Buffer:
            return "buffers";
    }
    return "?";
}

uint64_t GpuBytesHeld(GpuKind kind) {
    return held[static_cast<int>(kind)];
}
uint64_t GpuBytesHeld() {
    uint64_t sum = 0;
    for (uint64_t h : held) sum += h;
    return sum;
}

void GpuBytes::Set(uint64_t bytes) {
    uint64_t& total = held[static_cast<int>(kind_)];
    // Subtract only what this context's total includes. If 100 bytes were counted before a context
    // loss, Set(40) in the next context just adds 40; taking off 100 would wrap the unsigned
    // total.
    if (IsContextAlive(generation_)) total -= bytes_;
    bytes_ = bytes;
    generation_ = generation;
    // With no live context nothing is counted, so the amount is recorded as 0.
    if (alive) total += bytes_;
    else bytes_ = 0;
}

uint64_t GpuBytes::Get() const {
    return IsContextAlive(generation_) ? bytes_ : 0;
}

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
bool IsContextAlive(uint64_t gen) {
    return alive && gen == generation;
}
void OnContextCreated() {
    // The first context is generation 1, so 0 never matches a live one.
    ++generation;
    alive = true;
}
void OnContextDestroyed() {
    alive = false;
    // The storage went with the context.
    for (uint64_t& h : held) h = 0;
}

void LogError(const std::string& message) {
    Debug::LogError(message);
}
void LogWarning(const std::string& message) {
    Debug::LogWarning(message);
}

bool CheckErrors(const char* where) {
    bool ok = true;
    // GL can hold several error flags and each call clears one, so read until none is left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        ok = false;
        char buf[96];
        std::snprintf(buf, sizeof buf, "GL error 0x%04x in %s", e, where);
        LogError(buf);
    }
    return ok;
}
}  // namespace Gl
