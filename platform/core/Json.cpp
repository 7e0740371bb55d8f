#include "platform/core/Json.h"

namespace JsonUtil {
std::string Compact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
std::string Compact(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }
std::string Indented(const Json& j, int indent) { return j.dump(indent, ' ', false, Json::error_handler_t::replace); }
std::string Indented(const OrderedJson& j, int indent) {
    return j.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

template <class J>
static std::optional<J> ParseAs(const std::string& text, std::string* error) {
    try {
        return J::parse(text);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
std::optional<Json> Parse(const std::string& text, std::string* error) { return ParseAs<Json>(text, error); }
std::optional<OrderedJson> ParseOrdered(const std::string& text, std::string* error) {
    return ParseAs<OrderedJson>(text, error);
}
}  // namespace JsonUtil
