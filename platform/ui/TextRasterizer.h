#pragma once
// Turns a text into pixels: rich-text colour tags, line breaking, right-to-left reordering (ICU's
// bidirectional algorithm), shaping (HarfBuzz inside SDL2_ttf: Arabic letters join and read right to
// left) and rasterising into an RGBA image. Results are cached per text, font, size, colour and layout.
//
// Rich text: <color=#RRGGBB>...</color> (also #RRGGBBAA) colours a span; tags nest; anything else that
// looks like a tag is shown as written. A character the font lacks is drawn with the first font of the
// fallback list that has it (FontFallback.h), each stretch shaped with its own face; one that no font
// has is drawn as U+FFFD (or "?").
#include "platform/render/Image.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

class Font;
class Texture2D;

struct TextStyle {
    std::shared_ptr<Font> font;  // none: the default font
    int pixelSize = 32;
    Color color = Color::White();  // the colour of untagged text (alpha is applied when drawing)
    bool richText = true;
    int horizontalAlign = 0;  // 0 left, 1 centre, 2 right: lines inside the block
    float wrapWidth = 0;      // pixels; 0 or less: no wrapping
    float lineSpacing = 1.0f;
};

struct RenderedText;
namespace TextRasterizer {
std::shared_ptr<RenderedText> Render(const std::string& text, const TextStyle& style);
}

struct RenderedText {
    // RGBA, bottom row first; empty for an empty text, and once Texture() has taken it to the GPU.
    Image image;
    int width = 0, height = 0;
    int lineCount = 0;
    int replacedGlyphs = 0;  // characters that no font had, drawn as U+FFFD or "?"
    // The GPU copy, made on first use; the image moves into it.
    std::shared_ptr<Texture2D> Texture();
    // Bytes it holds (its pixels, on the CPU until uploaded, then on the GPU), for the cache's limit.
    uint64_t Bytes() const;

private:
    friend std::shared_ptr<RenderedText> TextRasterizer::Render(const std::string&, const TextStyle&);
    std::string text_;
    TextStyle style_;
    std::shared_ptr<Texture2D> texture_;
};

// One run of a line in visual order (left to right on screen).
struct VisualRun {
    std::u16string text;  // in logical order
    bool rightToLeft = false;
    Color color;
};

namespace TextRasterizer {
std::shared_ptr<RenderedText> Render(const std::string& text, const TextStyle& style);
// Width and height in pixels that Render would produce.
Vec2 Measure(const std::string& text, const TextStyle& style);

// Parts exposed for tests and for the layout of texts.
struct Span {
    std::string text;
    Color color;
};
std::vector<Span> ParseRichText(const std::string& text, Color base);
// The text without its colour tags.
std::string StripTags(const std::string& text);
// The runs of one line (no line breaks) in visual order.
std::vector<VisualRun> VisualRuns(const std::u16string& line, const std::vector<Color>& colors);

// The cache of rendered texts keeps those still shown, and of the others the most recently used up to
// a limit in bytes of pixels.
constexpr uint64_t kDefaultCacheBytes = 2ull << 20;
void ClearCache();
size_t CacheSize();
uint64_t CacheBytes();
void SetCacheLimit(uint64_t bytes);
}  // namespace TextRasterizer
