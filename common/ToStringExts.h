#pragma once
// Text forms of lists, pairs and maps for diagnostic messages:
//   list  -> "[a, b]"        pair -> "[key] => value"        map -> "[k1] => v1, [k2] => v2"
// Elements, values and keys may themselves be lists or maps; each is written in its own form.
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Format.h"

namespace Quillwerk::Common::ToStringExts {

template <class T>
std::string ToStringExt(const T& value);
template <class K, class V>
std::string ToStringExt(const std::pair<K, V>& pair);
template <class T>
std::string ToStringExt(const std::vector<T>& list);
template <class K, class V, class C, class A>
std::string ToStringExt(const std::map<K, V, C, A>& map);
template <class K, class V, class H, class E, class A>
std::string ToStringExt(const std::unordered_map<K, V, H, E, A>& map);

template <class K, class V>
std::string ToStringExt(const std::pair<K, V>& pair) {
    return "[" + ToStringExt(pair.first) + "] => " + ToStringExt(pair.second);
}

template <class T>
std::string ToStringExt(const std::vector<T>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ", ";
        // The element as its own type: a vector<bool> hands out proxies (libc++'s are not bool).
        const T& item = list[i];
        out += ToStringExt(item);
    }
    return out + "]";
}

template <class Map>
std::string MapToString(const Map& map) {
    std::string out;
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ", ";
        first = false;
        out += "[" + ToStringExt(key) + "] => " + ToStringExt(value);
    }
    return out;
}

template <class K, class V, class C, class A>
std::string ToStringExt(const std::map<K, V, C, A>& map) {
    return MapToString(map);
}

template <class K, class V, class H, class E, class A>
std::string ToStringExt(const std::unordered_map<K, V, H, E, A>& map) {
    return MapToString(map);
}

template <class T>
std::string ToStringExt(const T& value) {
    return Text::ToText(value);
}

}  // namespace Quillwerk::Common::ToStringExts
