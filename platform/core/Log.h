#pragma once
// The platform log: loggers with a filter level, writing to stderr (or a sink tests install).
#include <functional>
#include <string>
#include <string_view>

class Object;

// Numbering of the platform's log levels.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType t);

// A logger lets a message through when the message's level number is at most its filter's number.
class Logger {
public:
    Logger() = default;
    LogType filterLogType = LogType::Exception;  // a new logger passes everything
    bool logEnabled = true;
    bool IsLogTypeAllowed(LogType t) const;
    // Writes the message (already formatted) with the context object's name.
    void Log(LogType type, const std::string& message, const Object* context = nullptr) const;
};

namespace Debug {
void Log(const std::string& message, const Object* context = nullptr);
void LogWarning(const std::string& message, const Object* context = nullptr);
void LogError(const std::string& message, const Object* context = nullptr);
// Where every written line goes; the default writes to stderr. Returns the previous sink.
using Sink = std::function<void(LogType, const std::string& message, const Object* context)>;
Sink SetSink(Sink sink);
// Writes a line through the current sink (used by Logger).
void Write(LogType type, const std::string& message, const Object* context);
}  // namespace Debug
