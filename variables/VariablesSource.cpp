/*
 * Keeps named values and passes edits on to the service in Update. A new or removed name sets
 * _dataChanged and leads to a reconnect, since the registrations themselves must change; a new
 * value for a known name takes the lighter way through _changedVariables. Connecting registers the
 * names afresh, so pending edits are forgotten at that point.
 */
#include "variables/VariablesSource.h"

#include "platform/core/Format.h"

namespace Quillwerk::Variables {

bool VariablesSource::AddVariable(const std::string& name) {
    // A new name starts with an empty value; an existing one keeps its value and gives false.
    if (!_variables.emplace(name, "").second) return false;
    _dataChanged = true;
    return true;
}

bool VariablesSource::RemoveVariable(const std::string& name) {
    if (!_variables.erase(name)) return false;
    _dataChanged = true;
    return true;
}

bool VariablesSource::SetVariable(const std::string& name, const std::string& value) {
    auto it = _variables.find(name);
    // An equal value counts as no change, so listeners aren't called for nothing.
    if (it != _variables.end() && it->second == value) return false;
    if (it == _variables.end()) {
        it = _variables.emplace(name, value).first;
        _dataChanged = true;
    } else {
        it->second = value;
    }
    _changedVariables.insert(name);
    return true;
}

std::optional<std::string> VariablesSource::GetVariable(const std::string& name) const {
    auto it = _variables.find(name);
    return it == _variables.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void VariablesSource::RegisterWithService() {
    _registered.clear();
    for (const auto& [name, value] : _variables) {
        VariablesService::AddVariableSource(name, this);
        _registered.push_back(name);
    }
    _dataChanged = false;
    _changedVariables.clear();
}

void VariablesSource::UnregisterFromService() {
    // Names removed since the last Connect are unregistered too.
    for (const std::string& name : _registered) VariablesService::RemoveVariableSource(name, this);
    _registered.clear();
    _dataChanged = false;
    _changedVariables.clear();
}

void VariablesSource::Update() {
    if (!IsConnected()) {
        _dataChanged = false;
        return;
    }
    if (_dataChanged) {
        Connect();
        return;
    }
    if (_changedVariables.empty()) return;
    for (const std::string& name : _changedVariables) VariablesService::SetVariableValueChanged(name, this);
    _changedVariables.clear();
}

void VariablesSource::OnBeforeSerialize() {
    _variableList.clear();
    for (const auto& [key, value] : _variables) _variableList.push_back({key, value});
}

void VariablesSource::OnAfterDeserialize() {
    _variables.clear();
    int counter = 0;
    // The first holder of a key keeps it; empty and repeated keys get generated names. Pairs a=1,
    // a=2 and an empty key with 3 become a=1, variable_0=2, variable_1=3.
    for (const StringPair& pair : _variableList) {
        std::string key = pair.key;
        while (key.empty() || _variables.count(key)) key = Text::Format("variable_{0}", counter++);
        _variables[key] = pair.value;
    }
}

}  // namespace Quillwerk::Variables
