#pragma once
// JSON reading and writing over nlohmann-json.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace JsonUtil {
// Compact output with no blanks: ["a","b"], {"k":1}.
std::string Compact(const Json& j);
std::string Compact(const OrderedJson& j);
// Indented output (4 blanks).
std::string Indented(const Json& j, int indent = 4);
std::string Indented(const OrderedJson& j, int indent = 4);
// Parses text; on failure returns none and puts the parser's message in *error.
std::optional<Json> Parse(const std::string& text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrdered(const std::string& text, std::string* error = nullptr);
}  // namespace JsonUtil
