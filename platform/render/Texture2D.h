#pragma once
// A 2-D texture with a CPU copy of its pixels: made from pixels, decoded from PNG/JPEG bytes, read
// back from a render target, and encoded to PNG/JPEG.
//
// Pixel (0, 0) is the bottom-left texel. Changes to the CPU copy reach the GPU with Apply(); a texture
// that was never applied is uploaded when it is first bound.
#include "platform/render/Image.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <filesystem>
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
    // Decodes an image file; on failure logs an error naming the file and returns nothing.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file, bool mipChain = false,
                                           std::string* error = nullptr);

    TextureFormat Format() const { return format_; }
    bool HasMipmaps() const { return mipChain_; }

    // The CPU copy (rows bottom first, 3 or 4 bytes per texel).
    const Image& Pixels() const { return image_; }
    Image& MutablePixels() {
        dirty_ = true;
        return image_;
    }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Fills every texel.
    void Fill(const Color& color);
    // Bilinear sample at texture coordinates (clamped), from the CPU copy.
    Color GetPixelBilinear(float u, float v) const;

    // Uploads the CPU copy now.
    void Apply();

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
    GLint MinFilter(bool linear) const override;

private:
    void Upload();

    TextureFormat format_;
    bool mipChain_;
    Image image_;
    bool dirty_ = true;
};
