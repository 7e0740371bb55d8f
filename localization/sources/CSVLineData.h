#pragma once
#include <string>

namespace Quillwerk::Localization::Source {

// One parsed line of a CSV translation file.
struct CSVLineData {
    std::string phrase;
    std::string locale;
    std::string translation;

    std::string ToCSVString(char d) const { return phrase + d + locale + d + translation; }
};

}  // namespace Quillwerk::Localization::Source
