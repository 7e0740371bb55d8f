#pragma once
// Fonts that draw what a text's own font lacks. DejaVu Sans has Latin, Greek, Cyrillic and Arabic but no
// Devanagari, Thai or CJK; those come from the fallback list, first font that has the character wins:
// Noto Sans Devanagari, Noto Sans Thai, Droid Sans Fallback (Chinese characters and Japanese kana, one
// weight) and Nanum Square Round (Korean Hangul). A bold text falls back to the bold faces where there
// are some.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Font;
struct _TTF_Font;

namespace FontFallback {

// The fallback fonts tried after `primary`, in order. Bold when `primary` is the bundled bold face.
const std::vector<std::shared_ptr<Font>>& ChainFor(const Font* primary);

// A maximal stretch of a line drawn with one face.
struct FaceRun {
    size_t start = 0, length = 0;
    _TTF_Font* face = nullptr;
};

// The faces of one text: its own font's at a pixel size, then the fallbacks' at the same size.
class Faces {
public:
    Faces(const std::shared_ptr<Font>& primary, int pixelSize);
    // None when the text's own font did not open (texts then draw as boxes).
    _TTF_Font* primary() const { return faces_.empty() ? nullptr : faces_.front(); }
    // The first face that has a glyph for `cp`, or none when no face has one.
    _TTF_Font* FaceFor(uint32_t cp) const;
    // `text` (UTF-16, one line or part of one, logical order) cut where the face changes. Blanks,
    // punctuation and combining marks stay with the run they stand in when its face has them, so a
    // word and its marks are shaped together. Characters no face has go to the primary face.
    std::vector<FaceRun> Split(const std::u16string& text) const;
    // Every face in the list, primary first (open ones only).
    const std::vector<_TTF_Font*>& all() const { return faces_; }

private:
    std::vector<_TTF_Font*> faces_;
};

}  // namespace FontFallback
