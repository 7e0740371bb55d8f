#pragma once
// Base of every component of the package: logging through the logger of its runtime class, and the
// delayed actions of the game's behaviour helpers.
#include <functional>
#include <string_view>

#include "common/BehaviourRunDelayedExt.h"
#include "common/ObjectLoggerExt.h"
#include "platform/core/Scene.h"

namespace Quillwerk::Common {

class QuillBehaviour : public Behaviour {
public:
    Logger& logger() const { return ObjectLoggerExt::GetLoggerByType(typeid(*this)).logger; }
    LoggerConfig& loggerConfig() const { return ObjectLoggerExt::GetLoggerByType(typeid(*this)).config; }

    // Instance channel, this object as the context.
    template <class... A>
    void LogLog(std::string_view format, const A&... args) const {
        ObjectLoggerExt::LogLog(*this, format, args...);
    }
    template <class... A>
    void LogWarn(std::string_view format, const A&... args) const {
        ObjectLoggerExt::LogWarn(*this, format, args...);
    }
    template <class... A>
    void LogError(std::string_view format, const A&... args) const {
        ObjectLoggerExt::LogError(*this, format, args...);
    }

    // Runs the action after `delay` seconds of game time (or of real time), as a routine of this component.
    RoutineHandle RunDelayed(float delay, std::function<void()> action) {
        return BehaviourRunDelayedExt::RunDelayed(this, delay, std::move(action));
    }
    RoutineHandle RunDelayedRealtime(float delay, std::function<void()> action) {
        return BehaviourRunDelayedExt::RunDelayedRealtime(this, delay, std::move(action));
    }

    // Static channel of class C.
    template <class C, class... A>
    static void LogLog(std::string_view format, const A&... args) {
        ObjectLoggerExt::LogLog<C>(format, args...);
    }
    template <class C, class... A>
    static void LogLog(const Object* obj, std::string_view format, const A&... args) {
        ObjectLoggerExt::LogLog<C>(obj, format, args...);
    }
    template <class C, class... A>
    static void LogWarn(std::string_view format, const A&... args) {
        ObjectLoggerExt::LogWarn<C>(format, args...);
    }
    template <class C, class... A>
    static void LogWarn(const Object* obj, std::string_view format, const A&... args) {
        ObjectLoggerExt::LogWarn<C>(obj, format, args...);
    }
    template <class C, class... A>
    static void LogError(std::string_view format, const A&... args) {
        ObjectLoggerExt::LogError<C>(format, args...);
    }
    template <class C, class... A>
    static void LogError(const Object* obj, std::string_view format, const A&... args) {
        ObjectLoggerExt::LogError<C>(obj, format, args...);
    }
};

}  // namespace Quillwerk::Common
