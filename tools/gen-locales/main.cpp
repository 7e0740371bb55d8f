// gen-locales: writes the game's built-in locale table, localization/database/LocalesDataTable.cpp.
//
// The table is committed; this tool is run by hand (never by the build) after a change to the lists
// below or to move to newer ICU display names:
//   gen-locales [--check] [OUTPUT]
// OUTPUT defaults to the table in the source tree. With --check nothing is written: the tool exits
// with 1 when the committed table differs from what it would write.
//
// Codes, parents, neutral and right-to-left flags and ISO codes come from the lists in this file;
// English and native display names come from ICU, with a few fixes where ICU has no data for a
// language or words a name differently from the name in common use.
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/StopSignal.h"

namespace {

// Every supported code. Each top-level language is followed by its descendants in parentheses; the
// nesting gives the parent links.
constexpr const char* kCodeTree =
    "aa (aa-DJ, aa-ER, aa-ET); af (af-NA, af-ZA); agq (agq-CM); ak (ak-GH); am (am-ET); ar (ar-001, "
    "ar-AE, ar-BH, ar-DJ, ar-DZ, ar-EG, ar-ER, ar-IL, ar-IQ, ar-JO, ar-KM, ar-KW, ar-LB, ar-LY, "
    "ar-MA, ar-MR, ar-OM, ar-PS, ar-QA, ar-SA, ar-SD, ar-SO, ar-SS, ar-SY, ar-TD, ar-TN, ar-YE); arn "
    "(arn-CL); as (as-IN); asa (asa-TZ); ast (ast-ES); az (az-Cyrl (az-Cyrl-AZ), az-Latn "
    "(az-Latn-AZ)); ba (ba-RU); bas (bas-CM); be (be-BY); bem (bem-ZM); bez (bez-TZ); bg (bg-BG); bin "
    "(bin-NG); bm (bm-Latn (bm-Latn-ML)); bn (bn-BD, bn-IN); bo (bo-CN, bo-IN); br (br-FR); brx "
    "(brx-IN); bs (bs-Cyrl (bs-Cyrl-BA), bs-Latn (bs-Latn-BA)); byn (byn-ER); ca (ca-AD, ca-ES "
    "(ca-ES-valencia), ca-FR, ca-IT); ce (ce-RU); cgg (cgg-UG); chr (chr-Cher (chr-Cher-US)); co "
    "(co-FR); cs (cs-CZ); cu (cu-RU); cy (cy-GB); da (da-DK, da-GL); dav (dav-KE); de (de-AT, de-BE, "
    "de-CH, de-DE, de-IT, de-LI, de-LU); dje (dje-NE); dua (dua-CM); dv (dv-MV); dyo (dyo-SN); dz "
    "(dz-BT); ebu (ebu-KE); ee (ee-GH, ee-TG); el (el-CY, el-GR); en (en-001, en-029, en-150, en-AG, "
    "en-AI, en-AS, en-AT, en-AU, en-BB, en-BE, en-BI, en-BM, en-BS, en-BW, en-BZ, en-CA, en-CC, "
    "en-CH, en-CK, en-CM, en-CX, en-CY, en-DE, en-DK, en-DM, en-ER, en-FI, en-FJ, en-FK, en-FM, "
    "en-GB, en-GD, en-GG, en-GH, en-GI, en-GM, en-GU, en-GY, en-HK, en-ID, en-IE, en-IL, en-IM, "
    "en-IN, en-IO, en-JE, en-JM, en-KE, en-KI, en-KN, en-KY, en-LC, en-LR, en-LS, en-MG, en-MH, "
    "en-MO, en-MP, en-MS, en-MT, en-MU, en-MW, en-MY, en-NA, en-NF, en-NG, en-NL, en-NR, en-NU, "
    "en-NZ, en-PG, en-PH, en-PK, en-PN, en-PR, en-PW, en-RW, en-SB, en-SC, en-SD, en-SE, en-SG, "
    "en-SH, en-SI, en-SL, en-SS, en-SX, en-SZ, en-TC, en-TK, en-TO, en-TT, en-TV, en-TZ, en-UG, "
    "en-UM, en-US, en-VC, en-VG, en-VI, en-VU, en-WS, en-ZA, en-ZM, en-ZW); eo (eo-001); es (es-419, "
    "es-AR, es-BO, es-BR, es-BZ, es-CL, es-CO, es-CR, es-CU, es-DO, es-EC, es-ES, es-GQ, es-GT, "
    "es-HN, es-MX, es-NI, es-PA, es-PE, es-PH, es-PR, es-PY, es-SV, es-US, es-UY, es-VE); et (et-EE); "
    "eu (eu-ES); ewo (ewo-CM); fa (fa-IR); ff (ff-Latn (ff-Latn-BF, ff-Latn-CM, ff-Latn-GH, "
    "ff-Latn-GM, ff-Latn-GN, ff-Latn-GW, ff-Latn-LR, ff-Latn-MR, ff-Latn-NE, ff-Latn-NG, ff-Latn-SL, "
    "ff-Latn-SN)); fi (fi-FI); fil (fil-PH); fo (fo-DK, fo-FO); fr (fr-029, fr-BE, fr-BF, fr-BI, "
    "fr-BJ, fr-BL, fr-CA, fr-CD, fr-CF, fr-CG, fr-CH, fr-CI, fr-CM, fr-DJ, fr-DZ, fr-FR, fr-GA, "
    "fr-GF, fr-GN, fr-GP, fr-GQ, fr-HT, fr-KM, fr-LU, fr-MA, fr-MC, fr-MF, fr-MG, fr-ML, fr-MQ, "
    "fr-MR, fr-MU, fr-NC, fr-NE, fr-PF, fr-PM, fr-RE, fr-RW, fr-SC, fr-SN, fr-SY, fr-TD, fr-TG, "
    "fr-TN, fr-VU, fr-WF, fr-YT); fur (fur-IT); fy (fy-NL); ga (ga-IE); gd (gd-GB); gl (gl-ES); gn "
    "(gn-PY); gsw (gsw-CH, gsw-FR, gsw-LI); gu (gu-IN); guz (guz-KE); gv (gv-IM); ha (ha-Latn "
    "(ha-Latn-GH, ha-Latn-NE, ha-Latn-NG)); haw (haw-US); he (he-IL); hi (hi-IN); hr (hr-BA, hr-HR); "
    "hsb (dsb (dsb-DE), hsb-DE); hu (hu-HU); hy (hy-AM); ia (ia-001); ibb (ibb-NG); id (id-ID); ig "
    "(ig-NG); ii (ii-CN); is (is-IS); it (it-CH, it-IT, it-SM, it-VA); iu (iu-Cans (iu-Cans-CA), "
    "iu-Latn (iu-Latn-CA)); ja (ja-JP); jgo (jgo-CM); jmc (jmc-TZ); jv (jv-Java (jv-Java-ID), jv-Latn "
    "(jv-Latn-ID)); ka (ka-GE); kab (kab-DZ); kam (kam-KE); kde (kde-TZ); kea (kea-CV); khq (khq-ML); "
    "ki (ki-KE); kk (kk-KZ); kkj (kkj-CM); kl (kl-GL); kln (kln-KE); km (km-KH); kn (kn-IN); ko "
    "(ko-KP, ko-KR); kok (kok-IN); kr (kr-Latn (kr-Latn-NG)); ks (ks-Arab (ks-Arab-IN), ks-Deva "
    "(ks-Deva-IN)); ksb (ksb-TZ); ksf (ksf-CM); ksh (ksh-DE); ku (ku-Arab (ku-Arab-IQ, ku-Arab-IR)); "
    "kw (kw-GB); ky (ky-KG); la (la-001); lag (lag-TZ); lb (lb-LU); lg (lg-UG); lkt (lkt-US); ln "
    "(ln-AO, ln-CD, ln-CF, ln-CG); lo (lo-LA); lrc (lrc-IQ, lrc-IR); lt (lt-LT); lu (lu-CD); luo "
    "(luo-KE); luy (luy-KE); lv (lv-LV); mas (mas-KE, mas-TZ); mer (mer-KE); mfe (mfe-MU); mg "
    "(mg-MG); mgh (mgh-MZ); mgo (mgo-CM); mi (mi-NZ); mk (mk-MK); ml (ml-IN); mn (mn-Cyrl (mn-MN), "
    "mn-Mong (mn-Mong-CN, mn-Mong-MN)); mni (mni-IN); moh (moh-CA); mr (mr-IN); ms (ms-BN, ms-MY, "
    "ms-SG); mt (mt-MT); mua (mua-CM); my (my-MM); mzn (mzn-IR); naq (naq-NA); nd (nd-ZW); nds "
    "(nds-DE, nds-NL); ne (ne-IN, ne-NP); nl (nl-AW, nl-BE, nl-BQ, nl-CW, nl-NL, nl-SR, nl-SX); nmg "
    "(nmg-CM); nnh (nnh-CM); no (nb (nb-NO, nb-SJ), nn (nn-NO)); nqo (nqo-GN); nr (nr-ZA); nso "
    "(nso-ZA); nus (nus-SS); nyn (nyn-UG); oc (oc-FR); om (om-ET, om-KE); or (or-IN); os (os-GE, "
    "os-RU); pa (pa-Arab (pa-Arab-PK), pa-Guru (pa-Guru-IN)); pap (pap-029); pl (pl-PL); prg "
    "(prg-001); prs (prs-AF); ps (ps-AF); pt (pt-AO, pt-BR, pt-CH, pt-CV, pt-GQ, pt-GW, pt-LU, pt-MO, "
    "pt-MZ, pt-PT, pt-ST, pt-TL); quc (quc-Latn (quc-Latn-GT)); quz (quz-BO, quz-EC, quz-PE); rm "
    "(rm-CH); rn (rn-BI); ro (ro-MD, ro-RO); rof (rof-TZ); ru (ru-BY, ru-KG, ru-KZ, ru-MD, ru-RU, "
    "ru-UA); rw (rw-RW); rwk (rwk-TZ); sa (sa-IN); sah (sah-RU); saq (saq-KE); sbp (sbp-TZ); sd "
    "(sd-Arab (sd-Arab-PK), sd-Deva (sd-Deva-IN)); se (se-FI, se-NO, se-SE, sma (sma-NO, sma-SE), smj "
    "(smj-NO, smj-SE), smn (smn-FI), sms (sms-FI)); seh (seh-MZ); ses (ses-ML); sg (sg-CF); shi "
    "(shi-Latn (shi-Latn-MA), shi-Tfng (shi-Tfng-MA)); si (si-LK); sk (sk-SK); sl (sl-SI); sn "
    "(sn-Latn (sn-Latn-ZW)); so (so-DJ, so-ET, so-KE, so-SO); sq (sq-AL, sq-MK, sq-XK); sr (sr-Cyrl "
    "(sr-Cyrl-BA, sr-Cyrl-ME, sr-Cyrl-RS, sr-Cyrl-XK), sr-Latn (sr-Latn-BA, sr-Latn-ME, sr-Latn-RS, "
    "sr-Latn-XK)); ss (ss-SZ, ss-ZA); ssy (ssy-ER); st (st-LS, st-ZA); sv (sv-AX, sv-FI, sv-SE); sw "
    "(sw-CD, sw-KE, sw-TZ, sw-UG); syr (syr-SY); ta (ta-IN, ta-LK, ta-MY, ta-SG); te (te-IN); teo "
    "(teo-KE, teo-UG); tg (tg-Cyrl (tg-Cyrl-TJ)); th (th-TH); ti (ti-ER, ti-ET); tig (tig-ER); tk "
    "(tk-TM); tn (tn-BW, tn-ZA); to (to-TO); tr (tr-CY, tr-TR); ts (ts-ZA); tt (tt-RU); twq (twq-NE); "
    "tzm (tzm-Arab (tzm-Arab-MA), tzm-Latn (tzm-Latn-DZ, tzm-Latn-MA), tzm-Tfng (tzm-Tfng-MA)); ug "
    "(ug-CN); uk (uk-UA); ur (ur-IN, ur-PK); uz (uz-Arab (uz-Arab-AF), uz-Cyrl (uz-Cyrl-UZ), uz-Latn "
    "(uz-Latn-UZ)); vai (vai-Latn (vai-Latn-LR), vai-Vaii (vai-Vaii-LR)); ve (ve-ZA); vi (vi-VN); vo "
    "(vo-001); vun (vun-TZ); wae (wae-CH); wal (wal-ET); wo (wo-SN); xh (xh-ZA); xog (xog-UG); yav "
    "(yav-CM); yi (yi-001); yo (yo-BJ, yo-NG); zgh (zgh-Tfng (zgh-Tfng-MA)); zh (zh-Hans (zh-CN, "
    "zh-Hans-HK, zh-Hans-MO, zh-SG), zh-Hant (zh-HK, zh-MO, zh-TW)); zu (zu-ZA)";

// Parents that are not the code without its last part.
const std::map<std::string, std::string> kParentExceptions = {
    {"dsb", "hsb"},       {"nb", "no"},         {"nn", "no"},         {"sma", "se"},
    {"smj", "se"},        {"smn", "se"},        {"sms", "se"},        {"mn-MN", "mn-Cyrl"},
    {"zh-CN", "zh-Hans"}, {"zh-SG", "zh-Hans"}, {"zh-HK", "zh-Hant"}, {"zh-MO", "zh-Hant"},
    {"zh-TW", "zh-Hant"},
};

const std::set<std::string> kRightToLeft = {
    "ar",         "ar-001", "ar-AE",    "ar-BH",       "ar-DJ",      "ar-DZ", "ar-EG",   "ar-ER",
    "ar-IL",      "ar-IQ",  "ar-JO",    "ar-KM",       "ar-KW",      "ar-LB", "ar-LY",   "ar-MA",
    "ar-MR",      "ar-OM",  "ar-PS",    "ar-QA",       "ar-SA",      "ar-SD", "ar-SO",   "ar-SS",
    "ar-SY",      "ar-TD",  "ar-TN",    "ar-YE",       "dv",         "dv-MV", "fa",      "fa-IR",
    "he",         "he-IL",  "ku",       "ku-Arab",     "ku-Arab-IQ", "nqo",   "nqo-GN",  "pa-Arab",
    "pa-Arab-PK", "prs",    "prs-AF",   "ps",          "ps-AF",      "sd",    "sd-Arab", "sd-Arab-PK",
    "syr",        "syr-SY", "tzm-Arab", "tzm-Arab-MA", "ug",         "ug-CN", "ur",      "ur-IN",
    "ur-PK",      "yi",     "yi-001",
};

// Specific locales whose ISO code is not their language's.
const std::map<std::string, std::string> kIsoExceptions = {{"quz-EC", "que"}, {"quz-PE", "qup"}};

// Native names of languages for which ICU carries no data of their own.
const std::map<std::string, std::string> kNativeLanguageNames = {
    {"aa", "Qafar"},
};

// Whole names where ICU's wording is not the one in common use (a variant named as a language, or a
// language without ICU data whose country names are known).
struct NameFix {
    const char* englishName;
    const char* nativeName;
};
const std::map<std::string, NameFix> kNameFixes = {
    {"aa-DJ", {"Afar (Djibouti)", "Qafar (Yabuuti)"}},
    {"aa-ER", {"Afar (Eritrea)", "Qafar (Eretria)"}},
    {"aa-ET", {"Afar (Ethiopia)", "Qafar (Otobbia)"}},
    {"ca-ES-valencia", {"Valencian (Spain)", "valencià (Espanya)"}},
};

struct Entry {
    std::string code;
    std::string parent;
};

// Parses "code (child, child (grandchild)); code ..." into entries in reading order.
class TreeParser {
public:
    explicit TreeParser(std::string_view text) : text_(text) {}

    std::vector<Entry> Parse() {
        List("");
        if (pos_ != text_.size()) Fail("unexpected text");
        return entries_;
    }

private:
    void List(const std::string& parent) {
        for (;;) {
            std::string code = Code();
            entries_.push_back({code, parent});
            if (Accept(" (")) {
                List(code);
                if (!Accept(")")) Fail("missing )");
            }
            if (!Accept(", ") && !Accept("; ")) return;
        }
    }
    std::string Code() {
        size_t start = pos_;
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-'))
            ++pos_;
        if (pos_ == start) Fail("missing code");
        return std::string(text_.substr(start, pos_ - start));
    }
    bool Accept(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    [[noreturn]] void Fail(const char* what) {
        throw std::runtime_error(std::string("code list: ") + what + " at " + std::to_string(pos_));
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::vector<Entry> entries_;
};

std::vector<std::string> SplitCode(const std::string& code) {
    std::vector<std::string> parts;
    std::stringstream in(code);
    for (std::string part; std::getline(in, part, '-');) parts.push_back(part);
    return parts;
}

bool IsRegion(const std::string& part) {
    auto all = [&](auto pred) { return std::all_of(part.begin(), part.end(), pred); };
    return (part.size() == 2 && all([](unsigned char c) { return std::isupper(c); })) ||
           (part.size() == 3 && all([](unsigned char c) { return std::isdigit(c); }));
}

bool IsScript(const std::string& part) {
    return part.size() == 4 && std::isupper(static_cast<unsigned char>(part[0])) && !IsRegion(part);
}

bool IsNeutral(const std::string& code) {
    auto parts = SplitCode(code);
    return std::none_of(parts.begin() + 1, parts.end(), IsRegion);
}

std::string RuleParent(const std::string& code) {
    if (auto it = kParentExceptions.find(code); it != kParentExceptions.end()) return it->second;
    auto dash = code.rfind('-');
    return dash == std::string::npos ? "" : code.substr(0, dash);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::Locale IcuLocale(const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(code, status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU does not read the code " + code);
    return locale;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// English name: language, then script and region in parentheses. A locale that names no script but
// sits under a script locale (zh-TW under zh-Hant) is named with its parent's script.
std::string EnglishName(const Entry& e, const std::map<std::string, std::string>& parents) {
    auto parts = SplitCode(e.code);
    if (parts.size() > 1 && !IsScript(parts[1]) && !e.parent.empty()) {
        auto parentParts = SplitCode(e.parent);
        if (parentParts.size() > 1 && IsScript(parentParts[1]))
            parts.insert(parts.begin() + 1, parentParts[1]);
    }
    std::string tag = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) tag += "-" + parts[i];
    (void)parents;
    icu::UnicodeString name;
    IcuLocale(tag).getDisplayName(icu::Locale::getEnglish(), name);
    std::string text = Utf8(name);
    // ICU writes alternative names in brackets ("Myanmar [Burma]"); keep the first.
    for (size_t open = text.find(" ["); open != std::string::npos; open = text.find(" [")) {
        size_t close = text.find(']', open);
        text.erase(open, close - open + 1);
    }
    // Every part in parentheses starts with a capital ("world" -> "World").
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == '(' || (text[i] == ' ' && i > 0 && text[i - 1] == ',')) &&
            std::islower(static_cast<unsigned char>(text[i + 1])))
            text[i + 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    return text;
}

// ICU's name of one part of the locale in the locale's own language; none when ICU only has a
// fallback for it.
using PartNamer = int32_t (*)(const char*, const char*, UChar*, int32_t, UErrorCode*);
bool OwnPartName(PartNamer namer, const char* id, std::string& out) {
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = namer(id, id, buffer, 256, &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return false;
    out = Utf8(icu::UnicodeString(buffer, n));
    return true;
}

std::string EnglishPartName(PartNamer namer, const char* id) {
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = namer(id, "en", buffer, 256, &status);
    return Utf8(icu::UnicodeString(buffer, n));
}

// Native name: the locale's own code named in its own language. Where ICU lacks the language or some
// of its parts, the missing parts are taken from the native language list or from English.
std::string NativeName(const Entry& e) {
    icu::Locale locale = IcuLocale(e.code);
    const char* id = locale.getName();
    std::string language, script, region;
    bool hasLanguage = OwnPartName(uloc_getDisplayLanguage, id, language);
    bool hasScript = !*locale.getScript() || OwnPartName(uloc_getDisplayScript, id, script);
    bool hasRegion = !*locale.getCountry() || OwnPartName(uloc_getDisplayCountry, id, region);
    std::string text;
    if (hasLanguage && hasScript && hasRegion) {
        icu::UnicodeString name;
        locale.getDisplayName(locale, name);
        text = Utf8(name);
    } else {
        if (!hasLanguage) {
            auto known = kNativeLanguageNames.find(locale.getLanguage());
            language = known != kNativeLanguageNames.end() ? known->second
                                                           : EnglishPartName(uloc_getDisplayLanguage, id);
        }
        std::vector<std::string> qualifiers;
        if (*locale.getScript())
            qualifiers.push_back(hasScript ? script : EnglishPartName(uloc_getDisplayScript, id));
        if (*locale.getCountry())
            qualifiers.push_back(hasRegion ? region : EnglishPartName(uloc_getDisplayCountry, id));
        text = language;
        for (size_t i = 0; i < qualifiers.size(); ++i) text += (i == 0 ? " (" : ", ") + qualifiers[i];
        if (!qualifiers.empty()) text += ")";
    }
    // Full-width punctuation of the East Asian patterns is written in its plain form: 中文(台灣).
    ReplaceAll(text, "（", "(");
    ReplaceAll(text, "）", ")");
    ReplaceAll(text, "，", ", ");
    return text;
}

std::string IsoCode(const Entry& e) {
    if (auto it = kIsoExceptions.find(e.code); it != kIsoExceptions.end()) return it->second;
    std::string language = SplitCode(e.code)[0];
    std::string iso = icu::Locale(language.c_str()).getISO3Language();
    if (iso.empty() && language.size() == 3) iso = language;
    if (iso.size() != 3) throw std::runtime_error("no three-letter code for " + e.code);
    return iso;
}

struct Row {
    std::string name, englishName, nativeName, iso, parent;
    bool isRTL = false, isNeutral = false;
};

std::vector<Row> BuildRows() {
    std::vector<Entry> entries = TreeParser(kCodeTree).Parse();
    std::map<std::string, std::string> parents;
    for (const Entry& e : entries) {
        if (!parents.emplace(e.code, e.parent).second) throw std::runtime_error("code twice: " + e.code);
        if (RuleParent(e.code) != e.parent)
            throw std::runtime_error(e.code + ": listed under '" + e.parent + "', rule says '" +
                                     RuleParent(e.code) + "'");
    }
    for (const std::string& code : kRightToLeft)
        if (!parents.count(code)) throw std::runtime_error("right-to-left code not listed: " + code);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return Lower(a.code) < Lower(b.code); });

    std::vector<Row> rows;
    std::set<std::string> englishNames;
    for (const Entry& e : entries) {
        Row row;
        row.name = e.code;
        row.parent = e.parent;
        row.iso = IsoCode(e);
        row.isRTL = kRightToLeft.count(e.code) > 0;
        row.isNeutral = IsNeutral(e.code);
        if (auto fix = kNameFixes.find(e.code); fix != kNameFixes.end()) {
            row.englishName = fix->second.englishName;
            row.nativeName = fix->second.nativeName;
        } else {
            row.englishName = EnglishName(e, parents);
            row.nativeName = NativeName(e);
        }
        if (!englishNames.insert(Lower(row.englishName)).second)
            throw std::runtime_error("English name twice: " + row.englishName);
        rows.push_back(row);
    }
    return rows;
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string TableSource(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "// Generated by tools/gen-locales from its code lists and ICU " << U_ICU_VERSION
        << " display names. Do not edit:\n"
           "// change the tool and run it again.\n"
           "#include \"localization/database/LocalesData.h\"\n"
           "\n"
           "namespace Quillwerk::Localization::Database {\n"
           "namespace {\n"
           "// clang-format off\n"
           "constexpr LocalesData::Row kRows[] = {\n";
    for (const Row& r : rows) {
        out << "    {" << Quoted(r.name) << ", " << Quoted(r.englishName) << ", " << Quoted(r.nativeName)
            << ", " << Quoted(r.iso) << ", " << Quoted(r.parent) << ", " << (r.isRTL ? "true" : "false")
            << ", " << (r.isNeutral ? "true" : "false") << "},\n";
    }
    out << "};\n"
           "// clang-format on\n"
           "}  // namespace\n"
           "\n"
           "std::span<const LocalesData::Row> LocalesData::rows() {\n"
           "    return kRows;\n"
           "}\n"
           "}  // namespace Quillwerk::Localization::Database\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    StopSignal::Install();
    bool check = false;
    std::string output;
#ifdef DYEHOUSE_SOURCE_DIR
    output = DYEHOUSE_SOURCE_DIR "/localization/database/LocalesDataTable.cpp";
#endif
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << "usage: gen-locales [--check] [OUTPUT]\n";
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "gen-locales: unknown option " << arg << "\n";
            return 2;
        } else {
            output = arg;
        }
    }
    if (output.empty()) {
        std::cerr << "gen-locales: no output file given\n";
        return 2;
    }
    try {
        // ICU falls back to its default locale for names it lacks; make that English on every machine.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::getEnglish(), status);
        std::vector<Row> rows = BuildRows();
        std::string source = TableSource(rows);
        size_t neutral = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.isNeutral; });
        if (StopSignal::Requested()) {
            std::cerr << "gen-locales: " << StopSignal::Describe() << "; nothing written\n";
            return StopSignal::ExitStatus();
        }
        if (check) {
            if (Files::ReadText(output).value_or("") != source) {
                std::cerr << "gen-locales: " << output << " is not up to date\n";
                return 1;
            }
            std::cout << output << " is up to date (" << rows.size() << " locales, " << neutral
                      << " neutral)\n";
            return 0;
        }
        // Replaced whole or not at all, so a stop or a full disk never leaves half a table.
        if (!Files::WriteText(output, source)) throw std::runtime_error("cannot write " + output);
        std::cout << "wrote " << output << ": " << rows.size() << " locales, " << neutral << " neutral\n";
    } catch (const std::exception& e) {
        std::cerr << "gen-locales: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
