#pragma once
// Translations from a CSV text: one "phrase;locale;text" per line (any of the configured delimiters),
// no header, no quoting. Bad lines are skipped and reported once per parse; good lines are kept.
#include <string>
#include <string_view>
#include <vector>

#include "localization/sources/CSVLineData.h"
#include "localization/sources/FileTranslationSource.h"

namespace Quillwerk::Localization::Source {

class CSVTranslationSource : public FileTranslationSource {
public:
    static const std::vector<std::string>& lineDelimiter();

    void ImportTranslations() override;
    void ParseCSVString(const std::string& text);
    bool ParseCSVLine(const std::string& line, CSVLineData& record);
    std::string ExportAsCSVString(const TranslationTable& table) const;
    static std::string ExportAsCSVString(char delimiter, const TranslationTable& table);

    const std::vector<std::string>& errors() const { return _errors; }

    // The parse itself, for tools that check a file without a scene: fills table and errors.
    static void Parse(std::string_view text, const std::vector<std::string>& delimiters,
                      TranslationTable& table, std::vector<std::string>& errors);
    static bool ParseLine(std::string_view line, const std::vector<std::string>& delimiters,
                          CSVLineData& record, std::string* reason);
    // The one error line that a parse with errors logs.
    static std::string ErrorReport(const std::vector<std::string>& errors);

    std::vector<std::string> _delimiters{";"};

private:
    std::vector<std::string> _errors;
};

}  // namespace Quillwerk::Localization::Source
