/*
 * Turns numbers into text and fills templates such as "{0:N2}", with small ASCII string helpers
 * beside them. FormatArgs scans the template once and hands each argument with its spec to
 * ApplyFormat, which chooses a rendering by the spec's first letter or its digit pattern. A
 * malformed placeholder throws std::invalid_argument, whereas a spec of no known kind falls back
 * to the argument's ready-made text.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Text {
namespace {
template <class F>
std::string ShortestFloat(F v) {
    // Handled first because to_chars would write nan and inf.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // The template keeps a float's own shortest round-trip digits: 0.1f gives 0.1, not the longer
    // tail it has as a double. to_chars takes the shorter of fixed and exponent form, fixed on a
    // tie, so 10000 stays whole but 100000 becomes 1e+05.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, end);
    // Exponent form as the platform writes it: 1E+20, 1E-05.
    auto e = s.find('e');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        int exp = std::stoi(s.substr(e + 1));
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        s = mant + eb;
    }
    return s;
}

// Builds from the last digit, adding a comma after each full group of three if more digits follow:
// 1234567 gives 1,234,567. The sign goes on last so it isn't counted as a digit.
std::string Grouped(long long whole) {
    std::string digits = std::to_string(std::llabs(whole));
    std::string out;
    int n = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (n && n % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++n;
    }
    return whole < 0 ? "-" + out : out;
}

std::string ApplyFormat(const FormatArg& a, std::string_view spec) {
    if (spec.empty() || !a.numeric) return a.text;
    char kind = spec[0];
    auto count = [&](size_t from) { return spec.size() > from ? std::stoi(std::string(spec.substr(from))) : 0; };
    if (kind == 'D' || kind == 'd') {
        // Halves round away from zero, and the width counts digits without the sign: -7 with D3
        // gives -007.
        long long v = std::llround(a.number);
        std::string s = std::to_string(std::llabs(v));
        int width = count(1);
        while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
        return v < 0 ? "-" + s : s;
    }
    if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
        int decimals = spec.size() > 1 ? count(1) : 2;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, a.number);
        if (kind == 'N' || kind == 'n') {
            std::string s(buf);
            auto dot = s.find('.');
            // With N2, 1234.5 prints as 1234.50 and splits into 1234 and .50, giving 1,234.50.
            // With N0 there is no dot, and npos makes substr take the whole string.
            std::string whole = s.substr(0, dot);
            std::string frac = dot == std::string::npos ? "" : s.substr(dot);
            return Grouped(std::stoll(whole)) + frac;
        }
        return buf;
    }
    if (spec.find_first_not_of("0#.") == std::string_view::npos) {
        auto dot = spec.find('.');
        int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(spec.size() - dot - 1);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, a.number);
        std::string s(buf);
        // With "0.##", 1.5 prints as 1.50 and is cut to 1.5, and 2.00 becomes 2. The dot is
        // required because without decimals the zeros of 100 belong to the number.
        if (dot != std::string_view::npos && spec.find('#', dot) != std::string_view::npos) {
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
        return s;
    }
    return a.text;
}
}  // namespace

std::string FloatToString(float v) { return ShortestFloat(v); }
std::string DoubleToString(double v) { return ShortestFloat(v); }

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            size_t close = format.find('}', i);
            if (close == std::string_view::npos) throw std::invalid_argument("Input string was not in a correct format.");
            std::string_view inner = format.substr(i + 1, close - i - 1);
            std::string_view spec;
            // The spec comes off first, so a comma inside it isn't taken for an alignment. An
            // alignment before the colon is accepted but dropped.
            if (auto colon = inner.find(':'); colon != std::string_view::npos) {
                spec = inner.substr(colon + 1);
                inner = inner.substr(0, colon);
            }
            if (auto comma = inner.find(','); comma != std::string_view::npos) inner = inner.substr(0, comma);
            int index = -1;
            auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
            // The digits must fill the whole index, so "{}", "{ 0}" and "{1a}" are rejected.
            if (ec != std::errc() || p != inner.data() + inner.size() || index < 0 ||
                index >= static_cast<int>(args.size()))
                throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
            out += ApplyFormat(args[index], spec);
            i = close;
        } else if (c == '}') {
            // A lone closing brace is copied as it stands. "{{0}}" comes out as {0}.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
        } else {
            out += c;
        }
    }
    return out;
}

// Only A to Z change, whatever the locale, so the bytes of UTF-8 letters beyond ASCII pass through
// intact.
std::string ToLower(std::string_view s) {
    std::string o(s);
    for (char& c : o)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return o;
}
std::string ToUpper(std::string_view s) {
    std::string o(s);
    for (char& c : o)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return o;
}
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the end to add the last piece. Empty pieces are kept: "a,,b" gives three,
    // and an empty input gives one empty string.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}
std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view x) {
    // The length is checked first, as the unsigned subtraction would otherwise wrap and make
    // substr throw.
    return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }
}  // namespace Text
