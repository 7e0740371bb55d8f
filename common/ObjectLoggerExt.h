#pragma once
// One logger per class of the package. The instance channel writes lines prefixed with thread, game
// time, class and object; the static channel (code without an object at hand) only makes sure the
// class's logger exists and writes nothing. What static code must not keep quiet (a failure the player
// would otherwise never learn of) goes to the class channel: the class's logger, without an object.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "common/LoggerConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace Quillwerk::Common {

struct LoggerEntry {
    Logger logger;
    LoggerConfig config;
};

class ObjectLoggerExt {
public:
    // Entries are made on first use and live for the whole run (references to them stay valid).
    static std::map<std::type_index, LoggerEntry>& loggers();

    // The simple name of a class: no namespaces; a class template keeps its arity ("Service`1").
    static std::string SimpleClassName(const std::type_info& type);

    static void AddType(const std::type_info& type);
    static LoggerEntry& GetLoggerByType(const std::type_info& type);
    template <class C>
    static LoggerEntry& GetLoggerByType() {
        return GetLoggerByType(typeid(C));
    }

    // Instance channel: the entry of obj's runtime class writes the prefixed message.
    static void Log(const Object& obj, LogType level, std::string_view format,
                    const std::vector<Text::FormatArg>& args);
    template <class... A>
    static void LogLog(const Object& obj, std::string_view format, const A&... args) {
        Log(obj, LogType::Log, format, {Text::FormatArg(args)...});
    }
    template <class... A>
    static void LogWarn(const Object& obj, std::string_view format, const A&... args) {
        Log(obj, LogType::Warning, format, {Text::FormatArg(args)...});
    }
    template <class... A>
    static void LogError(const Object& obj, std::string_view format, const A&... args) {
        Log(obj, LogType::Error, format, {Text::FormatArg(args)...});
    }

    // Class channel of class C: written through C's logger, prefixed like the instance channel but
    // without an object.
    template <class C, class... A>
    static void LogClass(LogType level, std::string_view format, const A&... args) {
        Write(GetLoggerByType<C>(), level, nullptr, format, {Text::FormatArg(args)...});
    }

    // Static channel of class C: creates C's logger when missing, writes nothing.
    template <class C, class... A>
    static void LogStatic(LogType, const Object*, std::string_view, const A&...) {
        GetLoggerByType<C>();
    }
    template <class C, class... A>
    static void LogLog(std::string_view format, const A&... args) {
        LogStatic<C>(LogType::Log, nullptr, format, args...);
    }
    template <class C, class... A>
    static void LogLog(const Object* obj, std::string_view format, const A&... args) {
        LogStatic<C>(LogType::Log, obj, format, args...);
    }
    template <class C, class... A>
    static void LogWarn(std::string_view format, const A&... args) {
        LogStatic<C>(LogType::Warning, nullptr, format, args...);
    }
    template <class C, class... A>
    static void LogWarn(const Object* obj, std::string_view format, const A&... args) {
        LogStatic<C>(LogType::Warning, obj, format, args...);
    }
    template <class C, class... A>
    static void LogError(std::string_view format, const A&... args) {
        LogStatic<C>(LogType::Error, nullptr, format, args...);
    }
    template <class C, class... A>
    static void LogError(const Object* obj, std::string_view format, const A&... args) {
        LogStatic<C>(LogType::Error, obj, format, args...);
    }

    // Number of the calling thread, 1 for the first thread that asks (the main thread).
    static int CurrentThreadNumber();

private:
    static void Write(LoggerEntry& entry, LogType level, const Object* obj, std::string_view format,
                      const std::vector<Text::FormatArg>& args);
};

}  // namespace Quillwerk::Common
