#pragma once
// Settings for the package's own JSON handling: reference loops are ignored, enumerations are
// written as their names, and an error is logged as a warning and counts as handled, so that reading
// goes on. (Translation files and the locale database are read with the JSON library's defaults.)
#include <functional>
#include <string>

namespace Quillwerk::Localization {

struct JsonSettings {
    bool ignoreReferenceLoops = false;
    bool enumsAsNames = false;
    // Called with the error's text; true when it is handled and reading may go on.
    std::function<bool(const std::string& error)> errorHandler;
};

class LocalizationSettings {
public:
    // Made on first use by CreateJsonSettings.
    static const JsonSettings& jsonSettings();
    static JsonSettings CreateJsonSettings();
    // Writes "Json error: ..." at warning level; the error counts as handled.
    static bool OnJsonError(const std::string& error);
};

}  // namespace Quillwerk::Localization
