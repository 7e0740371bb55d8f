#pragma once
// Translations from a JSON text: {"phrase": {"locale": "text", ...}, ...}. A text that does not parse
// (or is not of that shape) is reported once, with the file name and the parser's message, and leaves
// an empty table.
#include <string>

#include "localization/sources/FileTranslationSource.h"

namespace Quillwerk::Localization::Source {

class JsonTranslationSource : public FileTranslationSource {
public:
    void ImportTranslations() override;
    // Replaces the table; false (and an empty table) when the text is not a valid table.
    bool ParseJsonString(const std::string& text);
    static std::string ExportAsJsonString(const TranslationTable& table);

    // The parse itself: the table, or none with the parser's message in *error.
    static std::optional<TranslationTable> Parse(const std::string& text, std::string* error);
};

}  // namespace Quillwerk::Localization::Source
