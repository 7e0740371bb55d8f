/*
 * Filters the full locale table down to its neutral rows and builds a shared database from them,
 * both on first use.
 */
#include "localization/database/LanguagesData.h"

#include "localization/database/LocalesData.h"

namespace Quillwerk::Localization::Database {

const std::vector<Locale>& LanguagesData::data() {
    static const std::vector<Locale> list = [] {
        std::vector<Locale> out;
        for (const Locale& l : LocalesData::data())
            if (l.isNeutral) out.push_back(l);
        return out;
    }();
    return list;
}

LocaleDatabase LanguagesData::BuildDatabase() {
    // False skips validation, so the rows go straight to indexing.
    return LocaleDatabase::Of(data(), false);
}

LocaleDatabase& LanguagesData::database() {
    static LocaleDatabase db = BuildDatabase();
    return db;
}

}  // namespace Quillwerk::Localization::Database
