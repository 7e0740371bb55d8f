/*
 * Picks a font size for the text, has TextRasterizer draw it at the screen's scale and adds the
 * result to the mesh as one quad. Fitting works in canvas units at one pixel per unit, and the
 * size it finds is then multiplied by the screen scale for drawing. The fitted size and the last
 * rendered text are each kept with the inputs they came from and compared on use, so fields can be
 * changed freely without marking anything dirty.
 */
#include "platform/ui/TextGraphic.h"

#include <cmath>

#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

// Alpha is fixed at 1 here because Populate puts the opacity on the quad, so a fade needs no new
// pixels. Size 36 at a pixel scale of 1.5 gives 54 pixels.
TextStyle TextGraphic::StyleAt(float size, float pixelScale) const {
    TextStyle s;
    s.font = font;
    s.pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
    s.color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, 1.0f);
    s.richText = richText;
    s.horizontalAlign = HorizontalAlign();
    s.lineSpacing = lineSpacing;
    return s;
}

bool TextGraphic::FitsAt(float size, const Rect& r) const {
    TextStyle s = StyleAt(size, 1.0f);
    s.wrapWidth = wrap ? r.width : 0;
    Vec2 m = TextRasterizer::Measure(text, s);
    // Half a unit of tolerance: a text measured at 200 fits a box of 199.6.
    return m.x <= r.width + 0.5f && m.y <= r.height + 0.5f;
}

float TextGraphic::UnscaledFontSize() const {
    if (!autoSize) return fontSize;
    Rect r = rectTransform()->rect();
    float lo = std::min(fontSizeMin, fontSize), hi = fontSize;
    if (FitsAt(hi, r)) return hi;
    // Halves the range until it is at most half a unit wide: 12 to 36 takes six steps. When not
    // even the minimum fits, lo never moves and the minimum is returned.
    for (int i = 0; i < 8 && hi - lo > 0.5f; ++i) {
        float mid = (lo + hi) * 0.5f;
        (FitsAt(mid, r) ? lo : hi) = mid;
    }
    return std::floor(lo);
}

float TextGraphic::EffectiveFontSize() {
    if (!autoSize && SizeScale <= 1.0f) return fontSize;
    Fit wanted{text, rectTransform()->rect().size(), fontSize, fontSizeMin, SizeScale, lineSpacing,
               autoSize, wrap, richText, font};
    // A negative size means nothing has been fitted yet.
    if (fit_.size >= 0 && wanted == fit_) return fit_.size;
    wanted.size = FitFontSize();
    fit_ = std::move(wanted);
    return fit_.size;
}

float TextGraphic::FitFontSize() const {
    const float base = UnscaledFontSize();
    if (SizeScale <= 1.0f || text.empty()) return base;
    // Larger text takes the room its rectangle has and no more, so that no layout overflows for it.
    Rect r = rectTransform()->rect();
    float lo = base, hi = fontSize * SizeScale;
    if (hi <= lo) return base;
    if (FitsAt(hi, r)) return hi;
    // Text that already overflows at its base size is not enlarged.
    if (!FitsAt(lo, r)) return base;
    for (int i = 0; i < 8 && hi - lo > 0.5f; ++i) {
        float mid = (lo + hi) * 0.5f;
        (FitsAt(mid, r) ? lo : hi) = mid;
    }
    // Rounding down may pass below a fractional base (20.9 becomes 20 with a base of 20.5), hence
    // the max.
    return std::max(base, std::floor(lo));
}

std::shared_ptr<RenderedText> TextGraphic::Rendered() {
    RectTransform* rt = rectTransform();
    float scale = std::abs(rt->ScreenScale().y);
    TextStyle s = StyleAt(EffectiveFontSize(), scale);
    // Sizes are measured at one pixel per unit; glyphs at another size round a little differently, so a
    // text sized to fit must not wrap for a pixel or two.
    if (wrap) s.wrapWidth = rt->ScreenRect().width * 1.02f + 2.0f;
    const TextStyle& l = last_.style;
    bool same = last_.rendered && last_.text == text && l.font == s.font && l.pixelSize == s.pixelSize &&
                l.color == s.color && l.richText == s.richText && l.horizontalAlign == s.horizontalAlign &&
                l.wrapWidth == s.wrapWidth && l.lineSpacing == s.lineSpacing;
    // Holding the result here also marks it as in use, which keeps the cache from dropping it.
    if (!same) last_ = {text, s, TextRasterizer::Render(text, s)};
    return last_.rendered;
}

void TextGraphic::OnDisable() {
    last_.rendered.reset();
}

Rect TextGraphic::TextScreenRect() {
    return Place(*Rendered());
}

Rect TextGraphic::Place(const RenderedText& r) const {
    Rect box = rectTransform()->ScreenRect();
    float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    // The alignment takes none, half or all of the spare room: 60 pixels centred in 100 start 20
    // in. Whole pixels keep the glyphs sharp.
    float x = box.x + (box.width - w) * HorizontalAlign() * 0.5f;
    float y = box.yMax() - h - (box.height - h) * VerticalAlign() * 0.5f;
    return {std::round(x), std::round(y), w, h};
}

void TextGraphic::Populate(UiMesh& mesh) {
    if (text.empty()) return;
    auto r = Rendered();
    if (r->width <= 0 || r->height <= 0) return;
    auto texture = r->Texture();
    // The mesh gets a bare texture pointer, so it must also hold the text that owns the texture.
    mesh.keepAlive.push_back(r);
    mesh.SetTexture(texture.get());
    mesh.AddQuad(Place(*r), Rect(0, 0, 1, 1), Color(1, 1, 1, color.a * tint.a));
}

float TextGraphic::PreferredWidth() const {
    return TextRasterizer::Measure(text, StyleAt(fontSize, 1.0f)).x;
}

float TextGraphic::PreferredHeight() const {
    TextStyle s = StyleAt(fontSize, 1.0f);
    // The height depends on the current width, so the width has to be laid out first.
    if (wrap) s.wrapWidth = const_cast<TextGraphic*>(this)->rectTransform()->rect().width;
    return TextRasterizer::Measure(text, s).y;
}
