#pragma once
// JSON reading and writing over nlohmann-json.
#include "platform/core/JsonFwd.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace JsonUtil {
// Data files, translations and saved lists never need more; deeper text is refused before it can
// exhaust the stack of whatever walks the value afterwards.
constexpr int kMaxDepth = 64;
// Longest excerpt of a bad value that an error message carries.
constexpr size_t kExcerptLength = 80;

// Text nested deeper than kMaxDepth arrays and objects.
class TooDeep : public std::runtime_error {
public:
    TooDeep();
};

// Compact output with no blanks: ["a","b"], {"k":1}.
std::string Compact(const Json& j);
std::string Compact(const OrderedJson& j);
// Indented output (4 blanks).
std::string Indented(const Json& j, int indent = 4);
std::string Indented(const OrderedJson& j, int indent = 4);
// Parses text nested at most kMaxDepth deep; throws Json::parse_error or TooDeep.
Json ParseOrThrow(const std::string& text);
// Parses text; on failure returns none and puts a short message in *error.
std::optional<Json> Parse(const std::string& text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrdered(const std::string& text, std::string* error = nullptr);
// The compact form of a value, cut to at most `limit` characters ("..." marks a cut); only as much of
// the value is visited as is shown.
std::string Excerpt(const Json& j, size_t limit = kExcerptLength);
// A text cut the same way (never inside a UTF-8 sequence).
std::string Shorten(std::string_view text, size_t limit = kExcerptLength);
}  // namespace JsonUtil
