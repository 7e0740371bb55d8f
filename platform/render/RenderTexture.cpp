/*
 * Manages framebuffer-backed textures whose GL objects are made on demand and made again after the
 * context has changed. Create is the centre: it resolves the requested format against what the
 * device can render to, allocates colour and depth storage, and puts saved pixels back if the
 * previous context was lost. For that, SaveKeptContents has to run while the old context still
 * works. Format support is cached per context, and a shared pool recycles temporary targets.
 * EndFrame ages that pool and drops read-backs that turned out not to be needed.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

namespace {
struct FormatInfo {
    GLenum internal, format, type;
};

FormatInfo InfoOf(RenderTextureFormat f) {
    switch (f) {
        case RenderTextureFormat::RGBA16F:
            return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case RenderTextureFormat::RGBA32F:
            return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
        default:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Depth buffers of 24 bits take four bytes a texel.
uint64_t BytesPerTexel(RenderTextureFormat f) {
    switch (f) {
        case RenderTextureFormat::RGBA16F:
            return 8;
        case RenderTextureFormat::RGBA32F:
            return 16;
        default:
            return 4;
    }
}

// Default shares the slot of RGBA8, so both get the same support answer and slot 0 of the
// four-element arrays stays unused. A new enum value needs those arrays enlarged.
int Index(RenderTextureFormat f) {
    return f == RenderTextureFormat::Default ? static_cast<int>(RenderTextureFormat::RGBA8)
                                             : static_cast<int>(f);
}

// What is known about the device. An empty optional means "not asked yet" for measured and
// floatLinear, and "no override" for overridden. The starting generation is a value no real
// context is expected to have, so the first TheCaps call takes the current one.
struct Caps {
    uint64_t generation = ~0ull;
    std::array<std::optional<bool>, 4> measured;
    std::array<std::optional<bool>, 4> overridden;
    std::optional<bool> floatLinear;
};
Caps& TheCaps() {
    static Caps caps;
    if (caps.generation != Gl::ContextGeneration()) {
        // A new context may have other abilities, so measured answers are dropped. Overrides stay,
        // as they do not come from the context.
        caps.generation = Gl::ContextGeneration();
        caps.measured = {};
        caps.floatLinear.reset();
    }
    return caps;
}

// Makes a tiny framebuffer with the format and reports whether it is complete.
bool ProbeFormat(RenderTextureFormat f) {
    // Float formats need their extension before a probe is worth making; half float is accepted
    // through either of two, 32-bit float through only one.
    if (f == RenderTextureFormat::RGBA16F && !(Gl::HasExtension("GL_EXT_color_buffer_half_float") ||
                                               Gl::HasExtension("GL_EXT_color_buffer_float")))
        return false;
    if (f == RenderTextureFormat::RGBA32F && !Gl::HasExtension("GL_EXT_color_buffer_float")) return false;
    const FormatInfo info = InfoOf(f);
    // The probe can run in the middle of other drawing, because SupportsFormat is lazy, so both
    // bindings it changes are put back afterwards.
    GLint prevFbo = 0, prevTex = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTex);
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, info.internal, 4, 4, 0, info.format, info.type, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(prevTex));
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &tex);
    // Empties the GL error queue, so that errors from a refused format do not surface in a later,
    // unrelated check.
    while (glGetError() != GL_NO_ERROR) {
    }
    return ok;
}

// Holds only textures that are not handed out; one in use belongs to its caller alone and is
// unknown here until released. The frame counter advances in EndFrame and dates each release.
struct Pool {
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        uint64_t releasedFrame = 0;
    };
    std::vector<Entry> free;
    uint64_t frame = 0;
};
Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

const char* ToString(RenderTextureFormat f) {
    switch (f) {
        case RenderTextureFormat::Default:
            return "Default";
        case RenderTextureFormat::RGBA8:
            return "RGBA8";
        case RenderTextureFormat::RGBA16F:
            return "RGBA16F";
        case RenderTextureFormat::RGBA32F:
            return "RGBA32F";
    }
    return "?";
}

bool RenderTexture::SupportsFormat(RenderTextureFormat f) {
    Caps& caps = TheCaps();
    const int i = Index(f);
    // An override wins before any probing, so an overridden format needs no GL call here.
    if (caps.overridden[i]) return *caps.overridden[i];
    if (!caps.measured[i]) caps.measured[i] = ProbeFormat(static_cast<RenderTextureFormat>(i));
    return *caps.measured[i];
}

bool RenderTexture::SupportsFloat() {
    return SupportsFormat(RenderTextureFormat::RGBA16F) || SupportsFormat(RenderTextureFormat::RGBA32F);
}

RenderTextureFormat RenderTexture::PreferredFloatFormat() {
    return Resolve(RenderTextureFormat::RGBA16F);
}

RenderTextureFormat RenderTexture::Resolve(RenderTextureFormat requested) {
    using F = RenderTextureFormat;
    if (requested == F::Default) return F::RGBA8;
    if (SupportsFormat(requested)) return requested;
    if (requested == F::RGBA16F && SupportsFormat(F::RGBA32F)) return F::RGBA32F;
    if (requested == F::RGBA32F && SupportsFormat(F::RGBA16F)) return F::RGBA16F;
    // The last resort is returned without asking whether it is supported; if it is not, Create
    // finds out from the framebuffer status.
    return F::RGBA8;
}

void RenderTexture::OverrideFormatSupport(RenderTextureFormat f, std::optional<bool> supported) {
    TheCaps().overridden[Index(f)] = supported;
}

// Makes no GL objects. The format set here is provisional: Create replaces it with the resolved
// one, so Format() may change on first use.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height, Gl::GpuKind::RenderTarget),
      requested_(format),
      format_(format == RenderTextureFormat::Default ? RenderTextureFormat::RGBA8 : format),
      depthBits_(depthBits) {}

namespace {
// The render textures whose contents are read back before the context may go, and the context of the
// last read-back (0: none held).
// Never destroyed, like the texture list: a target held by a static takes itself off it at exit.
std::vector<RenderTexture*>& Kept() {
    static auto* kept = new std::vector<RenderTexture*>();
    return *kept;
}
uint64_t savedInContext = 0;
}  // namespace

RenderTexture::~RenderTexture() {
    if (keep_) std::erase(Kept(), this);
    Release();
}

void RenderTexture::KeepContentsAcrossContextLoss() {
    // The flag keeps a second call from listing the texture twice; the destructor relies on it too
    // when it takes the texture off the list.
    if (!keep_) Kept().push_back(this);
    keep_ = true;
}

void RenderTexture::SaveKeptContents() {
    for (RenderTexture* rt : Kept())
        if (rt->IsCreated()) rt->saved_ = Graphics::ReadColors(*rt);
    // Noted even if nothing was read back. EndFrame compares it with the current context to tell
    // whether the copies are still needed.
    savedInContext = Gl::ContextGeneration();
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    // Made before, in a context that has gone since (rather than released on purpose in this one).
    const bool contextLost = generation_ != 0 && generation_ != Gl::ContextGeneration();
    // Forgets ids left from an earlier context or a partial setup; Release deletes the GL objects
    // only if their context is still alive.
    Release();
    if (width_ <= 0 || height_ <= 0 || !Gl::IsContextAlive(Gl::ContextGeneration())) return false;
    const RenderTextureFormat resolved = Resolve(requested_);
    // One warning per requested format for the whole run, however many textures ask for it.
    static std::array<bool, 4> warned{};
    if (requested_ != RenderTextureFormat::Default && resolved != requested_ && !warned[Index(requested_)]) {
        warned[Index(requested_)] = true;
        Gl::LogWarning(std::string("Render texture format ") + ToString(requested_) +
                       " is not supported here; using " + ToString(resolved));
    }
    format_ = resolved;
    const FormatInfo info = InfoOf(format_);

    GLint prevFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
    CreateName();
    glBindTexture(GL_TEXTURE_2D, id_);
    // A texture made again after its context went away starts from what was saved of it.
    const bool restore = keep_ && contextLost && saved_.size() == TexelCount();
    std::vector<uint8_t> bytes;
    // The read-back holds floats, so an RGBA8 texture needs them turned into bytes: 0.5 becomes
    // 127.5 and rounds to 128, and 1.2 is clamped to 255.
    if (restore && format_ == RenderTextureFormat::RGBA8) {
        bytes.resize(saved_.size() * 4);
        for (size_t i = 0; i < saved_.size(); ++i) {
            const float v[4] = {saved_[i].r, saved_[i].g, saved_[i].b, saved_[i].a};
            for (size_t c = 0; c < 4; ++c)
                bytes[i * 4 + c] = static_cast<uint8_t>(std::lround(std::clamp(v[c], 0.0f, 1.0f) * 255.0f));
        }
    }
    // Without a restore the pointer is null and the contents start undefined. For float formats
    // bytes stays empty and the saved colours are uploaded directly, which relies on Color being
    // four packed floats in r, g, b, a order. That is also why the type below becomes GL_FLOAT,
    // even for half-float storage.
    const void* initial = !restore ? nullptr : bytes.empty() ? static_cast<const void*>(saved_.data()) : bytes.data();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, info.internal, width_, height_, 0, info.format,
                 restore && format_ != RenderTextureFormat::RGBA8 ? GL_FLOAT : info.type, initial);
    // Feeds the memory count: 64 x 64 texels of RGBA16F make 4096 * 8 = 32768 bytes.
    storageBytes_.Set(TexelCount() * BytesPerTexel(format_));
    // The copy is good for one restore; a later rebuild needs a new read-back.
    if (restore) saved_.clear();
    ApplySamplerIfNeeded();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    if (depthBits_ > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits_ > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              width_, height_);
        depthBytes_.Set(TexelCount() * (depthBits_ > 16 ? 4 : 2));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Put back before the status is judged, so the failure path leaves the caller's framebuffer
    // bound as well.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Gl::LogError("Render texture " + std::to_string(width_) + "x" + std::to_string(height_) + " " +
                     ToString(format_) + " is incomplete (status " + std::to_string(status) + ")");
        // Removes the half-made objects, so IsCreated stays false and the next use tries again.
        Release();
        return false;
    }
    Gl::CheckErrors("RenderTexture::Create");
    return true;
}

// GL objects are deleted only while their own context lives, because in another one the same ids
// could belong to something else. An active target is unbound first. The ids and byte counts are
// reset in either case, while saved_ is left alone so that Create can still restore from it.
void RenderTexture::Release() {
    if (Gl::IsContextAlive(generation_)) {
        if (Graphics::ActiveRenderTarget() == this) Graphics::SetRenderTarget(nullptr);
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
    }
    fbo_ = depth_ = 0;
    depthBytes_.Set(0);
    DeleteName();
}

// Leaves depthBits_ as it was asked for. The pool therefore still matches the texture by its
// original request, and a texture made with 0 bits has no depth buffer after being recreated until
// this is called again.
bool RenderTexture::EnsureDepthBuffer() {
    if (!Create()) return false;
    if (depth_) return true;
    GLint prevFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    depthBytes_.Set(TexelCount() * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
    return Gl::CheckErrors("RenderTexture::EnsureDepthBuffer");
}

GLuint RenderTexture::Framebuffer() {
    return Create() ? fbo_ : 0;
}

bool RenderTexture::Prepare() {
    return Create();
}

bool RenderTexture::CanFilterLinear() const {
    // Goes by the format in use, not the requested one: a half-float request that fell back to
    // 32-bit float is also subject to the extension check.
    if (format_ != RenderTextureFormat::RGBA32F) return true;
    Caps& caps = TheCaps();
    if (!caps.floatLinear) caps.floatLinear = Gl::HasExtension("GL_OES_texture_float_linear");
    return *caps.floatLinear;
}

// Matches on the requested format, so a texture that fell back is found again by the same request.
// A reused texture still holds what was last drawn into it; callers that need a clean start must
// clear it.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    auto& free = ThePool().free;
    for (auto it = free.begin(); it != free.end(); ++it) {
        RenderTexture& rt = *it->texture;
        if (rt.width_ == width && rt.height_ == height && rt.depthBits_ == depthBits &&
            rt.requested_ == format) {
            // Takes its own reference before the erase, which destroys the pool's entry and makes
            // rt unusable through it.
            std::shared_ptr<RenderTexture> found = it->texture;
            free.erase(it);
            found->SetFilterMode(FilterMode::Bilinear);
            found->SetWrapMode(WrapMode::Clamp);
            return found;
        }
    }
    auto rt = std::make_shared<RenderTexture>(width, height, depthBits, format);
    rt->Name = "Temporary";
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    Pool& pool = ThePool();
    // Releasing twice must not add a second entry, or two later callers could be handed the same
    // texture. The pool does not check for other holders, so the caller must stop using the
    // texture after this.
    if (std::none_of(pool.free.begin(), pool.free.end(), [&](const Pool::Entry& e) { return e.texture == texture; }))
        pool.free.push_back({texture, pool.frame});
}

void RenderTexture::ClearTemporaryPool() {
    ThePool().free.clear();
}

void RenderTexture::EndFrame() {
    // A frame drawn in the context the read-backs were taken in: it outlived the background, and the
    // copies would be out of date from this frame on anyway.
    if (savedInContext != 0 && savedInContext == Gl::ContextGeneration()) {
        for (RenderTexture* rt : Kept()) rt->saved_ = {};
        savedInContext = 0;
    }
    Pool& pool = ThePool();
    // Counted up before the comparison: a texture released in frame 10 has an age of 1 at the next
    // EndFrame, survives ages up to 3 and leaves the pool when the counter reaches 14.
    ++pool.frame;
    std::erase_if(pool.free,
                  [&](const Pool::Entry& e) { return pool.frame - e.releasedFrame > kTemporaryIdleFrames; });
}

size_t RenderTexture::TemporaryPoolSize() {
    return ThePool().free.size();
}
