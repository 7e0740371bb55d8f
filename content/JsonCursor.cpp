/*
 * Gives typed, checked access to a parsed JSON document. Each step down yields a new cursor with a
 * longer path, so whichever check fails can tell where it stands; failures all end in a
 * ContentError. Cursors point into the document without owning it, so it must outlive them.
 */
#include "content/JsonCursor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Files.h"

Json JsonCursor::ReadFile(const std::string& fullPath, const std::string& fileName) {
    auto text = Files::ReadText(fullPath);
    if (!text) throw ContentError(fileName, "", fullPath, "the file cannot be read");
    // The parse_error handler must stand before the one for Json::exception, its base class, or
    // the position would be lost.
    try {
        return JsonUtil::ParseOrThrow(*text);
    } catch (const JsonUtil::TooDeep& e) {
        throw ContentError(fileName, "", "", e.what());
    } catch (const Json::parse_error& e) {
        size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, text->size());
        int line = 1 + static_cast<int>(std::count(text->begin(), text->begin() + at, '\n'));
        size_t lineStart = text->rfind('\n', at == 0 ? 0 : at - 1);
        int column = static_cast<int>(at - (lineStart == std::string::npos ? 0 : lineStart + 1)) + 1;
        std::string near = text->substr(at, 20);
        std::replace(near.begin(), near.end(), '\n', ' ');
        throw ContentError(fileName, "line " + std::to_string(line) + " column " + std::to_string(column),
                           "near '" + near + "'", "syntax error");
    } catch (const Json::exception& e) {
        // A number beyond a double's range, which the parser refuses after reading it whole.
        throw ContentError(fileName, "", "", JsonUtil::Shorten(e.what(), 160));
    }
}

void JsonCursor::Fail(const std::string& problem) const {
    throw ContentError(file_, path_, JsonUtil::Excerpt(*value_), problem);
}

bool JsonCursor::Has(const char* key) const {
    return value_->is_object() && value_->contains(key);
}

// A member holding null counts as present; callers that allow null test Value themselves.
JsonCursor JsonCursor::operator[](const char* key) const {
    if (!value_->is_object()) Fail("expected an object");
    auto it = value_->find(key);
    if (it == value_->end()) Fail(std::string("missing field \"") + key + "\"");
    return JsonCursor(*it, file_, path_ + "/" + key);
}

// Element paths use the zero-based index, as in "/days/2". An empty array gives an empty vector.
std::vector<JsonCursor> JsonCursor::Elements() const {
    if (!value_->is_array()) Fail("expected an array");
    std::vector<JsonCursor> out;
    for (size_t i = 0; i < value_->size(); ++i)
        out.emplace_back((*value_)[i], file_, path_ + "/" + std::to_string(i));
    return out;
}

std::string JsonCursor::String() const {
    if (!value_->is_string()) Fail("expected a text");
    return value_->get<std::string>();
}

std::string JsonCursor::NonEmptyString() const {
    std::string s = String();
    if (s.empty()) Fail("expected a non-empty text");
    return s;
}

// A number written as 5.0 is refused too. Non-negative values are compared unsigned, since one
// above the int64_t range would turn negative if read as signed.
int JsonCursor::Int() const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // Checked before narrowing: 3000000000 coins must not load as a negative amount.
    const bool inRange =
        value_->is_number_unsigned()
            ? value_->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
            : value_->get<int64_t>() >= std::numeric_limits<int>::min() &&
                  value_->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange) Fail("the whole number is out of range");
    return value_->get<int>();
}

float JsonCursor::Float() const {
    if (!value_->is_number()) Fail("expected a number");
    // Compared as a double before narrowing; the negated form also rejects a NaN.
    if (!(std::fabs(value_->get<double>()) <= std::numeric_limits<float>::max()))
        Fail("the number is out of range");
    return value_->get<float>();
}

bool JsonCursor::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

Color JsonCursor::HexColor() const {
    std::string s = String();
    // With exactly six hex digits ensured here, stoul below cannot throw or meet a sign or prefix.
    bool ok = s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
                  return std::isxdigit(static_cast<unsigned char>(c));
              });
    if (!ok) Fail("expected a colour \"#RRGGBB\"");
    return Color::FromHex(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
}
