#pragma once
// Base of the GPU textures: a GL texture name, its size and how it is sampled.
//
// GL work is deferred: a texture may be made before any context exists and gets its storage and
// sampler settings when it is first bound (or, for render textures, created).
#include "platform/render/Gl.h"

#include <cstdint>
#include <string>
#include <vector>

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    std::string Name;

    int Width() const { return width_; }
    int Height() const { return height_; }

    FilterMode GetFilterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);
    WrapMode GetWrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode mode);

    // Binds the texture to a texture unit for sampling, creating or uploading it first if needed.
    // Returns false when the texture has no storage (e.g. a released render texture).
    bool Bind(int unit);
    // The GL name, 0 while there is no storage.
    GLuint Id() const { return id_; }
    // Bytes its storage holds on the GPU now.
    uint64_t StorageBytes() const { return storageBytes_.Get(); }

    // Every texture alive with its storage's bytes, for finding where GPU memory goes.
    struct Held {
        std::string name;
        uint64_t bytes = 0;
    };
    static std::vector<Held> Inventory();

    // Ends a drawn frame: textures that can paint themselves again and have not been bound for
    // kIdleFrames frames give their GPU storage back (a screen closed for a while holds none); the next
    // bind paints and uploads them again.
    static constexpr uint64_t kIdleFrames = 600;
    static void EndFrame();

protected:
    Texture(int width, int height, Gl::GpuKind kind = Gl::GpuKind::Texture);
    // Creates or refreshes GPU storage; called by Bind.
    virtual bool Prepare() = 0;
    // Whether its storage may go while it is not drawn: true only where the pixels can be made again.
    virtual bool CanReleaseWhenIdle() const { return false; }
    // Whether bilinear filtering works for the storage format (32-bit float may need an extension).
    virtual bool CanFilterLinear() const { return true; }
    // Minification filter for the given filtering; textures with mipmaps choose a mipmapped one.
    virtual GLint MinFilter(bool linear) const { return linear ? GL_LINEAR : GL_NEAREST; }
    void MarkSamplerDirty() { samplerDirty_ = true; }

    // Generates the GL name (in the current context) and marks sampler settings for (re)application.
    void CreateName();
    void DeleteName();
    void ApplySamplerIfNeeded();

    GLuint id_ = 0;
    uint64_t generation_ = 0;
    int width_ = 0;
    int height_ = 0;
    // The bytes of the texture's storage (all mip levels), set when it is allocated.
    Gl::GpuBytes storageBytes_;

private:
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    bool samplerDirty_ = true;
    uint64_t lastBoundFrame_ = 0;
};
