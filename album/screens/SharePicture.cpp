/*
 * Gathers what a share picture shows and draws it into one RGB image. A stored level has its two
 * pictures read from disk and then takes the same path as a level just finished, through
 * FromPictures, which checks the outfit and builds the caption and file name. Compose paints from
 * back to front on a Canvas, so the order of its calls decides what covers what. Drawing
 * coordinates count down from the top, while Sample takes v upwards, so the drawing helpers flip
 * between the two. Missing input comes back as an empty optional with the reason in *error.
 */
#include "album/screens/SharePicture.h"

#include "catalogue/GirlTemplate.h"
#include "catalogue/Level.h"
#include "catalogue/LevelSeries.h"
#include "catalogue/OutfitInventoryItem.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>

namespace SharePicture {
namespace {
// The picture is laid out top-down in pixels; Image rows run bottom first.
struct Canvas {
    Image image{Width, Height, 3};

    // Pixels outside the picture are dropped, so shapes may hang over the edge. Only alpha is
    // capped here: callers must keep the colour channels within 0..1, or the cast to a byte goes
    // out of range.
    void Blend(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= Width || y >= Height || c.a <= 0) return;
        uint8_t* px = image.Texel(x, Height - 1 - y);
        const float a = std::min(c.a, 1.0f);
        const float src[3] = {c.r, c.g, c.b};
        // Half-transparent white over black gives 255 * 0.5 = 127.5, which is stored as 128.
        for (int i = 0; i < 3; ++i)
            px[i] = static_cast<uint8_t>(std::lround(255.0f * (src[i] * a + (px[i] / 255.0f) * (1 - a))));
    }
    // A rounded rectangle with an anti-aliased rim.
    void RoundedRect(float x0, float y0, float w, float h, float radius, Color c) {
        for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y0 + h) + 1; ++y)
            for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x0 + w) + 1; ++x) {
                // Signed distance to the rounded rectangle, negative inside.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // qx and qy tell how far the pixel centre lies beyond the inner rectangle that is
                // left when the radius is taken off each side. Both are positive only near a
                // corner, where the hypot below makes the edge round.
                const float qx = std::abs(px - (x0 + w * 0.5f)) - (w * 0.5f - radius);
                const float qy = std::abs(py - (y0 + h * 0.5f)) - (h * 0.5f - radius);
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                                      std::min(std::max(qx, qy), 0.0f) - radius;
                // An edge at x = 24 stays sharp: pixel 24 has its centre half a pixel inside and
                // gets full cover, pixel 23 half a pixel outside and gets none. Edges at fractions
                // of a pixel get a share in between.
                const float cover = std::clamp(0.5f - outside, 0.0f, 1.0f);
                if (cover > 0) Blend(x, y, Color(c.r, c.g, c.b, c.a * cover));
            }
    }
    // A soft shadow under a rectangle.
    void Shadow(float x0, float y0, float w, float h, float radius, float blur, Color c) {
        // Six rectangles shrink towards the real size, each with a sixth of the alpha, so the
        // shadow darkens inwards where they overlap. With blur 14 they reach out from 14 down to
        // about 2.3 pixels, all shifted 7 down. Blending them in turn makes alpha 0.35 come to
        // about 0.30 in the middle.
        for (int step = 0; step < 6; ++step) {
            const float grow = blur * static_cast<float>(6 - step) / 6.0f;
            RoundedRect(x0 - grow, y0 - grow + blur * 0.5f, w + 2 * grow, h + 2 * grow, radius + grow,
                        Color(c.r, c.g, c.b, c.a / 6.0f));
        }
    }
    // Text centred on (cx, top).
    void Text(const std::string& text, float cx, float top, int pixelSize, bool bold, Color color) {
        TextStyle style;
        style.pixelSize = pixelSize;
        style.color = color;
        style.richText = false;
        if (bold) style.font = Font::Bold();
        const std::shared_ptr<RenderedText> rendered = TextRasterizer::Render(text, style);
        if (!rendered || rendered->image.Empty()) return;
        const Image& glyphs = rendered->image;
        // `top` is the upper edge of the rendered image, not the baseline of the letters.
        const int left = static_cast<int>(cx) - glyphs.Width / 2, topRow = static_cast<int>(top);
        for (int y = 0; y < glyphs.Height; ++y)
            for (int x = 0; x < glyphs.Width; ++x) {
                // Four channels are read from each texel, so the rasterizer's image has to be
                // RGBA; its alpha becomes the blend weight.
                const uint8_t* g = glyphs.Texel(x, glyphs.Height - 1 - y);
                Blend(left + x, topRow + y, Color(g[0] / 255.0f, g[1] / 255.0f, g[2] / 255.0f, g[3] / 255.0f));
            }
    }
};

// The colour of an image at (u, v) in 0..1, v up, sampled bilinearly.
Color Sample(const Image& image, float u, float v) {
    // Texel centres lie at half steps, hence the 0.5: in an image 4 wide, u = 0.5 gives 1.5, an
    // even mix of texels 1 and 2. The clamp repeats the border texels, and it needs an image of at
    // least one texel.
    const float fx = std::clamp(u * static_cast<float>(image.Width) - 0.5f, 0.0f, static_cast<float>(image.Width - 1));
    const float fy = std::clamp(v * static_cast<float>(image.Height) - 0.5f, 0.0f, static_cast<float>(image.Height - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, image.Width - 1), y1 = std::min(y0 + 1, image.Height - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    // Alpha starts at 1 so that an image without an alpha channel counts as opaque.
    float out[4] = {0, 0, 0, 1};
    for (int c = 0; c < image.Channels && c < 4; ++c) {
        const auto at = [&](int x, int y) { return image.Texel(x, y)[c] / 255.0f; };
        out[c] = (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) + (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
    }
    return Color(out[0], out[1], out[2], out[3]);
}

const Color kFrame = Color::FromHex(0xFF6B8B);
const Color kPaper = Color::FromHex(0xFFF6EA);
const Color kTable = Color::FromHex(0x8FD3CB);
const Color kInk = Color::FromHex(0x4A3557);

// The shirt laid flat inside a square: the dye cut to the outline, the resist marks over it.
void DrawShirt(Canvas& canvas, const Content& content, float x0, float y0, float side) {
    const ShirtOutline outline(content.Outfit);
    // Stays null when the tie is unknown or its shape has no overlay; the dye is then drawn
    // without marks.
    const Image* overlay = nullptr;
    if (content.Tie) overlay = ShirtShape::Of(content.Outfit, *content.Tie).Overlay.get();
    const float texel = 1.0f / side;
    for (int y = 0; y < static_cast<int>(side); ++y)
        for (int x = 0; x < static_cast<int>(side); ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / side, v = 1 - (static_cast<float>(y) + 0.5f) / side;
            const float d = outline.Distance(Vec2(u, v));
            // The outline distance is in units of the square's side, so dividing by one texel
            // turns it into pixels. A pixel centred on the outline gets half cover, and one half a
            // pixel inside gets all of it.
            const float cover = std::clamp(0.5f - d / texel, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = Sample(content.Painted, u, v);
            if (overlay) {
                const Color mark = Sample(*overlay, u, v);
                // The mark's alpha sets how far the dye moves towards the mark's colour. The
                // painted texture's own alpha plays no part, because the blend below uses only the
                // outline's cover.
                c = Color(c.r + (mark.r - c.r) * mark.a, c.g + (mark.g - c.g) * mark.a, c.b + (mark.b - c.b) * mark.a);
            }
            // A little light from the top left, as on the table.
            const float light = 0.94f + 0.08f * (1 - u * 0.5f - (1 - v) * 0.5f);
            // The light runs from 1.02 at the top left to 0.94 at the bottom right, so bright
            // channels can pass 1 and are capped before Blend.
            canvas.Blend(static_cast<int>(x0) + x, static_cast<int>(y0) + y,
                         Color(std::min(c.r * light, 1.0f), std::min(c.g * light, 1.0f), std::min(c.b * light, 1.0f), cover));
        }
}

// The selfie fitted into a rectangle (cropped to its aspect, centred).
void DrawPhoto(Canvas& canvas, const Image& photo, float x0, float y0, float w, float h) {
    if (photo.Empty()) return;
    const float photoAspect = static_cast<float>(photo.Width) / static_cast<float>(photo.Height);
    float su = 1, sv = 1;
    // Only the longer direction is cropped. A square selfie in the 420 x 560 space has aspect 1
    // against 0.75, so su = 0.75: the middle three quarters of its width and its full height are
    // shown.
    if (photoAspect > w / h) su = (w / h) / photoAspect; else sv = photoAspect / (w / h);
    for (int y = 0; y < static_cast<int>(h); ++y)
        for (int x = 0; x < static_cast<int>(w); ++x) {
            const float u = 0.5f + ((static_cast<float>(x) + 0.5f) / w - 0.5f) * su;
            const float v = 0.5f + (0.5f - (static_cast<float>(y) + 0.5f) / h) * sv;
            const Color c = Sample(photo, u, v);
            canvas.Blend(static_cast<int>(x0) + x, static_cast<int>(y0) + y, Color(c.r, c.g, c.b, 1));
        }
}

std::optional<int> GlobalIndex(const std::string& uid) {
    // "Level_12" or "Level_12_VIP"
    constexpr std::string_view prefix = "Level_";
    if (uid.rfind(prefix, 0) != 0) return std::nullopt;
    const char* digits = uid.c_str() + prefix.size();
    char* end = nullptr;
    // Parsing stops at the first character that is not a digit, so "Level_12_VIP" gives 12. A
    // number too long for a long comes back as the largest one and fails the upper limit below.
    const long index = std::strtol(digits, &end, 10);
    if (end == digits || index < 0 || index > 1000000) return std::nullopt;
    return static_cast<int>(index);
}

std::optional<Image> ReadPicture(const StoredTexture& picture, const char* what, std::string* error) {
    StoredTexture::Read read = StoredTexture::ReadPicture(
        picture.Path, Files::Combine(Files::DataFolder(), picture.Folder), Files::DataFolder());
    std::string why = read.Problem;
    std::optional<Image> image;
    // Decode gets the same string as the read problem, so the message below can report either
    // step.
    if (read.Bytes) image = Image::Decode(*read.Bytes, &why);
    if (!image && error) *error = Text::Format("the {0} picture {1} cannot be read: {2}", what, picture.Path, why);
    return image;
}
}  // namespace

Image Compose(const Content& content) {
    Canvas canvas;
    // With radius 0 this fills the whole image; the paper drawn over it leaves a border 24 pixels
    // wide.
    canvas.RoundedRect(0, 0, Width, Height, 0, kFrame);
    canvas.RoundedRect(24, 24, Width - 48, Height - 48, 36, kPaper);
    canvas.Text("Dyehouse", Width * 0.5f, 50, 64, true, kFrame);

    // The table with the shirt on the left, the photo on the right, both a little raised.
    const float top = 160, panel = 600;
    canvas.Shadow(60, top, panel, panel, 28, 14, Color(0.25f, 0.15f, 0.3f, 0.35f));
    canvas.RoundedRect(60, top, panel, panel, 28, kTable);
    // The shirt's square is 540 pixels wide, which leaves 30 pixels of table on each side.
    DrawShirt(canvas, content, 60 + 30, top + 30, panel - 60);

    // The white card reaches 16 pixels beyond the photo, from x = 704 to 1156. The table ends at
    // 660 and the paper at 1176, so a change of width here has little room.
    const float photoW = 420, photoH = 560, photoX = 720, photoY = top + 20;
    canvas.Shadow(photoX - 16, photoY - 16, photoW + 32, photoH + 32, 10, 14, Color(0.25f, 0.15f, 0.3f, 0.35f));
    canvas.RoundedRect(photoX - 16, photoY - 16, photoW + 32, photoH + 32, 10, Color::White());
    DrawPhoto(canvas, content.Selfie, photoX, photoY, photoW, photoH);

    canvas.Text(content.Caption, Width * 0.5f, top + panel + 36, 44, true, kInk);
    return canvas.image;
}

std::string CustomerName(const std::string& levelUID, bool vip, const LevelSeries* series) {
    const std::optional<int> index = GlobalIndex(levelUID);
    // The index comes from a stored identifier and may not fit the present catalogue, so it is
    // checked before GetLevel.
    if (!series || !index || *index >= static_cast<int>(series->GetLevels().size())) return {};
    const Level* entry = series->GetLevel(*index);
    // A VIP level without a VIP girl of its own falls back to the regular one.
    const GirlTemplate* girl = vip && entry->VipGirl ? entry->VipGirl : entry->Girl;
    if (!girl) return {};
    // Drops everything up to the first underscore; an id without one is kept whole. Only a plain
    // a-z first letter is raised below.
    std::string name = girl->Id.substr(girl->Id.find('_') == std::string::npos ? 0 : girl->Id.find('_') + 1);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string FileStem(const std::string& levelUID) {
    std::string stem = "dyehouse-";
    // An empty identifier gives "dyehouse-shirt". Different identifiers can end up with the same
    // stem, since each replaced character becomes '_'. The cast is needed because isalnum must not
    // be given a negative char.
    for (char c : levelUID.empty() ? std::string("shirt") : levelUID)
        stem += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return stem;
}

std::optional<Content> FromPictures(const Image& painted, const Image& selfie, const std::string& outfitUID,
                                    const std::string& tieUID, const std::string& levelUID, bool vip,
                                    const LevelSeries* series, const std::string& dayLabel, std::string* error) {
    const std::optional<ShirtOutfit> outfit = ShirtKinds::OutfitFromId(outfitUID);
    if (!outfit) {
        if (error) *error = Text::Format("the outfit '{0}' of {1} is not one the game knows", outfitUID, levelUID);
        return std::nullopt;
    }
    if (painted.Empty() || selfie.Empty()) {
        if (error) *error = Text::Format("{0} has no {1} picture", levelUID, painted.Empty() ? "painted" : "selfie");
        return std::nullopt;
    }
    Content content;
    content.Outfit = *outfit;
    // Unlike the outfit, an unknown tie is no error: the picture is made without the resist marks.
    content.Tie = ShirtKinds::TieFromId(tieUID);
    content.Painted = painted;
    content.Selfie = selfie;
    std::string caption;
    // Without a catalogue, or with a level outside it, there is no day and no name either; the
    // picture is still made, with an empty caption.
    if (const std::optional<int> index = GlobalIndex(levelUID);
        series && index && *index < static_cast<int>(series->GetLevels().size()))
        caption = Text::Format(dayLabel, series->GetDisplayableDay(series->GetDayIndex(*index)));
    const std::string name = CustomerName(levelUID, vip, series);
    if (!name.empty()) caption += (caption.empty() ? "" : " \u00b7 ") + name;
    content.Caption = caption;
    content.FileStem = FileStem(levelUID);
    return content;
}

std::optional<Content> FromStoredLevel(const StoredLevel& level, const LevelSeries* series,
                                       const std::string& dayLabel, std::string* error) {
    // The painted picture comes first, so when neither can be read the error names that one.
    const std::optional<Image> painted = ReadPicture(level.PaintedTexture, "painted", error);
    if (!painted) return std::nullopt;
    const std::optional<Image> selfie = ReadPicture(level.SelfieTexture, "selfie", error);
    if (!selfie) return std::nullopt;
    return FromPictures(*painted, *selfie, level.OutfitUID, level.TieUID, level.UID, level.Vip, series, dayLabel, error);
}
}  // namespace SharePicture
