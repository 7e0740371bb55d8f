#pragma once
// The built-in table of the 278 neutral locales: the neutral rows of LocalesData, in the same order.
#include <vector>

#include "localization/database/LocaleDatabase.h"

namespace Quillwerk::Localization::Database {

class LanguagesData {
public:
    static const std::vector<Locale>& data();
    static LocaleDatabase& database();
    static LocaleDatabase BuildDatabase();
};

}  // namespace Quillwerk::Localization::Database
