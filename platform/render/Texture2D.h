#pragma once
// A 2-D texture with a CPU copy of its pixels: made from pixels, decoded from PNG/JPEG bytes, read
// back from a render target, and encoded to PNG/JPEG.
//
// Pixel (0, 0) is the bottom-left texel. Changes to the CPU copy reach the GPU with Apply(); a texture
// that was never applied is uploaded when it is first bound. A texture whose pixels nothing reads back
// can drop its CPU copy once uploaded (DropPixelsOnUpload) and make them again when a new GL context
// needs them.
#include "platform/render/Image.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class TextureFormat { RGB24, RGBA32 };

// A rectangle of whole pixels, origin bottom-left.
struct RectInt {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    ~Texture2D() override;

    // From an image (3 channels -> RGB24, 4 -> RGBA32).
    static std::shared_ptr<Texture2D> FromImage(Image image, bool mipChain = false);
    // A texture whose pixels `paint` makes when it is first drawn (and again after the GL context is
    // rebuilt), kept on the GPU only: a picture drawn in code that may never be shown costs nothing.
    static std::shared_ptr<Texture2D> Painted(int width, int height, TextureFormat format, bool mipChain,
                                              std::function<Image()> paint);
    // The same with each texel's colour(x, y), rounded to 8 bits as SetPixel does.
    static std::shared_ptr<Texture2D> Painted(int width, int height, TextureFormat format, bool mipChain,
                                              std::function<Color(int x, int y)> colour);
    // The image such a texture gets from colour(x, y).
    static Image PaintImage(int width, int height, TextureFormat format,
                            const std::function<Color(int x, int y)>& colour);
    // Decodes an image file; on failure logs an error naming the file and returns nothing.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file, bool mipChain = false,
                                           std::string* error = nullptr);

    TextureFormat Format() const { return format_; }
    bool HasMipmaps() const { return mipChain_; }

    // The CPU copy (rows bottom first, 3 or 4 bytes per texel).
    const Image& Pixels() const { return image_; }
    // The CPU copy to change (made again first when it was dropped).
    Image& MutablePixels();

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Fills every texel.
    void Fill(const Color& color);
    // Bilinear sample at texture coordinates (clamped), from the CPU copy.
    Color GetPixelBilinear(float u, float v) const;

    // Uploads the CPU copy now.
    void Apply();

    // From the next upload on, the CPU copy is freed once it is on the GPU (Pixels() is then empty and
    // GetPixel answers clear). `regenerate` makes the same pixels again when the texture must be
    // uploaded anew (a rebuilt GL context); without it such a texture stays empty.
    void DropPixelsOnUpload(std::function<Image()> regenerate);
    bool KeepsPixels() const { return !dropPixels_; }

    // Replaces size, format and pixels with the decoded bytes and uploads them when a context exists.
    // On failure the texture is left as it was and false is returned.
    bool LoadImage(std::span<const uint8_t> bytes, std::string* error = nullptr);

    // Copies the rectangle `source` of the active render target (Graphics::ActiveRenderTarget, or the
    // window) into the CPU copy at (destX, destY); call Apply() to upload. Float targets are clamped to
    // 0..1 and rounded to 8 bits. Parts outside either rectangle are skipped.
    void ReadPixels(RectInt source, int destX, int destY);

    std::vector<uint8_t> EncodeToPNG() const { return image_.EncodePng(); }
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const { return image_.EncodeJpg(quality); }

protected:
    bool Prepare() override;
    bool CanReleaseWhenIdle() const override;
    GLint MinFilter(bool linear) const override;

private:
    void Upload();
    // Makes the CPU copy again when it was dropped: regenerated, else blank.
    void EnsurePixels();

    TextureFormat format_;
    bool mipChain_;
    Image image_;
    bool dirty_ = true;
    bool dropPixels_ = false;
    std::function<Image()> regenerate_;
    // Changed since `regenerate_` was given: the pixels it makes are no longer these.
    bool edited_ = false;
};
