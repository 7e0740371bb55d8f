/*
 * Turns ICU locales into plain CultureInfo records that hold no ICU types. Each lookup, whether by
 * system preference, by code or over the full list, ends in Describe, so names, ISO code and
 * direction are derived the same way everywhere. SystemLanguage and the text helpers read from
 * those records. Nothing is cached: every call asks ICU again.
 */
#include "localization/CultureUtil.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/System.h"

namespace Quillwerk::Localization {

namespace {
std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Language, script and region only: "en_US_POSIX" and "de_DE@euro" become "en-US" and "de-DE".
std::string CodeOf(const icu::Locale& l) {
    // ICU returns empty strings, not null, for absent parts, so testing the first character is
    // enough: zh_Hant_TW gives "zh-Hant-TW", plain "de" stays "de".
    std::string code = l.getLanguage();
    if (*l.getScript()) code += std::string("-") + l.getScript();
    if (*l.getCountry()) code += std::string("-") + l.getCountry();
    return code;
}

CultureInfo Describe(const icu::Locale& l) {
    CultureInfo c;
    c.name = CodeOf(l);
    // Drops variants and keywords, which would otherwise show up in the display names. This
    // constructor takes no script, so a locale with one is rebuilt from its code below.
    icu::Locale plain(l.getLanguage(), l.getCountry(), nullptr);
    if (*l.getScript()) {
        UErrorCode status = U_ZERO_ERROR;
        plain = icu::Locale::forLanguageTag(c.name, status);
    }
    icu::UnicodeString text;
    c.englishName = Utf8(plain.getDisplayName(icu::Locale::getEnglish(), text));
    text.remove();
    // Passing the locale as its own display language yields the native name.
    c.nativeName = Utf8(plain.getDisplayName(plain, text));
    c.threeLetterISOLanguageName = l.getISO3Language();
    c.isRightToLeft = l.isRightToLeft();
    return c;
}
}  // namespace

CultureInfo CultureUtil::SystemCultureInfo() {
    // The system's first preferred language (the phone's settings; LANG and LANGUAGE on desktop), else
    // ICU's default. "C" and "POSIX" name no language.
    for (const std::string& tag : System::PreferredLocales()) {
        if (tag == "C" || tag == "POSIX") continue;
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale l = icu::Locale::forLanguageTag(tag, status);
        // A tag such as "und" parses without error yet has no language, so success alone does not
        // qualify it and the next preference is tried.
        if (U_SUCCESS(status) && *l.getLanguage()) return Describe(l);
    }
    return Describe(icu::Locale::getDefault());
}

std::string CultureUtil::SystemLanguage() {
    return SystemCultureInfo().englishName;
}

CultureInfo CultureUtil::GetCulture(const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale l = icu::Locale::forLanguageTag(code, status);
    // An unparsable code raises no error: the root locale has no language, so the caller gets a
    // record with an empty name.
    return Describe(U_FAILURE(status) ? icu::Locale::getRoot() : l);
}

std::vector<CultureInfo> CultureUtil::AllCultures() {
    int32_t count = 0;
    // The array belongs to ICU and must not be freed.
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    std::vector<CultureInfo> out;
    out.reserve(count);
    for (int32_t i = 0; i < count; ++i) out.push_back(Describe(all[i]));
    return out;
}

std::string CultureUtil::ToStringExt(const CultureInfo& c) {
    return Text::Format("CI: name: {0}, nativename: {1}, englishname: {2}, ISO: {3}, RTL: {4}", c.name,
                        c.nativeName, c.englishName, c.threeLetterISOLanguageName, c.isRightToLeft);
}

void CultureUtil::PrintAllCultures() {
    std::string text;
    for (const CultureInfo& c : AllCultures()) text += c.englishName + "\n";
    Debug::Log(text);
}

}  // namespace Quillwerk::Localization
