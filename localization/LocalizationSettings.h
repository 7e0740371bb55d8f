#pragma once
// Settings for the package's own JSON handling: reading goes on past an error, which is logged as a
// warning.
#include <string>

namespace Quillwerk::Localization {

class LocalizationSettings {
public:
    // Writes "Json error: ..." at warning level; the error counts as handled.
    static bool OnJsonError(const std::string& error);
};

}  // namespace Quillwerk::Localization
