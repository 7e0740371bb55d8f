#pragma once

namespace Quillwerk::Localization::Database {

// Which locale database the localization service uses.
enum class DatabasePreset { None = 0, Languages = 1, Locales = 2, Custom = 3 };

}  // namespace Quillwerk::Localization::Database
