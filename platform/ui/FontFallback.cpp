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
    static const std::vector<std::shared_ptr<Font>> bold{
        Font::Load("fonts/NotoSansDevanagari-Bold.ttf"), Font::Load("fonts/NotoSansThai-Bold.ttf"),
        regular[2], Font::Load("fonts/NanumSquareRoundB.ttf")};
    return primary && primary->path() == Font::Bold()->path() ? bold : regular;
}

Faces::Faces(const std::shared_ptr<Font>& primary, int pixelSize)
    : primary_(primary ? primary->At(pixelSize) : nullptr), pixelSize_(pixelSize) {
    if (!primary_) return;
    chain_ = &ChainFor(primary.get());
    opened_.assign(chain_->size(), nullptr);
    tried_.assign(chain_->size(), false);
}

_TTF_Font* Faces::FaceFor(uint32_t cp) const {
    if (!primary_) return nullptr;
    if (TTF_GlyphIsProvided32(primary_, cp)) return primary_;
    for (size_t i = 0; i < opened_.size(); ++i) {
        if (!tried_[i]) {
            tried_[i] = true;
            opened_[i] = (*chain_)[i]->At(pixelSize_);
        }
        if (opened_[i] && TTF_GlyphIsProvided32(opened_[i], cp)) return opened_[i];
    }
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
