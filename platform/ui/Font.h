#pragma once
// A TrueType font file (through SDL2_ttf): one open face, set to the pixel size each text asks for.
#include <memory>
#include <string>

struct _TTF_Font;

class Font {
public:
    // The font at `path` (an absolute path, or relative to the assets folder), loaded once. Never none:
    // a font whose file is missing or broken logs one warning and draws replacement boxes.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The bundled DejaVu Sans (Latin, Greek, Cyrillic, Arabic) and its bold face.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Bold();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    std::string name;
    bool IsValid() const { return valid_; }
    // The face set to a pixel size (1..512), or none for an invalid font. The face is shared: it stays
    // at that size only until the next call.
    _TTF_Font* At(int pixelSize);

private:
    explicit Font(std::string path);
    std::string path_;
    bool valid_ = false;
    _TTF_Font* face_ = nullptr;
    int size_ = 0;
};
