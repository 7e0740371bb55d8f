/*
 * Sends log lines to one process-wide sink, or to stderr while none is set. A Logger applies its
 * filter before passing a message on; the free Debug functions go straight to Write, so no filter
 * affects them.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Object.h"

const char* LogTypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

bool Logger::IsLogTypeAllowed(LogType t) const {
    // With the filter at Warning (2), Error and Assert pass too, while Log (3) and Exception (4)
    // are dropped.
    return logEnabled && static_cast<int>(t) <= static_cast<int>(filterLogType);
}

void Logger::Log(LogType type, const std::string& message, const Object* context) const {
    if (!IsLogTypeAllowed(type)) return;
    Debug::Write(type, message, context);
}

namespace Debug {
namespace {
Sink& CurrentSink() {
    // Built on first use, so logging works even during static initialisation.
    static Sink sink;
    return sink;
}
}  // namespace

Sink SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    // Installing an empty function brings stderr output back.
    CurrentSink() = std::move(sink);
    return old;
}

void Write(LogType type, const std::string& message, const Object* context) {
    if (auto& s = CurrentSink()) {
        s(type, message, context);
        return;
    }
    // Assert and Exception share the "Error: " prefix.
    const char* prefix = type == LogType::Log ? "" : (type == LogType::Warning ? "Warning: " : "Error: ");
    if (context)
        std::fprintf(stderr, "%s%s [%s]\n", prefix, message.c_str(), context->GetName().c_str());
    else
        std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

void Log(const std::string& message, const Object* context) { Write(LogType::Log, message, context); }
void LogWarning(const std::string& message, const Object* context) { Write(LogType::Warning, message, context); }
void LogError(const std::string& message, const Object* context) { Write(LogType::Error, message, context); }
}  // namespace Debug
