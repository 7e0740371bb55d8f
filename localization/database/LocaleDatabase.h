#pragma once
// A set of locales indexed and sorted by name and by English name (both ignoring case), split into
// neutral and specific locales, with each locale's parent chain. Filled once; read-only afterwards.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localization/database/Locale.h"

namespace Quillwerk::Localization::Database {

class LocaleDatabase {
public:
    LocaleDatabase() = default;
    // Lists point into the records, so a database moves but is never copied.
    LocaleDatabase(const LocaleDatabase&) = delete;
    LocaleDatabase& operator=(const LocaleDatabase&) = delete;
    LocaleDatabase(LocaleDatabase&&) = default;
    LocaleDatabase& operator=(LocaleDatabase&&) = default;

    // An empty database marked loaded.
    static LocaleDatabase& EmptyDatabase();
    // A new database filled with the locales (LoadFromCollection).
    static LocaleDatabase Of(const std::vector<Locale>& locales, bool validate);

    bool loaded() const { return loaded_; }
    void LoadFromCollection(const std::vector<Locale>& locales, bool validate);
    // A JSON array of locale records. A text that does not parse is reported once (with the source's
    // name and the parser's message) and loads an empty set; false then.
    bool LoadFromJson(const std::string& text, const std::string& sourceName = "");

    // By code or English name, in any case.
    bool ContainsLocale(std::string_view text) const;
    // The record named by code or English name, in any case; EmptyLocale when there is none.
    const Locale& operator[](std::string_view text) const;
    // Lookup by code only; null when missing.
    const Locale* FindByName(std::string_view text) const;
    size_t Count() const { return records_.size(); }

    // Records by position (load order), for walks that must not look texts up at every step.
    const Locale& At(int index) const { return records_[index]; }
    const std::string& NormalizedNameAt(int index) const { return normalizedNames_[index]; }
    // Position of the record that a text (code or English name, any case) names; -1 when none.
    int IndexOf(std::string_view text) const;
    // Position of the record's parent; -1 when it has none or the database lacks it.
    int ParentIndexAt(int index) const { return parentIndex_[index]; }

    using LocaleList = std::vector<const Locale*>;
    const LocaleList& allLocalesByName() const { return lists_[kAll][kByName]; }
    const LocaleList& allLocalesByEnglishName() const { return lists_[kAll][kByEnglish]; }
    const LocaleList& neutralLocalesByName() const { return lists_[kNeutral][kByName]; }
    const LocaleList& neutralLocalesByEnglishName() const { return lists_[kNeutral][kByEnglish]; }
    const LocaleList& specificLocalesByName() const { return lists_[kSpecific][kByName]; }
    const LocaleList& specificLocalesByEnglishName() const { return lists_[kSpecific][kByEnglish]; }

    const Locale& GetNeutralLocale(const Locale& locale) const;
    // The chain from the top ancestor down to the locale: "zh/zh-Hant/zh-TW".
    std::string GetLocaleNamePath(const Locale& locale, std::string_view delimiter) const;
    std::string GetLocaleEnglishNamePath(const Locale& locale, std::string_view delimiter) const;
    // Paths with "/" of a locale of this database (empty for others).
    const std::string& GetLocalePathFromCache(const Locale& locale) const;
    const std::string& GetLocaleEnglishPathFromCache(const Locale& locale) const;
    bool HasChildren(const Locale& locale) const;
    // The neutral locale (first, when includeNeutral) and its children in load order. Throws
    // std::invalid_argument for a specific locale.
    std::vector<Locale> GetSpecificLocales(const Locale& locale, bool includeNeutral) const;

    bool ValidateDatabase() const;
    void Clear();
    // Writes every locale by name to the log.
    void Dump() const;
    std::string ToListString() const;

    static int NormalizeAndCompare(std::string_view x, std::string_view y);

private:
    enum { kAll = 0, kNeutral = 1, kSpecific = 2 };
    enum { kByName = 0, kByEnglish = 1 };
    // Keys view the records' own texts and compare their lower-case forms; ASCII texts are folded
    // byte by byte, so most lookups need no lower-case copies.
    struct CaseInsensitiveHash {
        size_t operator()(std::string_view s) const;
    };
    struct CaseInsensitiveEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Index = std::unordered_map<std::string_view, uint32_t, CaseInsensitiveHash, CaseInsensitiveEqual>;

    const Locale* FindByEnglishName(std::string_view lower) const;
    const Locale* FindLower(std::string_view lower) const;
    int IndexOfLower(std::string_view lower) const;
    void BuildCachedPath(int index, bool english, std::vector<uint8_t>& state);
    std::string BuildPath(const Locale& locale, std::string_view delimiter, bool english) const;
    void Rebuild();

    bool loaded_ = false;
    std::vector<Locale> records_;  // in load order
    Index byName_;                 // name (any case) -> record
    Index byEnglishName_;          // English name (any case) -> record
    std::unordered_map<std::string_view, std::vector<uint32_t>, CaseInsensitiveHash, CaseInsensitiveEqual>
        parentToChildren_;
    LocaleList lists_[3][2];
    std::vector<std::string> pathCache_, englishPathCache_;  // per record
    std::vector<std::string> normalizedNames_;               // per record
    std::vector<int> parentIndex_;                           // per record
};

struct NormalizedLocaleNameComparer {
    bool operator()(std::string_view x, std::string_view y) const {
        return LocaleDatabase::NormalizeAndCompare(x, y) < 0;
    }
};

}  // namespace Quillwerk::Localization::Database
