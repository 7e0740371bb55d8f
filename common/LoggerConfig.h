/*
 * Holds the class name and the switches that decide which prefix parts a log line gets.
 */
#pragma once
// How one class's log lines are prefixed.
#include <string>

namespace Quillwerk::Common {

struct LoggerConfig {
    LoggerConfig() = default;
    LoggerConfig(std::string className, bool logClassName, bool logObjectName, bool logThreadId,
                 bool logGameTime)
        : className(std::move(className)),
          logClassName(logClassName),
          logObjectName(logObjectName),
          logThreadId(logThreadId),
          logGameTime(logGameTime) {}

    // Stays empty in a default-constructed configuration, where every switch is on.
    std::string className;
    bool logClassName = true;
    bool logObjectName = true;
    bool logThreadId = true;
    bool logGameTime = true;
};

}  // namespace Quillwerk::Common
