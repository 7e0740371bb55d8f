/*
 * Keeps one logger and one prefix configuration per type in a shared map and turns each log call
 * into a single line. Log finds the entry for the object's runtime type, creating it when missing,
 * and passes it to Write. Write drops disallowed levels, builds the prefix, appends the caller's
 * format and expands the placeholders over the whole line at once, which is why names are escaped
 * first.
 */
#include "common/ObjectLoggerExt.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "platform/core/Time.h"

namespace Quillwerk::Common {

namespace {
// Braces in a class or object name are written as they are, never read as placeholders.
std::string EscapeBraces(std::string_view s) {
    // Each brace is doubled, so a{0} becomes a{{0}}.
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        out += c;
        if (c == '{' || c == '}') out += c;
    }
    return out;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}
}  // namespace

std::map<std::type_index, LoggerEntry>& ObjectLoggerExt::loggers() {
    // Built on the first call, so it is ready even when logging starts during static
    // initialization.
    static std::map<std::type_index, LoggerEntry> map;
    return map;
}

std::string ObjectLoggerExt::SimpleClassName(const std::type_info& type) {
    std::string full = Demangle(type.name());
    // Split off the template arguments at the outermost '<', counting the top-level ones.
    size_t open = full.find('<');
    std::string base = open == std::string::npos ? full : full.substr(0, open);
    int arity = 0;
    if (open != std::string::npos) {
        arity = 1;
        // Nested brackets and parentheses raise the depth, so their commas don't count: Map<int,
        // Pair<a, b>> has arity 2.
        int depth = 0;
        for (size_t i = open; i < full.size(); ++i) {
            char c = full[i];
            if (c == '<' || c == '(') ++depth;
            if (c == '>' || c == ')') --depth;
            if (c == ',' && depth == 1) ++arity;
        }
    }
    // Only the part before '<' is searched, so a "::" inside the arguments can't cut the name:
    // ns::Service<ns::Item> gives Service`1.
    size_t colon = base.rfind("::");
    if (colon != std::string::npos) base = base.substr(colon + 2);
    if (arity > 0) base += "`" + std::to_string(arity);
    return base;
}

void ObjectLoggerExt::AddType(const std::type_info& type) {
    auto& map = loggers();
    std::type_index key(type);
    // An existing entry is left alone, keeping any changes made to its configuration.
    if (map.find(key) != map.end()) return;
    LoggerEntry entry;
    entry.config = LoggerConfig(SimpleClassName(type), true, true, true, true);
    map.emplace(key, std::move(entry));
}

LoggerEntry& ObjectLoggerExt::GetLoggerByType(const std::type_info& type) {
    auto& map = loggers();
    auto it = map.find(std::type_index(type));
    if (it != map.end()) return it->second;
    AddType(type);
    return map.find(std::type_index(type))->second;
}

int ObjectLoggerExt::CurrentThreadNumber() {
    static std::atomic<int> next{1};
    // The initializer runs once per thread, and the atomic increment keeps two threads from
    // getting the same number.
    thread_local int number = next++;
    return number;
}

void ObjectLoggerExt::Log(const Object& obj, LogType level, std::string_view format,
                          const std::vector<Text::FormatArg>& args) {
    Write(GetLoggerByType(typeid(obj)), level, &obj, format, args);
}

void ObjectLoggerExt::Write(LoggerEntry& entry, LogType level, const Object* obj, std::string_view format,
                            const std::vector<Text::FormatArg>& args) {
    // Checked first, so a suppressed message costs no string building.
    if (!entry.logger.IsLogTypeAllowed(level)) return;
    const LoggerConfig& c = entry.config;
    std::string line;
    if (c.logThreadId) line += "[" + std::to_string(CurrentThreadNumber()) + "] ";
    if (c.logGameTime) line += "[" + Text::FloatToString(Time::time()) + "]";
    if (c.logClassName) line += "(" + EscapeBraces(c.className) + ")";
    // Without an object, one space separates a non-empty prefix from the message.
    if (!obj)
        line += line.empty() ? "" : " ";
    else if (c.logObjectName)
        line += "(" + EscapeBraces(obj->GetName()) + ") ";
    // The caller's format is added unescaped so its placeholders are still filled from args.
    line += format;
    entry.logger.Log(level, Text::FormatArgs(line, args), obj);
}

}  // namespace Quillwerk::Common
