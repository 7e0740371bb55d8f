/*
 * Checks single JSON values for kind and bounds, throwing Bad with a text that names the value at
 * fault. Read parses a whole text, runs the caller's reader on it and turns a Bad or a JSON
 * exception into false and a message, so readers can be nested without passing errors back by
 * hand.
 */
#include "platform/core/JsonChecked.h"

#include "platform/core/Format.h"
#include "platform/core/Json.h"

#include <cmath>

namespace JsonChecked {
float Number(const Json& j, float lo, float hi, const char* what) {
    if (!j.is_number()) throw Bad(Text::Format("{0} is not a number", what));
    const double v = j.get<double>();
    // Compared as a double before narrowing, so 1e300 is refused instead of turning into a float
    // infinity.
    if (!std::isfinite(v) || v < lo || v > hi) throw Bad(Text::Format("{0} {1} is outside {2}..{3}", what, v, lo, hi));
    return static_cast<float>(v);
}

int Integer(const Json& j, int lo, int hi, const char* what) {
    // The number's stored kind decides: 3.0 is refused although its value is whole.
    if (!j.is_number_integer()) throw Bad(Text::Format("{0} is not a whole number", what));
    // Read wide first, so 5000000000 fails the range test instead of wrapping into an int.
    const long long v = j.get<long long>();
    if (v < lo || v > hi) throw Bad(Text::Format("{0} {1} is outside {2}..{3}", what, v, lo, hi));
    return static_cast<int>(v);
}

bool Flag(const Json& j, const char* what) {
    if (!j.is_boolean()) throw Bad(Text::Format("{0} is not true or false", what));
    return j.get<bool>();
}

const Json& Member(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw Bad(Text::Format("\"{0}\" is missing", key));
    // The reference points into `object` and lives no longer than it. The test above is required,
    // since a const lookup of an absent key is undefined.
    return object[key];
}

const Json& List(const Json& j, size_t maxSize, const char* what) {
    if (!j.is_array()) throw Bad(Text::Format("{0} is not a list", what));
    if (j.size() > maxSize) throw Bad(Text::Format("{0} holds {1} entries, more than {2}", what, j.size(), maxSize));
    return j;
}

bool Read(const std::string& text, std::string* error, const std::function<void(const Json&)>& read) {
    std::string parseError;
    const std::optional<Json> root = JsonUtil::Parse(text, &parseError);
    if (!root) {
        if (error) *error = "not JSON: " + parseError;
        return false;
    }
    // Other exception types pass through to the caller.
    try {
        read(*root);
        return true;
    } catch (const Bad& e) {
        if (error) *error = e.what();
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
    }
    return false;
}
}  // namespace JsonChecked
