/*
 * Reads a whole text file, trying the path as given first and the asset folder second, and gives
 * nullopt when the read fails.
 */
#include "localization/common/TextAsset.h"

#include <filesystem>

#include "platform/Files.h"

namespace Quillwerk::Common {

std::optional<TextAsset> TextAsset::Load(const std::string& path) {
    std::string full = Files::Exists(path) ? path : Files::AssetPath(path);
    std::optional<std::string> text = Files::ReadText(full);
    if (!text) return std::nullopt;
    // Keeps the file name with its extension and drops the folders.
    return TextAsset{std::filesystem::path(full).filename().string(), std::move(*text)};
}

}  // namespace Quillwerk::Common
