/*
 * Reads a JSON text into a translation table and writes a table back as JSON. The static Parse
 * reports failure through its return value, while the instance path replaces the table and logs
 * the message with the asset's name.
 */
#include "localization/sources/JsonTranslationSource.h"

#include "platform/core/Json.h"

namespace Quillwerk::Localization::Source {

std::optional<TranslationTable> JsonTranslationSource::Parse(const std::string& text, std::string* error) {
    std::string why;
    std::optional<Json> json = JsonUtil::Parse(text, &why);
    if (!json) {
        if (error) *error = why;
        return std::nullopt;
    }
    // A bare null counts as an empty table, not as an error.
    if (json->is_null()) return TranslationTable{};
    try {
        // The conversion throws when the JSON is valid but has another shape, such as a number
        // where a text belongs.
        return json->get<TranslationTable>();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

bool JsonTranslationSource::ParseJsonString(const std::string& text) {
    std::string error;
    std::optional<TranslationTable> table = Parse(text, &error);
    _translations = table ? std::move(*table) : TranslationTable{};
    if (!table) LogError("cannot read {0}: {1}", _textAsset ? _textAsset->name : std::string("text"), error);
    return table.has_value();
}

void JsonTranslationSource::ImportTranslations() {
    _translations.clear();
    if (!_textAsset || _textAsset->text.empty()) return;
    ParseJsonString(_textAsset->text);
}

std::string JsonTranslationSource::ExportAsJsonString(const TranslationTable& table) {
    return JsonUtil::Indented(Json(table));
}

}  // namespace Quillwerk::Localization::Source
