/*
 * Keeps two process-wide tables, scenes and start-up steps, which static registrars fill before
 * main asks for them. The lists handed out hold pointers into these tables, not copies. They stay
 * good while entries are added, because appending to a deque leaves its existing elements where
 * they are.
 */
#include "app/AppRegistry.h"

#include <algorithm>
#include <deque>

namespace {
// Function-local statics: registrars in other files may run before anything here is initialised.
std::deque<SceneEntry>& SceneTable() {
    static std::deque<SceneEntry> table;
    return table;
}
std::deque<StartupStep>& StepTable() {
    static std::deque<StartupStep> table;
    return table;
}
}  // namespace

namespace AppRegistry {
void AddScene(SceneEntry entry) {
    auto& table = SceneTable();
    auto it = std::find_if(table.begin(), table.end(), [&](const SceneEntry& e) { return e.name == entry.name; });
    // A second scene of the same name replaces the first in place, so a pointer found earlier then
    // shows the new entry.
    if (it != table.end())
        *it = std::move(entry);
    else
        table.push_back(std::move(entry));
}

const SceneEntry* FindScene(const std::string& name) {
    for (const auto& e : SceneTable())
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<const SceneEntry*> Scenes() {
    std::vector<const SceneEntry*> out;
    for (const auto& e : SceneTable()) out.push_back(&e);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

void AddStartupStep(StartupStep step) { StepTable().push_back(std::move(step)); }

std::vector<const StartupStep*> StartupSteps() {
    std::vector<const StartupStep*> out;
    for (const auto& s : StepTable()) out.push_back(&s);
    // Steps of equal order keep the order in which they were registered.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->order < b->order; });
    return out;
}
}  // namespace AppRegistry
