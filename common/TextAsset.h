#pragma once
// A text asset of the project: a name and its whole text.
#include <optional>
#include <string>

namespace Quillwerk::Common {

struct TextAsset {
    std::string name;
    std::string text;

    // Reads the file at exactly this path; none when it cannot be read.
    static std::optional<TextAsset> Load(const std::string& path);
    // Reads a file of the game's assets folder (a path relative to it); never a file of the working
    // directory, so a file planted there cannot stand in for the game's own.
    static std::optional<TextAsset> LoadAsset(const std::string& relative);
};

}  // namespace Quillwerk::Common
