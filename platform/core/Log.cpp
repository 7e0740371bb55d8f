/*
 * Hands log messages to an installed sink or, without one, to SDL's log. Logger applies its own
 * filter and then calls Debug::Write; the Debug functions skip that filter. Emit prepares SDL's
 * output and priorities before the first message and cuts long texts into pieces. Notes travel in
 * an SDL category of their own, so their threshold can differ from that of ordinary messages.
 */
#include "platform/core/Log.h"

#include <SDL2/SDL_log.h>

#include <algorithm>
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
    // Reached only for a value outside the enumeration.
    return "Log";
}

bool Logger::IsLogTypeAllowed(LogType t) const {
    // Compares the enumerators' numbers: filterLogType is the highest one let through, so their
    // order in the enumeration matters.
    return logEnabled && static_cast<int>(t) <= static_cast<int>(filterLogType);
}

void Logger::Log(LogType type, const std::string& message, const Object* context) const {
    if (!IsLogTypeAllowed(type)) return;
    Debug::Write(type, message, context);
}

namespace Debug {
namespace {
// An empty function means that no sink is installed.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
}  // namespace

Sink SetSink(Sink sink) {
    // The previous sink goes back to the caller, who can restore it with a second call.
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

namespace {
// The category of the engine's notes: the first of the application-defined ones.
constexpr int kNotes = SDL_LOG_CATEGORY_CUSTOM;

#ifndef __ANDROID__
// On desktop the lines keep the plain form players and scripts know ("Warning: ..."); SDL's own
// categories keep SDL's form.
void WriteStderr(void*, int category, SDL_LogPriority priority, const char* message) {
    if (category != SDL_LOG_CATEGORY_APPLICATION && category != kNotes) {
        std::fprintf(stderr, "SDL: %s\n", message);
        return;
    }
    // Info and lower priorities get no prefix.
    const char* prefix = priority >= SDL_LOG_PRIORITY_ERROR  ? "Error: "
                         : priority == SDL_LOG_PRIORITY_WARN ? "Warning: "
                                                             : "";
    std::fprintf(stderr, "%s%s\n", prefix, message);
}
#endif

void SetUp() {
    // The static's initialiser runs once, even when several threads log their first message
    // together.
    static const bool done = [] {
#ifndef __ANDROID__
        SDL_LogSetOutputFunction(WriteStderr, nullptr);
#endif
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE);
#ifdef DYEHOUSE_RELEASE
        // Notes are sent at INFO, so with this threshold SDL drops them; the other branch lets
        // them through.
        SDL_LogSetPriority(kNotes, SDL_LOG_PRIORITY_WARN);
#else
        SDL_LogSetPriority(kNotes, SDL_LOG_PRIORITY_INFO);
#endif
        return true;
    }();
    (void)done;
}

SDL_LogPriority PriorityOf(LogType type) {
    switch (type) {
        case LogType::Log: return SDL_LOG_PRIORITY_INFO;
        case LogType::Warning: return SDL_LOG_PRIORITY_WARN;
        // Error, Assert and Exception all end up here.
        default: return SDL_LOG_PRIORITY_ERROR;
    }
}

void Emit(int category, SDL_LogPriority priority, const std::string& text) {
    SetUp();
    // SDL cuts a message at SDL_MAX_LOG_MESSAGE bytes; a longer one (a list of every culture) goes out
    // in pieces, split at line ends where it can be, so nothing of it is lost.
    constexpr size_t kPiece = SDL_MAX_LOG_MESSAGE - 1;
    size_t start = 0;
    // Tests at the end, so an empty message still produces one line.
    do {
        size_t length = std::min(kPiece, text.size() - start);
        if (start + length < text.size()) {
            // With pieces of 4095 bytes, a 5000-byte text whose last line end in reach is at index
            // 4000 goes out as 4001 bytes and then 999. A line end before `start` belongs to a
            // piece already sent and is ignored.
            size_t nl = text.rfind('\n', start + length - 1);
            if (nl != std::string::npos && nl >= start) length = nl - start + 1;
        }
        // Passed through "%s" so that a percent sign in the text is not read as a format.
        SDL_LogMessage(category, priority, "%s", text.substr(start, length).c_str());
        start += length;
    } while (start < text.size());
}
}  // namespace

void Write(LogType type, const std::string& message, const Object* context) {
    // A sink gets the context separately and the message unchanged; the object's name is appended
    // only for SDL.
    if (auto& s = CurrentSink()) {
        s(type, message, context);
        return;
    }
    Emit(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(type),
         context ? message + " [" + context->GetName() + "]" : message);
}

void Note(const std::string& message) {
    // To a sink a note looks like a plain Log message without context, and the note threshold does
    // not apply.
    if (auto& s = CurrentSink()) {
        s(LogType::Log, message, nullptr);
        return;
    }
    Emit(kNotes, SDL_LOG_PRIORITY_INFO, message);
}

void Log(const std::string& message, const Object* context) { Write(LogType::Log, message, context); }
void LogWarning(const std::string& message, const Object* context) { Write(LogType::Warning, message, context); }
void LogError(const std::string& message, const Object* context) { Write(LogType::Error, message, context); }
}  // namespace Debug
