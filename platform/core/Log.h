#pragma once
// The platform log: loggers with a filter level, writing through SDL_Log (logcat on Android, stderr on
// desktop) or into a sink tests install.
//
// Two channels: the game's own lines (Debug::Log, LogWarning, LogError and the package's loggers, whose
// filters decide for themselves) always pass at their level; the engine's notes about itself
// (Debug::Note: devices found, fallbacks taken) pass in developers' builds and only from warnings up in
// a release build.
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
// An engine note about itself at info level (see above).
void Note(const std::string& message);
// Where every written line goes; the default writes to stderr. Returns the previous sink.
using Sink = std::function<void(LogType, const std::string& message, const Object* context)>;
Sink SetSink(Sink sink);
// Writes a line through the current sink (used by Logger).
void Write(LogType type, const std::string& message, const Object* context);
}  // namespace Debug
