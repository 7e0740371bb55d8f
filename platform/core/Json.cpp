/*
 * Parses JSON text under a nesting limit and writes values back out, whole or as short excerpts
 * for messages. The parse functions share one template whose callback throws at the depth limit;
 * those returning an optional turn the exception into an error text. An excerpt is built by a
 * recursive walk that stops soon after the limit is passed, and a final cut trims the overshoot.
 */
#include "platform/core/Json.h"

namespace JsonUtil {
TooDeep::TooDeep()
    : std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) +
                         " levels of arrays and objects") {}

// Invalid UTF-8 comes out as the replacement character; the default error handler would make dump
// throw.
std::string Compact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
std::string Compact(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }
std::string Indented(const Json& j, int indent) { return j.dump(indent, ' ', false, Json::error_handler_t::replace); }
std::string Indented(const OrderedJson& j, int indent) {
    return j.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

namespace {
template <class J>
J ParseLimited(const std::string& text) {
    // The callback sees how many arrays and objects enclose each one that starts.
    return J::parse(text, [](int depth, typename J::parse_event_t event, J&) {
        using Event = typename J::parse_event_t;
        // The outermost container arrives with depth 0, so 64 levels pass and the 65th, at depth
        // 64, throws.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth)
            throw TooDeep();
        return true;
    });
}

// The parser's message quotes the token it stopped in, which may be a whole line of the file.
std::string ShortParseMessage(const std::string& message) {
    static const std::string kLastRead = "last read: '";
    size_t at = message.find(kLastRead);
    // Without the marker the whole message is cut to 320 bytes; with it, the text before the token
    // stays whole and the rest is cut to 80.
    if (at == std::string::npos) return Shorten(message, 4 * kExcerptLength);
    at += kLastRead.size();
    return message.substr(0, at) + Shorten(std::string_view(message).substr(at));
}

template <class J>
std::optional<J> ParseAs(const std::string& text, std::string* error) {
    try {
        return ParseLimited<J>(text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = ShortParseMessage(e.what());
    } catch (const std::exception& e) {
        // TooDeep lands here; *error stays untouched when parsing succeeds.
        if (error) *error = e.what();
    }
    return std::nullopt;
}

// A cut that keeps UTF-8 sequences whole.
size_t CutAt(std::string_view s, size_t at) {
    if (at >= s.size()) return s.size();
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Cuts before escaping, so a huge string is not escaped in full. With limit 80 and 75 bytes in
// out, room is 6; past the limit, min stops the unsigned subtraction from wrapping.
void AppendString(std::string_view s, std::string& out, size_t limit) {
    // One character more than fits is enough to show that the value was cut.
    const size_t room = limit + 1 - std::min(limit + 1, out.size());
    out +=
        Json(std::string(s.substr(0, CutAt(s, room)))).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendExcerpt(const Json& j, std::string& out, size_t limit) {
    // Each level adds a bracket before recursing, so this check also bounds the recursion depth.
    if (out.size() > limit) return;
    if (j.is_object()) {
        out += '{';
        for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
            if (it != j.begin()) out += ',';
            AppendString(it.key(), out, limit);
            out += ':';
            AppendExcerpt(it.value(), out, limit);
        }
        out += '}';
    } else if (j.is_array()) {
        out += '[';
        for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
            if (it != j.begin()) out += ',';
            AppendExcerpt(*it, out, limit);
        }
        out += ']';
    } else if (j.is_string()) {
        AppendString(j.get_ref<const std::string&>(), out, limit);
    } else {
        out += j.dump();
    }
}
}  // namespace

Json ParseOrThrow(const std::string& text) {
    return ParseLimited<Json>(text);
}
std::optional<Json> Parse(const std::string& text, std::string* error) { return ParseAs<Json>(text, error); }
std::optional<OrderedJson> ParseOrdered(const std::string& text, std::string* error) {
    return ParseAs<OrderedJson>(text, error);
}

std::string Shorten(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // No room for dots here, and limit - 3 would wrap below 3.
    if (limit <= 3) return std::string(text.substr(0, CutAt(text, limit)));
    return std::string(text.substr(0, CutAt(text, limit - 3))) + "...";
}

std::string Excerpt(const Json& j, size_t limit) {
    std::string out;
    AppendExcerpt(j, out, limit);
    return Shorten(out, limit);
}
}  // namespace JsonUtil
