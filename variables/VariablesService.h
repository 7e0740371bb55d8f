/*
 * Puts a static entry layer over instance methods of the same purpose, so components can call the
 * service without holding an instance. Sources and listeners meet by variable name alone: a source
 * announces a change, the name waits in a set, and Update reads the value and calls the listeners.
 */
#pragma once
// Knows which source holds each variable and tells listeners, once per frame, which variables
// changed.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "common/service/Service.h"
#include "platform/core/Event.h"
#include "variables/IVariableSource.h"
#include "variables/IVariablesServiceComponent.h"

namespace Quillwerk::Variables {

class VariablesService : public Common::Service::Service<VariablesService> {
public:
    using VariableChangeDelegate = std::function<void(const std::string& variable, const std::string& value)>;
    using ListenerToken = int;

    // Static facade (fallbacks without a ready service: the undefined value, false, nothing).
    static std::optional<std::string> GetVariable(const std::string& variable);
    static bool SetVariable(const std::string& variable, const std::string& value);
    // Gives false when source is not the one registered for the name, so a replaced source can't
    // announce changes.
    static bool SetVariableValueChanged(const std::string& variable, IVariableSource* source);
    static void AddVariableSource(const std::string& variable, IVariableSource* source);
    static void RemoveVariableSource(const std::string& variable, IVariableSource* source);
    // The token belongs to this variable's event, so removal needs the same name with it; 0 comes
    // back when no service is ready.
    static ListenerToken AddVariableChangeListener(const std::string& variable,
                                                   VariableChangeDelegate action);
    static void RemoveVariableChangeListener(const std::string& variable, ListenerToken token);
    static std::optional<std::string> UndefinedVariableValue();
    static void SetUndefinedVariableValue(std::optional<std::string> value);

    std::optional<std::string> DoGetVariable(const std::string& variable) const;
    bool DoSetVariable(const std::string& variable, const std::string& value);
    bool DoSetVariableValueChanged(const std::string& variable, IVariableSource* source);
    // False means that this source already held the name; no change is marked then.
    bool DoAddVariableSource(const std::string& variable, IVariableSource* source);
    bool DoRemoveVariableSource(const std::string& variable, IVariableSource* source);
    ListenerToken DoAddVariableChangeListener(const std::string& variable, VariableChangeDelegate action);
    void DoRemoveVariableChangeListener(const std::string& variable, ListenerToken token);

    const std::unordered_map<std::string, IVariableSource*>& variableSources() const {
        return _variableSources;
    }
    const std::optional<std::string>& undefinedVariableValue() const { return _undefinedVariableValue; }
    // Clears the registry and reconnects the variable sources only.
    void Reinitialize();

    void Update() override;
    void OnServiceRegister() override;
    void OnServiceUnregister() override;

    // Configuration: the value reported for a variable without a source (none by default).
    std::optional<std::string> _undefinedVariableValue;

private:
    void Clear();

    // Not owned; one source per name.
    std::unordered_map<std::string, IVariableSource*> _variableSources;
    // Names waiting for the next Update; a set, so repeated changes count once.
    std::set<std::string> _changedVariables;
    // An entry is created by the first listener and stays when the last one leaves, until Clear.
    std::unordered_map<std::string, Event<const std::string&, const std::string&>> _variableChangeEvents;
};

}  // namespace Quillwerk::Variables
