/*
 * Builds each mipmap level by averaging the one above it and uploads the levels as they are made.
 */
#include "platform/render/MipChain.h"

#include <algorithm>

namespace MipChain {
Image Half(const Image& image) {
    const int w = std::max(1, image.Width / 2), h = std::max(1, image.Height / 2), c = image.Channels;
    Image half(w, h, c);
    for (int y = 0; y < h; ++y) {
        const int y0 = std::min(2 * y, image.Height - 1), y1 = std::min(2 * y + 1, image.Height - 1);
        // The clamps matter once a side is 1: both samples then hit the same texel.
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, image.Width - 1), x1 = std::min(2 * x + 1, image.Width - 1);
            const uint8_t *a = image.Texel(x0, y0), *b = image.Texel(x1, y0), *d = image.Texel(x0, y1),
                          *e = image.Texel(x1, y1);
            uint8_t* out = half.Texel(x, y);
            // Adding 2 rounds to nearest: a sum of 7 gives 9 / 4 = 2, not 1.
            for (int i = 0; i < c; ++i) out[i] = static_cast<uint8_t>((a[i] + b[i] + d[i] + e[i] + 2) / 4);
        }
    }
    return half;
}

void Upload(const Image& image, GLenum internalFormat, GLenum format) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), image.Width, image.Height, 0, format,
                 GL_UNSIGNED_BYTE, image.Pixels.data());
    Image level;
    const Image* above = &image;
    // An 8x2 image gets levels 4x1, 2x1 and 1x1.
    for (int i = 1; above->Width > 1 || above->Height > 1; ++i) {
        level = Half(*above);
        glTexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(internalFormat), level.Width, level.Height, 0, format,
                     GL_UNSIGNED_BYTE, level.Pixels.data());
        // From here on Half() reads level itself, and its result replaces level only after it
        // returns.
        above = &level;
    }
}
}  // namespace MipChain
