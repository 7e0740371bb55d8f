/*
 * Holds a picture as bytes in memory and moves it to the GPU when it is drawn or applied. Edits
 * change the memory copy and set two flags: one asks for an upload, the other records that the
 * regenerating function no longer makes these pixels. Binding reaches Prepare, which restores
 * dropped pixels if the GL storage is gone and uploads when needed. Upload clears the first flag
 * and, for textures that drop their copy, frees the memory; later edits first bring the pixels
 * back through EnsurePixels.
 */
#include "platform/render/Texture2D.h"

#include "platform/core/Files.h"
#include "platform/core/Scene.h"
#include "platform/render/Graphics.h"
#include "platform/render/MipChain.h"
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace {
int ChannelsOf(TextureFormat f) {
    return f == TextureFormat::RGB24 ? 3 : 4;
}

// Drivers keep RGB8 texels in four bytes as well; a mip chain adds its smaller levels.
uint64_t BytesOfStorage(int width, int height, bool mipChain) {
    // A 4x2 chain counts 4x2, 2x1 and 1x1: 32 + 8 + 4 = 44 bytes. The shorter side stays at 1
    // while the longer one keeps halving.
    uint64_t bytes = 0;
    for (int w = width, h = height;; w = std::max(w / 2, 1), h = std::max(h / 2, 1)) {
        bytes += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
        if (!mipChain || (w == 1 && h == 1)) break;
    }
    return bytes;
}

uint8_t ToByte(float v) {
    // Clamping comes first so values outside 0..1 cannot wrap around in the byte; 0.5 becomes
    // 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height),
      format_(format),
      mipChain_(mipChain),
      image_(width, height, ChannelsOf(format)) {}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::FromImage(Image image, bool mipChain) {
    auto format = image.Channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    auto tex = std::make_shared<Texture2D>(0, 0, format, mipChain);
    // Other channel counts have no matching format, so the caller gets a 0x0 texture, not null; it
    // never uploads and its Bind returns false.
    if (image.Channels != 3 && image.Channels != 4) return tex;
    tex->width_ = image.Width;
    tex->height_ = image.Height;
    tex->image_ = std::move(image);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, TextureFormat format, bool mipChain,
                                              std::function<Image()> paint) {
    // Made at 0x0 so no pixel buffer is allocated, then given its real size. Prepare later
    // compares the painted image with that size and format.
    auto tex = std::make_shared<Texture2D>(0, 0, format, mipChain);
    tex->width_ = width;
    tex->height_ = height;
    tex->dropPixels_ = true;
    tex->regenerate_ = std::move(paint);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, TextureFormat format, bool mipChain,
                                              std::function<Color(int x, int y)> colour) {
    // The function is moved into the closure because painting may happen long after this call, and
    // more than once.
    return Painted(width, height, format, mipChain, [width, height, format, colour = std::move(colour)] {
        return PaintImage(width, height, format, colour);
    });
}

Image Texture2D::PaintImage(int width, int height, TextureFormat format,
                            const std::function<Color(int x, int y)>& colour) {
    const int channels = ChannelsOf(format);
    Image image(width, height, channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color c = colour(x, y);
            uint8_t* p = image.Texel(x, y);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            if (channels == 4) p[3] = ToByte(c.a);
        }
    return image;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& file, bool mipChain,
                                           std::string* error) {
    std::string reason;
    std::optional<Image> image;
    if (auto bytes = Files::ReadBytes(file.string()); !bytes)
        reason = "cannot open the file";
    else
        image = Image::Decode(*bytes, &reason);
    if (!image) {
        std::string message = "Texture '" + file.string() + "' could not be loaded: " + reason;
        Gl::LogError(message);
        if (error) *error = message;
        return nullptr;
    }
    auto tex = FromImage(std::move(*image), mipChain);
    tex->Name = file.stem().string();
    return tex;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Coordinates outside the picture read the nearest edge texel, which GetPixelBilinear relies
    // on. The inner max keeps the clamp's upper bound from falling below 0 when the size is 0.
    x = std::clamp(x, 0, std::max(width_ - 1, 0));
    y = std::clamp(y, 0, std::max(height_ - 1, 0));
    if (image_.Empty()) return Color::Clear();
    const uint8_t* p = image_.Texel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, image_.Channels == 4 ? p[3] / 255.0f : 1.0f};
}

void Texture2D::EnsurePixels() {
    if (!image_.Empty() || width_ <= 0 || height_ <= 0) return;
    if (regenerate_) image_ = regenerate_();
    // The picture must match the texture's size and format, since callers index it by those. A
    // regenerated image of another shape is replaced by a blank one.
    if (image_.Width != width_ || image_.Height != height_ || image_.Channels != ChannelsOf(format_))
        image_ = Image(width_, height_, ChannelsOf(format_));
}

Image& Texture2D::MutablePixels() {
    EnsurePixels();
    // The flags are set when the reference is handed out, not when it is written through. Call
    // this again for changes made after an upload, or they go unnoticed.
    dirty_ = edited_ = true;
    return image_;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Writes outside the picture are ignored, whereas GetPixel clamps to the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    EnsurePixels();
    uint8_t* p = image_.Texel(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    if (image_.Channels == 4) p[3] = ToByte(c.a);
    dirty_ = edited_ = true;
}

void Texture2D::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (image_.Empty()) return Color::Clear();
    // Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of texels 1 and 2; u = 0 gives -0.5, where both neighbours clamp to texel 0.
    const float fx = std::clamp(u, 0.0f, 1.0f) * width_ - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * height_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture2D::Apply() {
    Upload();
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, std::string* error) {
    // Decoded into a local first, so a failure leaves size, format and pixels untouched.
    std::optional<Image> image = Image::Decode(bytes, error);
    if (!image) return false;
    format_ = image->Channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    width_ = image->Width;
    height_ = image->Height;
    image_ = std::move(*image);
    dirty_ = edited_ = true;
    if (Gl::IsContextAlive(Gl::ContextGeneration())) Upload();
    return true;
}

void Texture2D::ReadPixels(RectInt src, int destX, int destY) {
    // Clip the source to the target and the destination to this texture.
    RenderTexture* target = Graphics::ActiveRenderTarget();
    const int targetW = target ? target->Width() : Graphics::WindowWidth();
    const int targetH = target ? target->Height() : Graphics::WindowHeight();
    // The third term of each bound is the destination's limit expressed in source coordinates.
    // With src.X = 10, destX = -2 and a texture 8 wide, x runs from 12 to 20 (if source and target
    // reach that far) and dx becomes 0, filling all 8 columns.
    int x0 = std::max({src.X, 0, src.X - destX});
    int y0 = std::max({src.Y, 0, src.Y - destY});
    int x1 = std::min({src.X + src.Width, targetW, src.X + (width_ - destX)});
    int y1 = std::min({src.Y + src.Height, targetH, src.Y + (height_ - destY)});
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    const int dx = destX + (x0 - src.X), dy = destY + (y0 - src.Y);

    // Only part of the picture may be overwritten, so a dropped copy has to be restored before the
    // new texels go in.
    EnsurePixels();
    Graphics::BindReadTarget(target);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const int channels = image_.Channels;
    if (target && target->IsFloat()) {
        // Read as four channels even for RGB24, because GL ES guarantees RGBA with floats for
        // float targets; the copy below leaves out alpha when the image has three channels.
        std::vector<float> rgba(static_cast<size_t>(w) * h * 4);
        glReadPixels(x0, y0, w, h, GL_RGBA, GL_FLOAT, rgba.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float* s = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                uint8_t* d = image_.Texel(dx + x, dy + y);
                for (int c = 0; c < channels; ++c) d[c] = ToByte(s[c]);
            }
    } else {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::copy_n(&rgba[(static_cast<size_t>(y) * w + x) * 4], channels,
                            image_.Texel(dx + x, dy + y));
    }
    Gl::CheckErrors("Texture2D::ReadPixels");
    dirty_ = edited_ = true;
}

void Texture2D::DropPixelsOnUpload(std::function<Image()> regenerate) {
    dropPixels_ = true;
    regenerate_ = std::move(regenerate);
    edited_ = false;  // what it holds now is what `regenerate` makes
    // Already on the GPU and unchanged since: the copy can go now.
    if (id_ != 0 && Gl::IsContextAlive(generation_) && !dirty_) image_ = Image();
}

bool Texture2D::CanReleaseWhenIdle() const {
    // Each condition protects pixels: an edited picture would come back as the old one, a dirty
    // one has changes the GPU lacks, and a copy still in memory means the GPU is not the sole
    // holder.
    return dropPixels_ && regenerate_ && !edited_ && !dirty_ && image_.Empty();
}

bool Texture2D::Prepare() {
    // A name from an earlier context counts as lost. If the memory copy is still there, it is
    // simply uploaded again.
    const bool lost = id_ == 0 || !Gl::IsContextAlive(generation_);
    if (lost && image_.Empty() && dropPixels_ && regenerate_) {
        // Only the GPU held the pixels and the context that held them is gone (or they were never made).
        Image again = regenerate_();
        if (again.Width == width_ && again.Height == height_ && again.Channels == ChannelsOf(format_)) {
            image_ = std::move(again);
            dirty_ = true;
        } else {
            Gl::LogError("Texture '" + Name + "' could not be made again at its size");
        }
    }
    if (lost || dirty_) Upload();
    return id_ != 0;
}

GLint Texture2D::MinFilter(bool linear) const {
    if (!mipChain_) return linear ? GL_LINEAR : GL_NEAREST;
    // Bilinear also blends between two mip levels; Point takes the nearest texel of the nearest
    // level.
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

void Texture2D::Upload() {
    // New pixels (a picture loaded off the frame, a painted icon) show on the next frame drawn.
    if (World* world = World::Current()) world->MarkChanged();
    // Without a context the pixels wait (still marked changed) for the first bind.
    if (width_ <= 0 || height_ <= 0 || !Gl::IsContextAlive(Gl::ContextGeneration())) return;
    CreateName();
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. An RGB24 row 3 texels wide is 9 bytes, and GL's default alignment
    // of 4 would step 12 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgb = format_ == TextureFormat::RGB24;
    if (mipChain_)
        MipChain::Upload(image_, rgb ? GL_RGB8 : GL_RGBA8, rgb ? GL_RGB : GL_RGBA);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, width_, height_, 0, rgb ? GL_RGB : GL_RGBA,
                     GL_UNSIGNED_BYTE, image_.Pixels.data());
    storageBytes_.Set(BytesOfStorage(width_, height_, mipChain_));
    MarkSamplerDirty();
    ApplySamplerIfNeeded();
    // Cleared only after the pixels were handed to GL; the early return above leaves it set so a
    // later bind tries again.
    dirty_ = false;
    if (dropPixels_) image_ = Image();
}
