#pragma once
// A text asset of the project: a name and its whole text.
#include <optional>
#include <string>

namespace Quillwerk::Common {

struct TextAsset {
    std::string name;
    std::string text;

    // Reads a file (a path, or relative to the assets folder); none when it cannot be read.
    static std::optional<TextAsset> Load(const std::string& path);
};

}  // namespace Quillwerk::Common
