#pragma once
// What the two kinds of UI text share: the string (with optional <color=#RRGGBB> tags), font, size in
// canvas units, colour, wrapping and auto-sizing. Text and TextMeshText differ only in the numbering of
// their alignment.
#include "platform/ui/Graphic.h"
#include "platform/ui/TextRasterizer.h"

#include <memory>
#include <string>

class Font;

class TextGraphic : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  // none: the default font
    float fontSize = 36.0f;
    bool richText = true;
    bool wrap = true;  // wrap lines at the rectangle's width
    float lineSpacing = 1.0f;
    // Shrinks the size (down to fontSizeMin) until the text fits its rectangle.
    bool autoSize = false;
    float fontSizeMin = 12.0f;
    // Every text's size is multiplied by this (the player's larger text). A text grows only as far as its
    // rectangle holds it, and never becomes smaller than it would be at 1.
    static inline float SizeScale = 1.0f;

    void Populate(UiMesh& mesh) override;
    // A hidden text lets go of its pixels: the text cache keeps them, within its limit, for when it shows
    // again, so screens that are built but closed hold no texture of their own.
    void OnDisable() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Alignment inside the rectangle: 0 left/top, 1 centre/middle, 2 right/bottom.
    virtual int HorizontalAlign() const = 0;
    virtual int VerticalAlign() const = 0;

    // The pixels it shows now (rendered on demand, cached), and the screen rectangle they cover.
    std::shared_ptr<RenderedText> Rendered();
    Rect TextScreenRect();
    // The font size it draws at after auto-sizing and the size scale (canvas units).
    float EffectiveFontSize();

private:
    // The size at the scale of 1: fontSize, or with auto-sizing the largest that fits.
    float UnscaledFontSize() const;
    // Whether the text at `size` fits inside `r` (wrapping at its width when it wraps).
    bool FitsAt(float size, const Rect& r) const;
    TextStyle StyleAt(float size, float pixelScale) const;
    // Where rendered pixels go inside the rectangle, by the alignment.
    Rect Place(const RenderedText& r) const;
    // The size fitted last and what it was fitted for: layouts and drawing ask every frame.
    struct Fit {
        std::string text;
        Vec2 box{0};
        float fontSize = 0, fontSizeMin = 0, scale = 0, lineSpacing = 0;
        bool autoSize = false, wrap = false, richText = false;
        std::shared_ptr<Font> font;
        float size = -1;
        bool operator==(const Fit& o) const {
            return text == o.text && box == o.box && fontSize == o.fontSize && fontSizeMin == o.fontSizeMin &&
                   scale == o.scale && lineSpacing == o.lineSpacing && autoSize == o.autoSize && wrap == o.wrap &&
                   richText == o.richText && font == o.font;
        }
    } fit_;
    float FitFontSize() const;
    // What was rendered last, to skip the cache look-up while nothing changed.
    struct Last {
        std::string text;
        TextStyle style;
        std::shared_ptr<RenderedText> rendered;
    } last_;
};
