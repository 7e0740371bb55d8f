#include "common/TextAsset.h"

#include <filesystem>

#include "platform/core/Files.h"

namespace Quillwerk::Common {

std::optional<TextAsset> TextAsset::Load(const std::string& path) {
    std::optional<std::string> text = Files::ReadText(path);
    if (!text) return std::nullopt;
    // Editors on some systems save UTF-8 with a byte-order mark; it is not part of the text (and would
    // otherwise stick to the first key of a translation file).
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return TextAsset{std::filesystem::path(path).filename().string(), std::move(*text)};
}

std::optional<TextAsset> TextAsset::LoadAsset(const std::string& relative) {
    return Load(Files::AssetPath(relative));
}

}  // namespace Quillwerk::Common
