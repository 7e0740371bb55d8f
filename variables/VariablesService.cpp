/*
 * Routes reads and writes of a variable to the one source registered for it and collects changed
 * names until Update passes them to the listeners. The static functions check IsReady and forward
 * to the instance. A write does not itself mark the name: the source reports the new value through
 * SetVariableValueChanged, while adding or removing a source marks it at once. Sources are held as
 * plain pointers, so each must be removed before it is destroyed.
 */
#include "variables/VariablesService.h"

namespace Quillwerk::Variables {

namespace {
// The default text form of a source component: "name (Class)".
std::string DescribeSource(const IVariableSource* source) {
    // A cast across from the interface to the component's base; a null source, or one that is no
    // Object, ends up as "null".
    auto* object = dynamic_cast<const Object*>(source);
    if (!object) return "null";
    return object->GetName() + " (" + Common::ObjectLoggerExt::SimpleClassName(typeid(*object)) + ")";
}
std::string NameOf(const IVariableSource* source) {
    auto* object = dynamic_cast<const Object*>(source);
    return object ? object->GetName() : std::string("null");
}
}  // namespace

std::optional<std::string> VariablesService::GetVariable(const std::string& variable) {
    // Without a ready service UndefinedVariableValue gives nullopt too, so the configured fallback
    // needs a live instance.
    return IsReady() ? Instance()->DoGetVariable(variable) : UndefinedVariableValue();
}

bool VariablesService::SetVariable(const std::string& variable, const std::string& value) {
    return IsReady() && Instance()->DoSetVariable(variable, value);
}

bool VariablesService::SetVariableValueChanged(const std::string& variable, IVariableSource* source) {
    return IsReady() && Instance()->DoSetVariableValueChanged(variable, source);
}

void VariablesService::AddVariableSource(const std::string& variable, IVariableSource* source) {
    if (IsReady()) Instance()->DoAddVariableSource(variable, source);
}

void VariablesService::RemoveVariableSource(const std::string& variable, IVariableSource* source) {
    if (IsReady()) Instance()->DoRemoveVariableSource(variable, source);
}

VariablesService::ListenerToken VariablesService::AddVariableChangeListener(const std::string& variable,
                                                                            VariableChangeDelegate action) {
    return IsReady() ? Instance()->DoAddVariableChangeListener(variable, std::move(action)) : 0;
}

void VariablesService::RemoveVariableChangeListener(const std::string& variable, ListenerToken token) {
    if (IsReady()) Instance()->DoRemoveVariableChangeListener(variable, token);
}

std::optional<std::string> VariablesService::UndefinedVariableValue() {
    return IsReady() ? Instance()->_undefinedVariableValue : std::nullopt;
}

void VariablesService::SetUndefinedVariableValue(std::optional<std::string> value) {
    if (IsReady()) Instance()->_undefinedVariableValue = std::move(value);
}

std::optional<std::string> VariablesService::DoGetVariable(const std::string& variable) const {
    auto it = _variableSources.find(variable);
    // The undefined value covers just a missing source; a nullopt from a registered source is
    // returned as it is.
    return it == _variableSources.end() ? _undefinedVariableValue : it->second->GetVariable(variable);
}

bool VariablesService::DoSetVariable(const std::string& variable, const std::string& value) {
    auto it = _variableSources.find(variable);
    return it != _variableSources.end() && it->second->SetVariable(variable, value);
}

bool VariablesService::DoAddVariableSource(const std::string& variable, IVariableSource* source) {
    auto it = _variableSources.find(variable);
    if (it != _variableSources.end()) {
        if (it->second == source) return false;
        LogWarn("Multiple variable sources for variable {0}, old source: {1}, new source: {2}", variable,
                DescribeSource(it->second), NameOf(source));
        // The newest source wins: if B replaces A, a later removal by A fails the pointer check in
        // DoRemoveVariableSource and leaves B in place. Removing B does not bring A back.
        it->second = source;
    } else {
        _variableSources.emplace(variable, source);
    }
    _changedVariables.insert(variable);
    return true;
}

bool VariablesService::DoRemoveVariableSource(const std::string& variable, IVariableSource* source) {
    auto it = _variableSources.find(variable);
    if (it == _variableSources.end() || it->second != source) return false;
    _variableSources.erase(it);
    // Marked so that listeners learn that the value has fallen back to the undefined one.
    _changedVariables.insert(variable);
    return true;
}

bool VariablesService::DoSetVariableValueChanged(const std::string& variable, IVariableSource* source) {
    auto it = _variableSources.find(variable);
    if (it == _variableSources.end() || it->second != source) return false;
    _changedVariables.insert(variable);
    return true;
}

VariablesService::ListenerToken VariablesService::DoAddVariableChangeListener(const std::string& variable,
                                                                              VariableChangeDelegate action) {
    return _variableChangeEvents[variable].AddListener(std::move(action));
}

void VariablesService::DoRemoveVariableChangeListener(const std::string& variable, ListenerToken token) {
    if (auto it = _variableChangeEvents.find(variable); it != _variableChangeEvents.end())
        it->second.RemoveListener(token);
}

void VariablesService::Clear() {
    _variableSources.clear();
    _variableChangeEvents.clear();
}

void VariablesService::OnServiceRegister() {
    // Emptied first, so connecting starts without old sources or listeners.
    Clear();
    ConnectAll<IVariablesServiceComponent>();
}

void VariablesService::OnServiceUnregister() {
    DisconnectAll<IVariablesServiceComponent>();
}

void VariablesService::Reinitialize() {
    Clear();
    ConnectAll<IVariableSource>();
}

void VariablesService::Update() {
    if (_changedVariables.empty()) return;
    auto changed = _changedVariables;
    // Names are unique in the set and values are read here, so a variable that went from 1 to 2 to
    // 3 before this Update is reported once, with 3.
    for (const std::string& name : changed) {
        std::optional<std::string> value = DoGetVariable(name);
        auto it = _variableChangeEvents.find(name);
        // Removing a listener leaves its event in the map, hence the count check. An absent value
        // arrives as an empty string, which listeners can't tell from a real empty one.
        if (it != _variableChangeEvents.end() && it->second.ListenerCount() > 0)
            it->second.Invoke(name, value.value_or(""));
    }
    _changedVariables.clear();
}

}  // namespace Quillwerk::Variables
