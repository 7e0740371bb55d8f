/*
 * Converts between compressed picture files and raw 8-bit pixels in memory through stb. Decoding
 * checks the header against the size limits before it unpacks any pixels, then flips the rows to
 * bottom first. Encoding flips a copy back and collects the encoder's output in a byte vector, so
 * the image itself is not changed.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>

// The one translation unit of the program that holds stb's implementation.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {
// Swaps rows from the outside in, using one spare row. With height 5, rows 0 and 4 and rows 1 and
// 3 change places, and row 2 stays.
void FlipRows(uint8_t* pixels, int width, int height, int channels) {
    const size_t stride = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels + stride * y;
        uint8_t* b = pixels + stride * (height - 1 - y);
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// Output callback for stb's writers. They may deliver a file in several pieces, so each piece is
// appended; context is the vector passed alongside the callback.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb writes top row first; our rows are bottom first.
std::vector<uint8_t> TopDown(const Image& image) {
    std::vector<uint8_t> copy = image.Pixels;
    FlipRows(copy.data(), image.Width, image.Height, image.Channels);
    return copy;
}
}  // namespace

// Negative sizes count as zero for the allocation but stay in Width and Height, where Empty()
// detects them. The pixels start as zero.
Image::Image(int width, int height, int channels)
    : Width(width),
      Height(height),
      Channels(channels),
      Pixels(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * channels, 0) {}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no data";
        return std::nullopt;
    }
    // Reads just the header. The side and area limits both apply: 8192x2048 is exactly 16777216
    // pixels and passes, while 5000x4000 has allowed sides but too many pixels.
    int w = 0, h = 0, fileChannels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &fileChannels)) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
        return std::nullopt;
    }
    // The header alone can claim a size that takes gigabytes and minutes to decode.
    if (w > MaxSide || h > MaxSide || static_cast<long long>(w) * h > MaxPixels) {
        if (error)
            *error = "its header claims " + std::to_string(w) + "x" + std::to_string(h) +
                     " pixels, more than the game decodes";
        return std::nullopt;
    }
    // Grey files (1 channel) expand to RGB, and grey with alpha (2) to RGBA, so the rest of the
    // code meets 3 or 4 channels.
    const int want = (fileChannels == 2 || fileChannels == 4) ? 4 : 3;
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, nullptr, want);
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "corrupt image";
        return std::nullopt;
    }
    Image image;
    image.Width = w;
    image.Height = h;
    image.Channels = want;
    // The pixels are copied into the vector because stb owns its buffer, which has to be released
    // with stbi_image_free.
    image.Pixels.assign(data, data + static_cast<size_t>(w) * h * want);
    stbi_image_free(data);
    FlipRows(image.Pixels.data(), w, h, want);
    return image;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    if (Empty() || (Channels != 3 && Channels != 4)) return out;
    std::vector<uint8_t> rows = TopDown(*this);
    // The last argument is the row stride in bytes; rows are tightly packed. A failed write may
    // already have appended some output, so it is cleared to keep empty as the sign of failure.
    if (!stbi_write_png_to_func(AppendBytes, &out, Width, Height, Channels, rows.data(), Width * Channels))
        out.clear();
    return out;
}

// JPEG has no alpha, so the fourth channel of an RGBA image is not stored. A quality of 0 is
// raised to 1, and 150 is lowered to 100.
std::vector<uint8_t> Image::EncodeJpg(int quality) const {
    std::vector<uint8_t> out;
    if (Empty() || (Channels != 3 && Channels != 4)) return out;
    std::vector<uint8_t> rows = TopDown(*this);
    if (!stbi_write_jpg_to_func(AppendBytes, &out, Width, Height, Channels, rows.data(),
                                std::clamp(quality, 1, 100)))
        out.clear();
    return out;
}
