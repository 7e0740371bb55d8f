/*
 * Installs itself as the log's sink and puts the former sink back when it is destroyed, so
 * captures can be nested as long as the inner one ends first.
 */
#pragma once
// Collects every line written to the platform log while it lives.
#include <string>
#include <vector>

#include "platform/core/Log.h"

struct LogLine {
    LogType type;
    std::string text;
};

class LogCapture {
public:
    LogCapture() {
        // The sink keeps the address of this object, so a capture has to stay in place while it is
        // installed.
        previous_ = Debug::SetSink([this](LogType t, const std::string& m, const Object*) {
            lines.push_back({t, m});
        });
    }
    ~LogCapture() { Debug::SetSink(std::move(previous_)); }
    int Count(LogType type, const std::string& part) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.type == type && l.text.find(part) != std::string::npos) ++n;
        return n;
    }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<LogLine> lines;

private:
    Debug::Sink previous_;
};
