/*
 * Gathers the change calls for a list of variable names into one flag, which Update turns into at
 * most one changeEvent per frame. The registered callbacks capture this, so their tokens must be
 * given back before the listener is destroyed.
 */
#include "variables/VariablesListener.h"

namespace Quillwerk::Variables {

void VariablesListener::SetVariablesList(std::vector<std::string> list) {
    Disconnect();
    _variablesList = std::move(list);
    Connect();
}

void VariablesListener::OnVariableChanged(const std::string&, const std::string&) {
    _changed = true;
}

void VariablesListener::RegisterWithService() {
    for (const std::string& name : _variablesList)
        _tokens.emplace_back(name, VariablesService::AddVariableChangeListener(
                                       name, [this](const std::string& v, const std::string& value) {
                                           OnVariableChanged(v, value);
                                       }));
}

void VariablesListener::UnregisterFromService() {
    for (const auto& [name, token] : _tokens) VariablesService::RemoveVariableChangeListener(name, token);
    _tokens.clear();
}

void VariablesListener::Update() {
    if (IsConnected() && _changed) {
        // Cleared before the call, so a change reported by a handler raises the event again on a
        // later Update.
        _changed = false;
        changeEvent.Invoke(this);
    }
}

}  // namespace Quillwerk::Variables
