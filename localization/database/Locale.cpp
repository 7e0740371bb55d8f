/*
 * Resolves texts to locale records, folds names into lookup keys, cuts them into language and
 * region, and converts records to and from JSON. Resolving goes through the localization service's
 * database and returns a copy. The cuts rely on codes joined by dashes and on English names that
 * carry the region in brackets.
 */
#include "localization/database/Locale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "localization/LocalizationService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillwerk::Localization::Database {

const Locale& Locale::EmptyLocale() {
    static const Locale empty;
    return empty;
}

Locale Locale::FromString(std::string_view text) {
    if (LocalizationService::IsReady()) {
        const LocaleDatabase* db = LocalizationService::GetLocaleDatabase();
        // The text may be a code or an English name, since the database matches both.
        if (db && db->ContainsLocale(text)) return (*db)[text];
    }
    // Both flags are false, so an unknown text counts as a specific, left-to-right locale.
    return Locale(std::string(text), "_", "_", "_", "_", false, false);
}

std::string Locale::NormalizeLocaleName(std::string_view text) {
    // Codes and most English names are ASCII; the rest ("Swedish (Åland Islands)") are lower-cased by
    // Unicode rules, so that their lower-case forms name them too.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return Text::ToLower(text);
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale keeps keys the same on every machine. Turkish rules, for instance, would
    // turn "I" into a dotless letter and the lookup would miss.
    u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string Locale::LanguageInName() const {
    // Must come before the cut: "sr-Latn" has a dash but is already the language.
    if (isNeutral) return name;
    size_t dash = name.rfind('-');
    if (dash == std::string::npos) {
        Debug::LogError(Text::Format("specific locale with no dash! {0}", name));
        return name;
    }
    return name.substr(0, dash);
}

std::string Locale::RegionInName() const {
    // The neutral flag is not consulted, so "sr-Latn" gives "Latn".
    size_t dash = name.rfind('-');
    return dash == std::string::npos ? std::string() : name.substr(dash + 1);
}

std::string Locale::RegionInEnglishName() const {
    if (isNeutral) return "";
    size_t open = englishName.find('(');
    size_t close = englishName.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        Debug::LogError("WTF " + name);
        return "";
    }
    std::string inner = englishName.substr(open + 1, close - open - 1);
    size_t comma = inner.rfind(',');
    // Without a comma the whole bracket text is the region: "English (United States)" gives
    // "United States".
    return comma == std::string::npos ? inner : inner.substr(comma + 1);
}

std::string Locale::ToDebugString() const {
    return Text::Format("{0}, {1}, {2}, {3}, {4}, {5}", name, englishName, nativeName, isNeutral, iso, isRTL);
}

void to_json(nlohmann::json& j, const Locale& l) {
    j = nlohmann::json{{"name", l.name},        {"englishName", l.englishName}, {"nativeName", l.nativeName},
                       {"iso", l.iso},          {"parent", l.parent},           {"rtl", l.isRTL},
                       {"neutral", l.isNeutral}};
}

namespace {
template <class T>
void ReadMember(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    // A missing or null member leaves the field at its previous value. A value of the wrong type
    // throws, which LoadFromJson catches.
    if (it != j.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

void from_json(const nlohmann::json& j, Locale& l) {
    ReadMember(j, "name", l.name);
    ReadMember(j, "englishName", l.englishName);
    ReadMember(j, "nativeName", l.nativeName);
    ReadMember(j, "iso", l.iso);
    ReadMember(j, "parent", l.parent);
    ReadMember(j, "rtl", l.isRTL);
    ReadMember(j, "neutral", l.isNeutral);
}

}  // namespace Quillwerk::Localization::Database
