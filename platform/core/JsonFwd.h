#pragma once
// The JSON types by name, for headers that only pass them along: <nlohmann/json.hpp> is some 95,000 lines
// to the preprocessor, and a header that merely names the types should not make every includer read them.
#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
