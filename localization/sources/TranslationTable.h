#pragma once
#include <map>
#include <string>

namespace Quillwerk::Localization::Source {

// phrase -> (locale key -> text)
using TranslationTable = std::map<std::string, std::map<std::string, std::string>>;

}  // namespace Quillwerk::Localization::Source
