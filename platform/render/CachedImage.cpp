/*
 * Stores painted images in the content cache as flat bytes and rebuilds them on a later request.
 * An entry is a 12-byte header followed by the raw pixels, and IsImage decides whether bytes form
 * such an entry. CachedTexture goes through CachedImage, painting its own texture when the cache
 * has to make the picture.
 */
#include "platform/render/CachedImage.h"

#include <cstring>

#include "platform/core/ContentCache.h"

namespace {
constexpr size_t kHeader = 12;  // width, height, channels

uint32_t Read32(const uint8_t* p) {
    uint32_t v;
    // Copying avoids any alignment demand on p; the value is in the machine's own byte order.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Bytes that hold a whole image of a size Image accepts.
bool IsImage(std::span<const uint8_t> bytes) {
    if (bytes.size() < kHeader) return false;
    const uint32_t w = Read32(bytes.data()), h = Read32(bytes.data() + 4), c = Read32(bytes.data() + 8);
    if (w == 0 || h == 0 || w > Image::MaxSide || h > Image::MaxSide || (c != 3 && c != 4)) return false;
    // Widened to 64 bits so the product cannot wrap. A 2 x 2 image with 4 channels must be exactly
    // 12 + 16 = 28 bytes.
    return static_cast<uint64_t>(w) * h <= static_cast<uint64_t>(Image::MaxPixels) &&
           bytes.size() == kHeader + static_cast<size_t>(w) * h * c;
}
}  // namespace

Image CachedImage(const std::string& name, const std::function<Image()>& make) {
    bool made = false;
    Image image;
    std::vector<uint8_t> bytes = ContentCache::Get(
        name,
        [&] {
            image = make();
            made = true;
            std::vector<uint8_t> out(kHeader + image.Pixels.size());
            const uint32_t header[3] = {static_cast<uint32_t>(image.Width), static_cast<uint32_t>(image.Height),
                                        static_cast<uint32_t>(image.Channels)};
            std::memcpy(out.data(), header, kHeader);
            std::memcpy(out.data() + kHeader, image.Pixels.data(), image.Pixels.size());
            // An empty image is never stored as one: it reads back as a damaged entry and is made again.
            if (!IsImage(out)) out.clear();
            return out;
        },
        IsImage);
    // A freshly made image is returned directly, because its bytes were cleared if IsImage refused
    // them and would have no header to read.
    if (made) return image;
    Image cached(static_cast<int>(Read32(bytes.data())), static_cast<int>(Read32(bytes.data() + 4)),
                 static_cast<int>(Read32(bytes.data() + 8)));
    std::memcpy(cached.Pixels.data(), bytes.data() + kHeader, cached.Pixels.size());
    return cached;
}

std::shared_ptr<Texture2D> CachedTexture(const std::string& name, int width, int height, TextureFormat format,
                                         bool mipChain, const std::function<void(Texture2D&)>& paint) {
    auto texture = std::make_shared<Texture2D>(width, height, format, mipChain);
    Image image = CachedImage(name, [&] {
        paint(*texture);
        return texture->Pixels();
    });
    // After a cache hit paint has not run, so the pixels come from here; an image of another shape
    // is not moved in.
    if (image.Width == width && image.Height == height && image.Channels == texture->Pixels().Channels)
        texture->MutablePixels() = std::move(image);
    texture->Apply();
    return texture;
}
