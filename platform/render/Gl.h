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

// What the facility's GPU objects hold, by kind, for memory budgets (a phone counts them against the
// app). Each object reports its storage through a GpuBytes member; the totals follow.
enum class GpuKind { Texture, RenderTarget, Renderbuffer, Buffer };
constexpr int kGpuKindCount = 4;
const char* ToString(GpuKind kind);
// Bytes held now, of one kind or of all.
uint64_t GpuBytesHeld(GpuKind kind);
uint64_t GpuBytesHeld();

// One GPU object's share of the totals. Set() replaces the object's figure; a figure set in a context
// that has since gone counts as freed (the driver dropped the storage with the context).
class GpuBytes {
public:
    explicit GpuBytes(GpuKind kind) : kind_(kind) {}
    GpuBytes(const GpuBytes&) = delete;
    GpuBytes& operator=(const GpuBytes&) = delete;
    ~GpuBytes() { Set(0); }
    void Set(uint64_t bytes);
    uint64_t Get() const;

private:
    GpuKind kind_;
    uint64_t bytes_ = 0;
    uint64_t generation_ = 0;
};

// Logs an error of the rendering layer (to the platform log; logcat on Android).
void LogError(const std::string& message);
void LogWarning(const std::string& message);
// Logs and clears pending GL errors; returns false if there were any.
bool CheckErrors(const char* where);
}  // namespace Gl
