#pragma once
// An 8-bit image in memory and its PNG/JPEG codecs (through stb). Needs no GL context, so pictures can
// be encoded on a worker thread.
//
// Rows are stored bottom row first, as GL textures and read-backs have them; encoding writes the usual
// top-down file order and decoding turns files back, so a round trip keeps the picture upright.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct Image {
    // The largest picture Decode accepts: 4096 x 4096 pixels in all, 8192 on a side, far above any
    // texture or picture of the game.
    static constexpr int MaxSide = 8192;
    static constexpr long long MaxPixels = 4096LL * 4096;

    int Width = 0;
    int Height = 0;
    int Channels = 0;             // 3 (RGB) or 4 (RGBA)
    std::vector<uint8_t> Pixels;  // Width * Height * Channels bytes, bottom row first

    Image() = default;
    Image(int width, int height, int channels);

    bool Empty() const { return Width <= 0 || Height <= 0; }
    uint8_t* Texel(int x, int y) { return Pixels.data() + (static_cast<size_t>(y) * Width + x) * Channels; }
    const uint8_t* Texel(int x, int y) const {
        return Pixels.data() + (static_cast<size_t>(y) * Width + x) * Channels;
    }

    // Decodes PNG, JPEG (and the other formats stb reads) into RGB or RGBA, keeping alpha only when the
    // file has it. On failure returns nothing and, when given, sets *error to the decoder's reason.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Encoders; an empty result means the image could not be encoded.
    std::vector<uint8_t> EncodePng() const;
    // quality 1..100 (clamped).
    std::vector<uint8_t> EncodeJpg(int quality) const;
};
