/*
 * Opens font files through SDL_ttf and shares each one among the callers that ask for the same
 * path. Load resolves the path and looks in a cache of weak references; on a miss the constructor
 * starts SDL_ttf if needed and opens the face. At then resizes that one face in place, or gives
 * null if the file did not open.
 */
#include "platform/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {
// Weak references, so the cache alone keeps no font open; an expired entry is refilled by the next
// Load.
std::map<std::string, std::weak_ptr<Font>>& Loaded() {
    static std::map<std::string, std::weak_ptr<Font>> m;
    return m;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Debug::LogWarning(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

std::string Resolve(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return path;
    return Files::AssetPath(path);
}
}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
    name = std::filesystem::path(path_).stem().string();
    if (!EnsureTtf()) return;
    TTF_Font* probe = TTF_OpenFontRW(Files::OpenRead(path_), 1, 16);
    if (!probe) {
        Debug::LogWarning("Text: cannot open the font " + path_ + " (" + TTF_GetError() +
                          "); its texts draw as replacement boxes");
        return;
    }
    face_ = probe;
    size_ = 16;
    valid_ = true;
}

Font::~Font() {
    // The statics in Default and Bold live until program exit, possibly past SDL_ttf's shutdown,
    // after which a face must not be closed.
    if (!TTF_WasInit()) return;
    if (face_) TTF_CloseFont(face_);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::string full = Resolve(path);
    auto& m = Loaded();
    if (auto f = m[full].lock()) return f;
    std::shared_ptr<Font> f(new Font(full));
    m[full] = f;
    return f;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> f = Load("fonts/DejaVuSans.ttf");
    return f;
}

std::shared_ptr<Font> Font::Bold() {
    static std::shared_ptr<Font> f = Load("fonts/DejaVuSans-Bold.ttf");
    return f;
}

_TTF_Font* Font::At(int pixelSize) {
    if (!valid_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // A face per size would hold its own FreeType size and glyph cache, and text fitting probes many.
    if (pixelSize != size_) {
        // On failure size_ keeps its old value, so asking again retries.
        if (TTF_SetFontSize(face_, pixelSize) != 0) return nullptr;
        size_ = pixelSize;
    }
    return face_;
}
