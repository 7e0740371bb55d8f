/*
 * Chooses which font face draws each character of a text and cuts the text into runs of one face.
 * Faces collects the open faces at one pixel size, the text's own first, and Split walks the
 * UTF-16 text asking FaceFor for each character that cannot simply stay in the current run.
 */
#include "platform/ui/FontFallback.h"

#include <SDL2/SDL_ttf.h>
#include <hb.h>
#include <unicode/utf16.h>

#include "platform/ui/Font.h"

namespace FontFallback {

const std::vector<std::shared_ptr<Font>>& ChainFor(const Font* primary) {
    static const std::vector<std::shared_ptr<Font>> regular{
        Font::Load("fonts/NotoSansDevanagari-Regular.ttf"), Font::Load("fonts/NotoSansThai-Regular.ttf"),
        Font::Load("fonts/DroidSansFallbackFull.ttf"), Font::Load("fonts/NanumSquareRoundR.ttf")};
    // Droid Sans Fallback is taken from the regular list, so that list must be built first.
    static const std::vector<std::shared_ptr<Font>> bold{
        Font::Load("fonts/NotoSansDevanagari-Bold.ttf"), Font::Load("fonts/NotoSansThai-Bold.ttf"),
        regular[2], Font::Load("fonts/NanumSquareRoundB.ttf")};
    return primary && primary->path() == Font::Bold()->path() ? bold : regular;
}

// The pointers are the fonts' shared faces: building another Faces at a different size resizes
// these too, so finish with one before making the next.
Faces::Faces(const std::shared_ptr<Font>& primary, int pixelSize) {
    _TTF_Font* own = primary ? primary->At(pixelSize) : nullptr;
    if (!own) return;
    faces_.push_back(own);
    for (const auto& font : ChainFor(primary.get()))
        if (_TTF_Font* f = font->At(pixelSize)) faces_.push_back(f);
}

_TTF_Font* Faces::FaceFor(uint32_t cp) const {
    for (_TTF_Font* f : faces_)
        if (TTF_GlyphIsProvided32(f, cp)) return f;
    return nullptr;
}

std::vector<FaceRun> Faces::Split(const std::u16string& text) const {
    std::vector<FaceRun> runs;
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        UChar32 cp;
        U16_NEXT(text.data(), i, text.size(), cp);
        hb_script_t script = hb_unicode_script(uf, static_cast<hb_codepoint_t>(cp));
        bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
        // Combining marks stay even if the face lacks them; blanks and punctuation only if it has
        // them. For "a", a space and a Thai letter, the space joins "a" in run {0, 2} and the
        // letter starts {2, 1}.
        if (!runs.empty() && neutral &&
            (script == HB_SCRIPT_INHERITED || TTF_GlyphIsProvided32(runs.back().face, static_cast<Uint32>(cp)))) {
            runs.back().length += i - at;
            continue;
        }
        _TTF_Font* face = FaceFor(static_cast<uint32_t>(cp));
        if (!face) face = primary();
        if (!runs.empty() && runs.back().face == face)
            runs.back().length += i - at;
        else
            runs.push_back({at, i - at, face});
    }
    return runs;
}

}  // namespace FontFallback
