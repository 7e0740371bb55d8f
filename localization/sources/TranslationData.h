#pragma once
// The stored form of a standalone source's table.
#include <string>
#include <vector>

namespace Quillwerk::Localization::Source {

struct StringPair {
    std::string locale;
    std::string translation;
};

struct TranslationData {
    std::string phrase;
    std::vector<StringPair> translations;
};

}  // namespace Quillwerk::Localization::Source
