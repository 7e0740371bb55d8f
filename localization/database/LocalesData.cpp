/*
 * Builds a list of Locale objects from the row table on first use and feeds it to one shared
 * database, also built on first use; later calls return the same two objects.
 */
#include "localization/database/LocalesData.h"

namespace Quillwerk::Localization::Database {

const std::vector<Locale>& LocalesData::data() {
    static const std::vector<Locale> list = [] {
        std::vector<Locale> out;
        out.reserve(rows().size());
        for (const Row& r : rows())
            out.emplace_back(r.name, r.englishName, r.nativeName, r.iso, r.parent, r.isRTL, r.isNeutral);
        return out;
    }();
    return list;
}

LocaleDatabase LocalesData::BuildDatabase() {
    return LocaleDatabase::Of(data(), false);
}

LocaleDatabase& LocalesData::database() {
    static LocaleDatabase db = BuildDatabase();
    return db;
}

}  // namespace Quillwerk::Localization::Database
