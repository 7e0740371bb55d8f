/*
 * Turns delimited text into a table of phrases and locales, and back. Parse splits the text into
 * lines and hands each to ParseLine, which either fills a record for the table or gives the reason
 * that goes into the error list. Both are static and keep no state; the instance methods pass in
 * the configured delimiters and the members that receive the results.
 */
#include "localization/sources/CSVTranslationSource.h"

#include "platform/core/Format.h"

namespace Quillwerk::Localization::Source {

namespace {
// Splits at every occurrence of any separator (the first that matches at a position wins), keeping
// empty pieces unless dropEmpty.
std::vector<std::string_view> SplitAny(std::string_view text, const std::vector<std::string>& separators,
                                       bool dropEmpty) {
    // The pieces are views into text and valid only as long as its storage; ParseLine copies what
    // it keeps.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t matched = 0;
        for (const std::string& sep : separators)
            if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
                matched = sep.size();
                break;
            }
        if (matched == 0) {
            ++i;
            continue;
        }
        // With ";" as separator, "a;;b" gives "a", "" and "b"; with dropEmpty the middle piece is
        // left out.
        if (!dropEmpty || i > start) pieces.push_back(text.substr(start, i - start));
        i += matched;
        start = i;
    }
    // The rest after the last separator counts as a piece too, so "hi;en;" has three pieces and
    // fails as empty, not as too short.
    if (!dropEmpty || text.size() > start) pieces.push_back(text.substr(start));
    return pieces;
}
}  // namespace

const std::vector<std::string>& CSVTranslationSource::lineDelimiter() {
    // SplitAny takes the first match, so "\r\n" stands first to count as one break instead of two.
    static const std::vector<std::string> delimiters{"\r\n", "\r", "\n"};
    return delimiters;
}

void CSVTranslationSource::ImportTranslations() {
    // Needed here because Parse only adds to the table it is given.
    _translations.clear();
    if (!_textAsset || _textAsset->text.empty()) return;
    ParseCSVString(_textAsset->text);
}

bool CSVTranslationSource::ParseLine(std::string_view line, const std::vector<std::string>& delimiters,
                                     CSVLineData& record, std::string* reason) {
    std::vector<std::string_view> pieces = SplitAny(line, delimiters, false);
    // Delimiters cannot be escaped: "hi;en;a;b" makes 4 pieces and is refused.
    if (pieces.size() != 3) {
        if (reason) *reason = Text::Format("has {0} tokens.", pieces.size());
        return false;
    }
    for (std::string_view p : pieces)
        if (p.empty()) {
            if (reason) *reason = "has empty tokens.";
            return false;
        }
    record = {std::string(pieces[0]), std::string(pieces[1]), std::string(pieces[2])};
    return true;
}

bool CSVTranslationSource::ParseCSVLine(const std::string& line, CSVLineData& record) {
    return ParseLine(line, _delimiters, record, nullptr);
}

void CSVTranslationSource::Parse(std::string_view text, const std::vector<std::string>& delimiters,
                                 TranslationTable& table, std::vector<std::string>& errors) {
    errors.clear();
    for (std::string_view line : SplitAny(text, lineDelimiter(), true)) {
        CSVLineData record;
        std::string reason;
        // A pair that occurs twice keeps the text of its last good line.
        if (ParseLine(line, delimiters, record, &reason))
            table[record.phrase][record.locale] = record.translation;
        else
            errors.push_back("CSV parse failed for line \"" + std::string(line) + "\": " + reason + "\n");
    }
}

std::string CSVTranslationSource::ErrorReport(const std::vector<std::string>& errors) {
    return Text::Format("{0} lines failed to parse:\n{1}", errors.size(), Text::Join(errors, "\n"));
}

void CSVTranslationSource::ParseCSVString(const std::string& text) {
    Parse(text, _delimiters, _translations, _errors);
    if (!_errors.empty()) LogError("{0}", ErrorReport(_errors));
}

std::string CSVTranslationSource::ExportAsCSVString(const TranslationTable& table) const {
    char d = !_delimiters.empty() && !_delimiters[0].empty() ? _delimiters[0][0] : ';';
    return ExportAsCSVString(d, table);
}

std::string CSVTranslationSource::ExportAsCSVString(char delimiter, const TranslationTable& table) {
    std::string out;
    // The maps iterate in key order, so equal tables export equal text; a phrase without locales
    // yields no line.
    for (const auto& [phrase, byLocale] : table)
        for (const auto& [locale, text] : byLocale)
            out += CSVLineData{phrase, locale, text}.ToCSVString(delimiter) + "\n";
    return out;
}

}  // namespace Quillwerk::Localization::Source
