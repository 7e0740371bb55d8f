#pragma once
// What the dyehouse binary can start: scenes (--scene NAME) and start-up steps, registered from their own
// files under app/ with a static registrar, so that adding a scene or a start-up step never touches
// main.cpp:
//
//   static RegisterScene demo("render-demo", "a lit cloth, a backdrop and particles",
//                             [](World& world, const AppOptions& options) { ... });
//   static RegisterStartupStep locale(20, "locale", [](const AppOptions& o, std::string* error) { ... });
#include "app/Options.h"
#include "platform/core/Scene.h"

#include <functional>
#include <string>
#include <vector>

struct SceneEntry {
    std::string name;
    std::string description;
    std::function<void(World&, const AppOptions&)> build;
};

// A start-up step runs after the data folder and the stored settings are open and before the scene is
// built, in ascending order. Returning false with *error set stops start-up: the message is printed and
// the binary exits with status 1.
struct StartupStep {
    int order = 0;
    std::string name;
    std::function<bool(const AppOptions&, std::string* error)> run;
};

namespace AppRegistry {
void AddScene(SceneEntry entry);
const SceneEntry* FindScene(const std::string& name);
std::vector<const SceneEntry*> Scenes();  // sorted by name

void AddStartupStep(StartupStep step);
std::vector<const StartupStep*> StartupSteps();  // sorted by order
}  // namespace AppRegistry

struct RegisterScene {
    RegisterScene(std::string name, std::string description, std::function<void(World&, const AppOptions&)> build) {
        AppRegistry::AddScene({std::move(name), std::move(description), std::move(build)});
    }
};

struct RegisterStartupStep {
    RegisterStartupStep(int order, std::string name, std::function<bool(const AppOptions&, std::string*)> run) {
        AppRegistry::AddStartupStep({order, std::move(name), std::move(run)});
    }
};
