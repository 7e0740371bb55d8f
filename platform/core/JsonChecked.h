#pragma once
// Reading a stored JSON value that must hold the right kinds within bounds: each reader returns the
// value or throws JsonChecked::Bad naming what was wrong ("dt 3 is outside 0..1", "\"steps\" is missing"),
// so that a reader of a whole file catches once and reports the first fault.
#include "platform/core/JsonFwd.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace JsonChecked {
class Bad : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A finite number within lo..hi.
float Number(const Json& j, float lo, float hi, const char* what);
// A whole number within lo..hi.
int Integer(const Json& j, int lo, int hi, const char* what);
bool Flag(const Json& j, const char* what);
// The member `key` of an object.
const Json& Member(const Json& object, const char* key);
// A list of at most maxSize entries.
const Json& List(const Json& j, size_t maxSize, const char* what);

// Parses text and hands it to `read`; false, with the reason in *error (may be null), when the text is
// no JSON or `read` throws Bad or a Json::exception.
bool Read(const std::string& text, std::string* error, const std::function<void(const Json&)>& read);
}  // namespace JsonChecked
