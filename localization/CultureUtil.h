#pragma once
// The platform's culture settings, read through ICU (on desktop ICU follows LC_ALL, LC_MESSAGES and
// LANG; on the phone, the device's language and region).
#include <string>
#include <vector>

namespace Quillwerk::Localization {

struct CultureInfo {
    std::string name;  // a culture code such as "en-US"
    std::string nativeName;
    std::string englishName;
    std::string threeLetterISOLanguageName;
    bool isRightToLeft = false;
};

class CultureUtil {
public:
    static CultureInfo SystemCultureInfo();
    // The system culture's English name.
    static std::string SystemLanguage();
    static CultureInfo GetCulture(const std::string& code);
    static std::vector<CultureInfo> AllCultures();
    static std::string ToStringExt(const CultureInfo& culture);
    // English names of all cultures the platform knows, one per line, to the log.
    static void PrintAllCultures();
};

}  // namespace Quillwerk::Localization
