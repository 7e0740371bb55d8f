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

void VariablesListener::OnEnable() {
    _state._readyToConnect = true;
    Connect();
}

void VariablesListener::OnDisable() {
    Disconnect();
    _state._readyToConnect = false;
}

void VariablesListener::Connect() {
    if (!_state._readyToConnect || !VariablesService::IsReady()) return;
    if (IsConnected()) Disconnect();
    for (const std::string& name : _variablesList)
        _tokens.emplace_back(name, VariablesService::AddVariableChangeListener(
                                       name, [this](const std::string& v, const std::string& value) {
                                           OnVariableChanged(v, value);
                                       }));
    _state.SetConnected<VariablesService>(true);
}

void VariablesListener::Disconnect() {
    if (!_state._readyToConnect || !VariablesService::IsReady()) return;
    for (const auto& [name, token] : _tokens) VariablesService::RemoveVariableChangeListener(name, token);
    _tokens.clear();
    _state.SetConnected<VariablesService>(false);
}

void VariablesListener::Update() {
    if (IsConnected() && _changed) {
        _changed = false;
        changeEvent.Invoke(this);
    }
}

}  // namespace Quillwerk::Variables
