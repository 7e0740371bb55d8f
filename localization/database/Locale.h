#pragma once
// One culture the game can be shown in: a language ("en"), a language in one script ("sr-Latn") or a
// language as used in one region ("en-US"). A small value record; a name that is empty marks the empty
// locale that failed lookups return.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Quillwerk::Localization::Database {

class Locale {
public:
    Locale() = default;
    Locale(std::string name, std::string englishName, std::string nativeName, std::string iso,
           std::string parent, bool isRTL, bool isNeutral)
        : name(std::move(name)),
          englishName(std::move(englishName)),
          nativeName(std::move(nativeName)),
          iso(std::move(iso)),
          parent(std::move(parent)),
          isRTL(isRTL),
          isNeutral(isNeutral) {}

    // Every text empty, both flags false.
    static const Locale& EmptyLocale();

    // A locale given by a text: the localization service's database record when the service is ready
    // and knows the text, else a record with that name and "_" for the other texts.
    static Locale FromString(std::string_view text);

    const std::string& Name() const { return name; }
    const std::string& EnglishName() const { return englishName; }
    const std::string& NativeName() const { return nativeName; }
    const std::string& ISO() const { return iso; }
    const std::string& Parent() const { return parent; }
    bool IsNeutral() const { return isNeutral; }
    bool IsRTL() const { return isRTL; }
    bool IsEmpty() const { return name.empty(); }

    std::string NormalizedName() const { return NormalizeLocaleName(name); }
    std::string NormalizedEnglishName() const { return NormalizeLocaleName(englishName); }
    // Lookups ignore case: every key goes through this.
    static std::string NormalizeLocaleName(std::string_view text);

    // "sr-Latn-RS" -> "sr-Latn"; a neutral locale gives its own name.
    std::string LanguageInName() const;
    // The part after the last "-", or empty.
    std::string RegionInName() const;
    // "Chinese (Traditional, Taiwan)" -> " Taiwan"; empty for a neutral locale.
    std::string RegionInEnglishName() const;

    bool Equals(const Locale& other) const { return name == other.name; }
    bool operator==(const Locale& other) const { return Equals(other); }
    const std::string& ToString() const { return name; }
    operator const std::string&() const { return name; }
    // "name, English name, native name, neutral, ISO, RTL".
    std::string ToDebugString() const;

    std::string name;
    std::string englishName;
    std::string nativeName;
    std::string iso;
    std::string parent;
    bool isRTL = false;
    bool isNeutral = false;
};

// The JSON form: {"name", "englishName", "nativeName", "iso", "parent", "rtl", "neutral"}.
void to_json(nlohmann::json& j, const Locale& l);
void from_json(const nlohmann::json& j, Locale& l);

}  // namespace Quillwerk::Localization::Database
