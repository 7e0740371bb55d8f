#pragma once
// A TrueType font file, opened at each pixel size it is drawn at (through SDL2_ttf).
#include <map>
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
    // The face at a pixel size (1..512), or none for an invalid font.
    _TTF_Font* At(int pixelSize);

private:
    explicit Font(std::string path);
    std::string path_;
    bool valid_ = false;
    std::map<int, _TTF_Font*> sizes_;
};
