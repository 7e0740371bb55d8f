#pragma once
// Composite formatting with numbered placeholders: Format("Level_{0}{1}", 3, "_VIP") -> "Level_3_VIP".
// Placeholders may carry a format: {0:0.00} (fixed decimals), {0:D2} (zero-padded), {0:N0} (grouped).
// "{{" and "}}" stand for literal braces. A placeholder without a matching argument throws
// std::invalid_argument, as a bad format string should.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Text {
// Default text form of a single-precision number: the shortest digits that read back to the same value.
std::string FloatToString(float v);
std::string DoubleToString(double v);

template <class T>
std::string ToText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToString(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleToString(v);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(v));
    } else {
        return v.ToString();
    }
}

// One argument: its default text and, for numbers, the value for numeric formats.
struct FormatArg {
    std::string text;
    bool numeric = false;
    double number = 0;
    template <class T>
    FormatArg(const T& v) : text(ToText(v)) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            numeric = true;
            number = static_cast<double>(v);
        }
    }
};

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
std::string Trim(std::string_view s);
std::vector<std::string> Split(std::string_view s, char sep);
std::string Join(const std::vector<std::string>& parts, std::string_view sep);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
}  // namespace Text
