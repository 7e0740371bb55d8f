#pragma once
// A texture that passes and cameras draw into (a GL framebuffer with a colour texture and an optional
// depth buffer).
//
// Formats: RGBA8 (the device default), RGBA16F and RGBA32F. A format the device cannot render to falls
// back along RGBA16F -> RGBA32F -> RGBA8 (a 32-bit float request tries half float next); Format() tells
// what was used. Addressing is clamped and filtering bilinear unless set otherwise; 32-bit float
// textures sample with point filtering on devices without linear float filtering.
//
//   auto rt = std::make_shared<RenderTexture>(64, 64, 0, RenderTexture::PreferredFloatFormat());
//   rt->SetFilterMode(FilterMode::Point);
//   Graphics::DrawPass(material, *rt);
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

enum class RenderTextureFormat { Default, RGBA8, RGBA16F, RGBA32F };

const char* ToString(RenderTextureFormat format);

class RenderTexture : public Texture {
public:
    // depthBits: 0 (none), 16 or 24. Storage is made on Create() or first use.
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    // Allocates GPU storage (no-op when created). Returns false if no framebuffer could be made.
    bool Create();
    // Frees GPU storage; the object and its settings stay and Create() makes it again.
    void Release();
    bool IsCreated() const { return fbo_ != 0 && Gl::IsContextAlive(generation_); }

    // The format in use after fallback (RGBA8 for Default).
    RenderTextureFormat Format() const { return format_; }
    RenderTextureFormat RequestedFormat() const { return requested_; }
    bool IsFloat() const {
        return format_ == RenderTextureFormat::RGBA16F || format_ == RenderTextureFormat::RGBA32F;
    }
    int DepthBits() const { return depthBits_; }
    // Whether the framebuffer has a depth buffer (asked for, or added for a camera).
    bool HasDepth() const { return depth_ != 0; }
    // Adds a 24-bit depth buffer if there is none: a camera drawing a 3-D scene into a texture made
    // without one still needs depth testing. Returns false if no framebuffer could be made.
    bool EnsureDepthBuffer();

    // The framebuffer object, creating storage if needed; 0 if that failed.
    GLuint Framebuffer();

    // Contents that only the GPU holds survive a rebuilt GL context: SaveKeptContents reads back every
    // render texture marked so (while the old context still works, e.g. when the app goes to the
    // background), and the first Create in a new context writes that last read-back into it.
    void KeepContentsAcrossContextLoss();
    static void SaveKeptContents();
    bool HasSavedContents() const { return !saved_.empty(); }

    // Whether the device can render to the format (checked once per context with a test framebuffer).
    static bool SupportsFormat(RenderTextureFormat format);
    // True when RGBA16F or RGBA32F can be rendered to.
    static bool SupportsFloat();
    // RGBA16F if supported, else RGBA32F, else RGBA8.
    static RenderTextureFormat PreferredFloatFormat();
    // The format a request ends up with on this device.
    static RenderTextureFormat Resolve(RenderTextureFormat requested);
    // Tests: pretend the device can (true) or cannot (false) render to a format; nullopt restores the
    // real answer. Does not affect textures already created.
    static void OverrideFormatSupport(RenderTextureFormat format, std::optional<bool> supported);

    // A pool of temporary render textures. GetTemporary hands out a free one of the same size, depth and
    // format (reset to bilinear, clamped) or makes one; ReleaseTemporary returns it to the pool, where it
    // stays for a few frames.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Frees the pooled textures that are not handed out.
    static void ClearTemporaryPool();
    // Called once a frame: frees the pooled textures not asked for again within kTemporaryIdleFrames
    // frames (a capture's target would otherwise be held for the rest of the run), and the saved
    // contents once a frame was drawn in the context they were read from (it was not lost).
    static void EndFrame();
    static constexpr uint64_t kTemporaryIdleFrames = 3;
    static size_t TemporaryPoolSize();

protected:
    bool Prepare() override;
    bool CanFilterLinear() const override;

private:
    uint64_t TexelCount() const { return static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_); }

    RenderTextureFormat requested_;
    RenderTextureFormat format_;
    int depthBits_;
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    Gl::GpuBytes depthBytes_{Gl::GpuKind::Renderbuffer};
    bool keep_ = false;
    std::vector<Color> saved_;  // the last read-back, rows bottom first
};
