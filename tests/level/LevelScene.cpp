/*
 * Parses JSON Lines files for tests to compare; each Events call rereads the analytics file
 * through ReadLines and keeps file order.
 */
#include "LevelScene.h"

#include "platform/core/Json.h"
#include "platform/core/Format.h"

std::vector<Json> LevelScene::ReadLines(const char* file) {
    std::vector<Json> out;
    auto text = Files::ReadText((DataDir() / file).string());
    // Unreadable and empty files look alike to the caller.
    if (!text) return out;
    // The empty piece after a final newline would not parse as JSON.
    for (const std::string& line : Text::Split(*text, '\n'))
        if (!line.empty()) out.push_back(Json::parse(line));
    return out;
}

std::vector<std::string> LevelScene::Events(const char* name) {
    std::vector<std::string> out;
    for (const Json& j : ReadLines(LocalAdsSdk::AnalyticsFile))
        if (j["event"] == name) out.push_back(JsonUtil::Compact(j["params"]));
    return out;
}
