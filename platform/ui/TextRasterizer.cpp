/*
 * Turns a string into measured lines and, when asked, into an RGBA image. Measuring and drawing
 * share one layout path, so their sizes agree: colour tags become spans, spans become UTF-16 with
 * a colour per unit, paragraphs are wrapped, and each line is put in visual order and cut into
 * pieces of one colour, direction and font face. Drawing copies those pieces into an image that
 * later moves into a texture. Finished texts and measured sizes are kept in separate static maps
 * without a lock, so calls must come from one thread.
 */
#include "platform/ui/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontFallback.h"

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, size_t at, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (at + i >= s.size()) return false;
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != prefix[i]) return false;
    }
    return true;
}

// Takes #RRGGBB or #RRGGBBAA, with or without quotes, and leaves `out` alone on failure.
bool ParseHexColor(std::string v, Color& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1);
    if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v.pop_back();
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    unsigned value = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(v[i])));
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        value = value * 16 + static_cast<unsigned>(d);
    }
    // Eight digits carry alpha in the lowest byte: #FF800080 gives colour FF8000 and alpha
    // 128/255, about 0.5.
    if (v.size() == 7)
        out = Color::FromHex(value);
    else
        out = Color::FromHex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
    return true;
}

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    // The UnicodeString only borrows the buffer; false says that the buffer need not end in a
    // zero.
    icu::UnicodeString(false, reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(s.size()))
        .toUTF8String(out);
    return out;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == 0x00A0 || c == 0x3000;
}

// A text as UTF-16 with one colour per code unit, characters no font of the fallback list has already
// replaced.
struct Styled {
    std::u16string text;
    std::vector<Color> colors;
    int replaced = 0;  // characters drawn as U+FFFD or "?"
};

// Cleans up the characters and swaps those without a glyph before any measuring, so later steps
// see just what will be drawn. Carriage returns and other control characters vanish, a tab becomes
// a space and a newline stays as the paragraph mark.
Styled Prepare(const std::string& text, const TextStyle& style, const FontFallback::Faces& faces) {
    TTF_Font* probe = faces.primary();
    std::vector<TextRasterizer::Span> spans = style.richText
                                                  ? TextRasterizer::ParseRichText(text, style.color)
                                                  : std::vector<TextRasterizer::Span>{{text, style.color}};
    bool hasReplacement = probe && TTF_GlyphIsProvided32(probe, 0xFFFD);
    Styled out;
    for (auto& span : spans) {
        const auto* s = reinterpret_cast<const uint8_t*>(span.text.data());
        int32_t i = 0, n = static_cast<int32_t>(span.text.size());
        while (i < n) {
            UChar32 cp;
            U8_NEXT(s, i, n, cp);
            if (cp < 0) cp = 0xFFFD;  // broken UTF-8
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            if (cp < 0x20 && cp != '\n') continue;
            // Spaces, zero-width characters and direction marks show nothing, so a font without
            // them is not a reason to draw a replacement.
            bool invisible = cp == ' ' || cp == '\n' || (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF;
            // With no font at all nothing is replaced, since every visible character becomes a box
            // anyway.
            if (probe && !invisible && !faces.FaceFor(static_cast<uint32_t>(cp))) {
                cp = hasReplacement ? 0xFFFD : '?';
                ++out.replaced;
            }
            char16_t units[2];
            int len = 0;
            if (cp < 0x10000) {
                units[len++] = static_cast<char16_t>(cp);
            } else {
                units[len++] = static_cast<char16_t>(U16_LEAD(cp));
                units[len++] = static_cast<char16_t>(U16_TRAIL(cp));
            }
            // Both halves of a surrogate pair get the colour, which keeps text and colours the
            // same length. Later code uses one index for both.
            for (int k = 0; k < len; ++k) {
                out.text.push_back(units[k]);
                out.colors.push_back(span.color);
            }
        }
    }
    return out;
}

// The script of the first letter that has one ("Latn" when none has).
std::string ScriptOf(const std::u16string& s) {
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    for (size_t i = 0; i < s.size();) {
        UChar32 cp;
        U16_NEXT(s.data(), i, s.size(), cp);
        hb_script_t sc = hb_unicode_script(uf, static_cast<hb_codepoint_t>(cp));
        // Digits, spaces and punctuation belong to no single script and are passed over, so a line
        // that starts with a number is still shaped by its first letter.
        if (sc != HB_SCRIPT_COMMON && sc != HB_SCRIPT_INHERITED && sc != HB_SCRIPT_UNKNOWN) {
            // The tag is written as four characters without a terminator; the fifth byte supplies
            // it.
            char tag[5] = {0};
            hb_tag_to_string(hb_script_to_iso15924_tag(sc), tag);
            return tag;
        }
    }
    return "Latn";
}

// The smallest unit that is measured and drawn: one colour, one direction, one face. A null face
// stands for replacement boxes.
struct Piece {
    VisualRun run;
    std::string utf8;
    int width = 0;
    TTF_Font* face = nullptr;  // the face of the fallback list that draws this piece
};

// Pieces are stored left to right as they appear on screen, and the width is their sum.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// All sizes are in pixels. lineSkip is the distance from the top of one line to the top of the
// next, fontHeight the full height of one line. The font pointers are borrowed and not closed
// here.
struct Layout {
    std::vector<Line> lines;
    int width = 0, height = 0, lineSkip = 0, fontHeight = 0;
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    int replaced = 0;
    // How far the tallest fallback face reaches above the text font's ascent: the baseline moves down by
    // it, and each face's glyphs sit on that baseline.
    int extraAbove = 0;
};

// Width of a replacement box per character when there is no font.
int BoxAdvance(char16_t c, int px) {
    // Whole-number arithmetic: at 20 pixels a space is 6 wide and any other unit 13.
    return IsSpace(c) ? px * 3 / 10 : px * 65 / 100;
}

// Direction and script are settings of the shared font, not of the text. They must be set before
// each measuring and again before each drawing, because another piece may have used the font in
// between.
void Shape(TTF_Font* font, const Piece& p) {
    if (!font) return;
    TTF_SetFontDirection(font, p.run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptOf(p.run.text).c_str());
}

// A visual run cut where its face changes, each piece shaped with its own face; in a right-to-left run
// the pieces go right to left too.
std::vector<Piece> FacePieces(VisualRun run, const FontFallback::Faces& faces) {
    std::vector<Piece> out;
    if (!faces.primary()) {
        out.push_back({std::move(run), {}, 0, nullptr});
        return out;
    }
    for (const FontFallback::FaceRun& f : faces.Split(run.text))
        out.push_back({{run.text.substr(f.start, f.length), run.rightToLeft, run.color}, {}, 0, f.face});
    // The face runs come in reading order while pieces are placed from the left, so a
    // right-to-left run needs them reversed.
    if (run.rightToLeft) std::reverse(out.begin(), out.end());
    return out;
}

Line MakeLine(const std::u16string& text, const std::vector<Color>& colors, const FontFallback::Faces& faces,
              int px) {
    Line line;
    for (VisualRun& r : TextRasterizer::VisualRuns(text, colors)) {
        for (Piece& p : FacePieces(std::move(r), faces)) {
            p.utf8 = ToUtf8(p.run.text);
            if (p.face) {
                Shape(p.face, p);
                int w = 0, h = 0;
                // A piece that can't be measured keeps width 0 and takes no room in the line.
                if (TTF_SizeUTF8(p.face, p.utf8.c_str(), &w, &h) == 0) p.width = w;
            } else {
                for (char16_t c : p.run.text) p.width += BoxAdvance(c, px);
            }
            line.width += p.width;
            line.pieces.push_back(std::move(p));
        }
    }
    return line;
}

// Logical range [a, b) without trailing spaces.
Line RangeLine(const Styled& st, size_t a, size_t b, const FontFallback::Faces& font, int px) {
    while (b > a && IsSpace(st.text[b - 1])) --b;
    return MakeLine(st.text.substr(a, b - a),
                    std::vector<Color>(st.colors.begin() + static_cast<long>(a),
                                       st.colors.begin() + static_cast<long>(b)),
                    font, px);
}

// Appends the lines of the paragraph [a, b), filling each with as many words as fit. An empty
// paragraph still yields one empty line, which keeps blank lines in the text.
void WrapParagraph(const Styled& st, size_t a, size_t b, const TextStyle& style, const FontFallback::Faces& font,
                   std::vector<Line>& out) {
    int px = style.pixelSize;
    Line whole = RangeLine(st, a, b, font, px);
    // A paragraph that fits, or has no wrap width, needs no search for break positions.
    if (style.wrapWidth <= 0 || whole.width <= style.wrapWidth) {
        out.push_back(std::move(whole));
        return;
    }
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), err));
    if (U_FAILURE(err) || !it) {
        out.push_back(std::move(whole));
        return;
    }
    // The iterator reads the paragraph in place, so `st` must outlive it. Its positions count from
    // the paragraph's start, which is why `a` is added to them below.
    icu::UnicodeString para(false, reinterpret_cast<const UChar*>(st.text.data() + a),
                            static_cast<int32_t>(b - a));
    it->setText(para);
    std::vector<size_t> breaks;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
        breaks.push_back(a + static_cast<size_t>(p));
    size_t start = a;
    size_t i = 0;
    while (start < b) {
        // Zero can mean "none yet" because a usable break lies after `start` and so is at least 1.
        size_t best = 0;
        Line bestLine;
        for (; i < breaks.size(); ++i) {
            if (breaks[i] <= start) continue;
            // Each candidate is laid out again from the line's start, as direction and shaping
            // depend on the whole range and widths of words can't just be added.
            Line candidate = RangeLine(st, start, breaks[i], font, px);
            // With a wrap width of 100 and candidates of 40, 90 and 130, the line ends at 90. `i`
            // stays on the third break, which is tried again from the new start.
            if (candidate.width <= style.wrapWidth || best == 0) {
                best = breaks[i];
                bestLine = std::move(candidate);
                if (bestLine.width > style.wrapWidth) {
                    ++i;
                    break;  // one word wider than the line: it stands alone
                }
            } else {
                break;
            }
        }
        // With no break left the rest becomes one line, so the loop ends.
        if (best == 0) {
            best = b;
            bestLine = RangeLine(st, start, b, font, px);
        }
        out.push_back(std::move(bestLine));
        // Breaks fall after spaces, so the next line starts with a word, while RangeLine has
        // trimmed the spaces from the end of this one.
        start = best;
    }
}

// The one source of sizes for Measure and Rasterize. The order matters: glyph replacement precedes
// wrapping, and the line metrics need the faces that the finished lines use.
Layout MakeLayout(const std::string& text, const TextStyle& style) {
    Layout l;
    l.pixelSize = std::clamp(style.pixelSize, 1, 512);
    std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
    FontFallback::Faces faces(font, l.pixelSize);
    l.font = faces.primary();
    TextStyle st = style;
    st.pixelSize = l.pixelSize;
    Styled s = Prepare(text, st, faces);
    l.replaced = s.replaced;
    // Beyond this point there is at least one line, which the height below relies on when it
    // subtracts one from the count.
    if (s.text.empty()) return l;
    size_t start = 0;
    // The index runs one past the end to close the last paragraph. "a\n" therefore gives two
    // lines, the second empty.
    for (size_t i = 0; i <= s.text.size(); ++i) {
        if (i == s.text.size() || s.text[i] == u'\n') {
            WrapParagraph(s, start, i, st, faces, l.lines);
            start = i + 1;
        }
    }
    l.fontHeight = l.font ? TTF_FontHeight(l.font) : l.pixelSize * 12 / 10;
    int skip = l.font ? TTF_FontLineSkip(l.font) : l.fontHeight;
    // Lines that use a taller fallback face grow to hold it; texts in the font's own scripts keep
    // their metrics.
    int extraBelow = 0;
    for (const Line& line : l.lines)
        for (const Piece& p : line.pieces)
            if (p.face && p.face != l.font) {
                l.extraAbove = std::max(l.extraAbove, TTF_FontAscent(p.face) - TTF_FontAscent(l.font));
                // Descents are negative: -5 for the text font and -8 for a fallback face give 3
                // more pixels below.
                extraBelow = std::max(extraBelow, TTF_FontDescent(l.font) - TTF_FontDescent(p.face));
                skip = std::max(skip, TTF_FontLineSkip(p.face));
            }
    l.fontHeight += l.extraAbove + extraBelow;
    // At least one pixel, so that a spacing of zero or less can't stack lines upwards.
    l.lineSkip = std::max(1, static_cast<int>(std::lround(skip * style.lineSpacing)));
    for (auto& line : l.lines) l.width = std::max(l.width, line.width);
    // The last line needs its own height and no gap after it: three lines with a skip of 30 and a
    // height of 28 take 2 * 30 + 28 = 88.
    l.height = static_cast<int>(l.lines.size() - 1) * l.lineSkip + l.fontHeight;
    return l;
}

// `y` counts down from the top while the image stores its bottom row first: in an image 10 high, y
// 0 lands in row 9. Pixels outside are ignored, so glyphs may overhang the edge.
void BlendPixel(Image& img, int x, int y, const Color& c, uint8_t alpha) {
    if (x < 0 || y < 0 || x >= img.Width || y >= img.Height || alpha == 0) return;
    uint8_t* t = img.Texel(x, img.Height - 1 - y);
    uint8_t a = static_cast<uint8_t>(std::lround(alpha * std::clamp(c.a, 0.0f, 1.0f)));
    // Where glyphs overlap the stronger coverage wins instead of adding up. This needs an image
    // that starts fully transparent.
    if (a <= t[3]) return;
    // The colour is stored unmultiplied by alpha.
    t[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
    t[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
    t[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
    t[3] = a;
}

// Draws a hollow frame for each visible character. At 20 pixels the advance is 13, so the frame
// covers 1 to 12 with a line one pixel thick.
void DrawBoxes(Image& img, const Piece& p, int x, int top, int px, int height) {
    for (char16_t c : p.run.text) {
        int adv = BoxAdvance(c, px);
        if (!IsSpace(c)) {
            int x0 = x + adv / 8, x1 = x + adv - adv / 8, y0 = top + height / 6,
                y1 = top + height - height / 6;
            int t = std::max(1, px / 14);
            for (int y = y0; y < y1; ++y)
                for (int xx = x0; xx < x1; ++xx)
                    if (xx < x0 + t || xx >= x1 - t || y < y0 + t || y >= y1 - t)
                        BlendPixel(img, xx, y, p.run.color, 255);
        }
        x += adv;
    }
}

void DrawPiece(Image& img, TTF_Font* font, const Piece& p, int x, int top) {
    if (!font) return;
    Shape(font, p);
    // Drawn in white so that only the alpha channel, the glyph's coverage, matters. The run's
    // colour is applied per pixel, tag alpha included.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are found through the pitch in bytes, since a surface may pad them beyond its
            // width.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                y * argb->pitch);
            for (int xx = 0; xx < argb->w; ++xx)
                BlendPixel(img, x + xx, top + y, p.run.color, static_cast<uint8_t>(row[xx] >> 24));
        }
        SDL_UnlockSurface(argb);
        // A converted copy is a second surface; without conversion both names mean the same one,
        // which must be freed once.
        if (argb != s) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(s);
}

// Lays out and draws `text` into `out` (size, line count and image).
void Rasterize(const std::string& text, const TextStyle& style, RenderedText& out) {
    Layout l = MakeLayout(text, style);
    out.lineCount = static_cast<int>(l.lines.size());
    out.replacedGlyphs = l.replaced;
    // A text of nothing but blank lines has a line count but no image, and its width and height
    // are not set here.
    if (l.lines.empty() || l.width <= 0) return;
    out.width = l.width;
    out.height = l.height;
    out.image = Image(l.width, l.height, 4);
    std::fill(out.image.Pixels.begin(), out.image.Pixels.end(), 0);
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const Line& line = l.lines[i];
        // Lines are aligned within the widest one: a line of 120 in a text of 200 starts at 40
        // when centred.
        int x = (l.width - line.width) * std::clamp(style.horizontalAlign, 0, 2) / 2;
        int top = static_cast<int>(i) * l.lineSkip;
        for (const Piece& p : line.pieces) {
            // A rendered glyph surface begins at its face's ascent above the baseline. With
            // ascents of 20 for the font and 26 for a fallback, extraAbove is 6: the font's pieces
            // start 6 down, the fallback's at 0, and both baselines sit at 26.
            if (l.font)
                DrawPiece(out.image, p.face, p, x, top + l.extraAbove + TTF_FontAscent(l.font) - TTF_FontAscent(p.face));
            else
                DrawBoxes(out.image, p, x, top, l.pixelSize, l.fontHeight);
            x += p.width;
        }
    }
}

struct CacheEntry {
    std::shared_ptr<RenderedText> value;
    uint64_t lastUse = 0;
};
std::unordered_map<std::string, CacheEntry>& Cache() {
    static std::unordered_map<std::string, CacheEntry> c;
    return c;
}
// Counts uses instead of reading a clock, so any two uses have a clear order.
uint64_t g_useCounter = 0;
uint64_t g_cacheLimit = TextRasterizer::kDefaultCacheBytes;

bool Idle(const CacheEntry& entry) {
    // One owner means the cache alone holds it; a component or mesh showing the text adds another.
    return entry.value.use_count() == 1;
}

// Drops the least recently used texts until those only the cache holds fit its limit in bytes. A text
// still shown stays: it costs nothing more, and dropped it would be drawn twice if asked for again.
void TrimCache() {
    auto& cache = Cache();
    uint64_t bytes = 0;
    for (auto& [key, entry] : cache)
        if (Idle(entry)) bytes += entry.value->Bytes() + key.size();
    // Each round scans the whole cache for the oldest idle entry, which is simple but linear in
    // the number of texts.
    while (bytes > g_cacheLimit) {
        auto oldest = cache.end();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (Idle(it->second) && (oldest == cache.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == cache.end()) break;
        // The size must be subtracted before the erase destroys the entry.
        bytes -= oldest->second.value->Bytes() + oldest->first.size();
        cache.erase(oldest);
    }
}

// Holds the style values that shape the pixels, with numbers rounded: wrap widths of 100.01 and
// 100.04 share an entry. A new style setting that changes the picture has to be added here. The
// text goes last because it may contain the separator itself.
std::string Key(const std::string& text, const TextStyle& s) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "|%d|%.4f,%.4f,%.4f|%d|%d|%.1f|%.3f|", s.pixelSize, s.color.r, s.color.g,
                  s.color.b, s.richText ? 1 : 0, s.horizontalAlign, s.wrapWidth, s.lineSpacing);
    return (s.font ? s.font->path() : std::string("default")) + buf + text;
}

}  // namespace

std::shared_ptr<Texture2D> RenderedText::Texture() {
    if (!texture_ && width > 0 && height > 0) {
        // The pixels move into the texture, which keeps them only until they are on the GPU: a text is
        // drawn again from its words when a new GL context needs it.
        texture_ = Texture2D::FromImage(std::move(image));
        // A moved-from image is left in no particular state, so it is replaced by an empty one.
        image = Image();
        texture_->Name = "Text";
        // The callback copies the words and style instead of capturing this object, so it works
        // even if the texture outlives it.
        texture_->DropPixelsOnUpload([text = text_, style = style_] {
            RenderedText again;
            Rasterize(text, style, again);
            return std::move(again.image);
        });
    }
    return texture_;
}

uint64_t RenderedText::Bytes() const {
    // What it holds on either side: its image until it is uploaded, then the texture's storage.
    return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4 + text_.size();
}

namespace TextRasterizer {

// Splits at colour tags, which may nest: "a<color=#FF0000>b</color>c" gives "a" in the base
// colour, "b" in red and "c" in the base colour. Tags that don't parse, and other tags, stay in
// the text as written.
std::vector<Span> ParseRichText(const std::string& text, Color base) {
    std::vector<Span> out;
    std::vector<Color> stack{base};
    std::string cur;
    auto flush = [&] {
        // Must run before the stack changes, because the text gathered so far belongs to the
        // colour still on top.
        if (!cur.empty()) out.push_back({cur, stack.back()});
        cur.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (StartsWithNoCase(text, i, "<color=")) {
                size_t end = text.find('>', i);
                Color c;
                if (end != std::string::npos && ParseHexColor(text.substr(i + 7, end - i - 7), c)) {
                    flush();
                    stack.push_back(c);
                    i = end + 1;
                    continue;
                }
            } else if (StartsWithNoCase(text, i, "</color>") && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += 8;
                continue;
            }
        }
        cur += text[i++];
    }
    flush();
    return out;
}

// Removes just the tags that ParseRichText understands.
std::string StripTags(const std::string& text) {
    std::string out;
    for (auto& s : ParseRichText(text, Color::White())) out += s.text;
    return out;
}

// Returns the runs from left to right on screen, while the characters inside each stay in reading
// order; the font's direction setting turns them when they are shaped.
std::vector<VisualRun> VisualRuns(const std::u16string& line, const std::vector<Color>& colors) {
    std::vector<VisualRun> out;
    if (line.empty()) return out;
    // Units beyond the end of the colour list are white.
    auto colorAt = [&](size_t i) { return i < colors.size() ? colors[i] : Color::White(); };
    // Pieces of one directional run, split where the colour changes, in logical order.
    auto split = [&](size_t start, size_t len, bool rtl) {
        std::vector<VisualRun> pieces;
        size_t a = start;
        for (size_t i = start + 1; i <= start + len; ++i)
            if (i == start + len || !(colorAt(i) == colorAt(a))) {
                pieces.push_back({line.substr(a, i - a), rtl, colorAt(a)});
                a = i;
            }
        // The first colour of a right-to-left run is read first and so stands rightmost.
        if (rtl) std::reverse(pieces.begin(), pieces.end());
        for (auto& p : pieces) out.push_back(std::move(p));
    };
    UErrorCode err = U_ZERO_ERROR;
    // The paragraph direction comes from its first strongly directed character, and is
    // left-to-right when there is none.
    UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(line.size()), 0, &err);
    if (U_SUCCESS(err))
        ubidi_setPara(bidi, reinterpret_cast<const UChar*>(line.data()), static_cast<int32_t>(line.size()),
                      UBIDI_DEFAULT_LTR, nullptr, &err);
    int32_t count = U_SUCCESS(err) ? ubidi_countRuns(bidi, &err) : 0;
    if (U_FAILURE(err) || count <= 0) {
        // If the direction analysis fails the line is still shown, as one left-to-right run.
        split(0, line.size(), false);
    } else {
        for (int32_t i = 0; i < count; ++i) {
            int32_t start = 0, len = 0;
            UBiDiDirection d = ubidi_getVisualRun(bidi, i, &start, &len);
            split(static_cast<size_t>(start), static_cast<size_t>(len), d == UBIDI_RTL);
        }
    }
    if (bidi) ubidi_close(bidi);
    return out;
}

Vec2 Measure(const std::string& text, const TextStyle& style) {
    // Layouts ask for the same sizes every frame.
    static std::unordered_map<std::string, Vec2> sizes;
    std::string key = Key(text, style);
    if (auto it = sizes.find(key); it != sizes.end()) return it->second;
    // Emptying the whole map bounds its memory without tracking use; sizes in demand are measured
    // again on their next request.
    if (sizes.size() >= 2048) sizes.clear();
    Layout l = MakeLayout(text, style);
    Vec2 size(static_cast<float>(l.width), static_cast<float>(l.lines.empty() ? 0 : l.height));
    sizes[key] = size;
    return size;
}

std::shared_ptr<RenderedText> Render(const std::string& text, const TextStyle& style) {
    std::string key = Key(text, style);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        // Marking the use here is what makes trimming drop the least recently used text first.
        it->second.lastUse = ++g_useCounter;
        return it->second.value;
    }
    auto out = std::make_shared<RenderedText>();
    out->text_ = text;
    out->style_ = style;
    Rasterize(text, style, *out);
    // `out` is still held here, so the trim that follows can't drop the new text even if it alone
    // exceeds the limit.
    cache[key] = {out, ++g_useCounter};
    TrimCache();
    return out;
}

void ClearCache() {
    // Texts that are held elsewhere live on through their own pointers but are no longer shared
    // with later requests.
    Cache().clear();
}
size_t CacheSize() {
    return Cache().size();
}
uint64_t CacheBytes() {
    uint64_t bytes = 0;
    // Counts texts in use as well, so the total may exceed the limit, which covers idle ones only.
    for (auto& [key, entry] : Cache()) bytes += entry.value->Bytes() + key.size();
    return bytes;
}
void SetCacheLimit(uint64_t bytes) {
    g_cacheLimit = bytes;
    // A lower limit takes effect at once instead of at the next new text.
    TrimCache();
}

}  // namespace TextRasterizer
