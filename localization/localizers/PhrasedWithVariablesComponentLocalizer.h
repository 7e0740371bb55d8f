/*
 * Runs a text through two stages: the base class fetches the translation, then
 * UpdatePhrasedComponent fills in variable values and hands the result to the derived class. The
 * set of variables listened to comes from the latest formatting, so it is rebuilt with every
 * refresh. Both connections share _state, whose _readyToConnect flag is set and cleared by the
 * base class, which fixes the order of calls in OnEnable and OnDisable.
 */
#pragma once
// A phrase localizer whose translation may hold {variable} placeholders: it also connects to the
// variables service and shows the text again when one of its variables changes.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "localization/localizers/PhrasedComponentLocalizer.h"
#include "variables/IVariablesServiceComponent.h"
#include "variables/VariablesService.h"
#include "variables/VariablesUtils.h"

namespace Quillwerk::Localization::Localizers {

template <class LT, class CT>
class PhrasedWithVariablesComponentLocalizer : public PhrasedComponentLocalizer<LT, CT>,
                                               public Variables::IVariablesServiceComponent,
                                               public VariablesConnection {
    using Base = PhrasedComponentLocalizer<LT, CT>;
    using VariablesService = Variables::VariablesService;

public:
    Behaviour* behaviour() override { return this; }
    const std::string& text() const { return _text; }
    const std::vector<std::string>& variables() const { return _variables; }

    bool IsConnectedToVariables() override { return this->_state.template IsConnected<VariablesService>(); }
    void ConnectVariables() override {
        if (!this->_state._readyToConnect || !VariablesService::IsReady()) return;
        if (IsConnectedToVariables()) DisconnectVariables();
        RegisterToVariables();
        this->_state.template SetConnected<VariablesService>(true);
        // Fetches the translation and formats it again, which also replaces the listeners just
        // added with ones for the current variables.
        this->UpdateComponent();
    }
    void DisconnectVariables() override {
        if (!this->_state._readyToConnect || !VariablesService::IsReady()) return;
        UnregisterFromVariables();
        this->_state.template SetConnected<VariablesService>(false);
    }
    // For the variables service: its listeners again, without a refresh; for the localization
    // service as every localizer does.
    template <class S>
    void Reconnect() {
        // The branch must be chosen at compile time, because the base version has a static_assert
        // that rejects the variables service.
        if constexpr (std::is_same_v<S, VariablesService>) {
            UnregisterFromVariables();
            RegisterToVariables();
            this->_state.template SetConnected<VariablesService>(true);
        } else {
            Base::template Reconnect<S>();
        }
    }

    void OnEnable() override {
        // Must come first: it sets _readyToConnect, without which ConnectVariables returns at
        // once.
        Base::OnEnable();
        ConnectVariables();
    }
    void OnDisable() override {
        // Must precede the base call, which clears _readyToConnect and would turn this into a
        // no-op that leaves the listeners registered.
        DisconnectVariables();
        Base::OnDisable();
    }

    void UpdatePhrasedComponent() override {
        // A new translation can name other variables, so the old listeners go before _variables is
        // replaced and the new ones are added after it.
        UnregisterFromVariables();
        std::tie(_text, _variables) = Variables::VariablesUtils::FormatText(
            this->_translation, [](const std::string& v) { return VariablesService::GetVariable(v); });
        RegisterToVariables();
        UpdateVariabledComponent();
    }
    virtual void UpdateVariabledComponent() = 0;
    // Formats the stored _translation again, so a variable change needs no new phrase lookup.
    void OnVariableChange(const std::string&, const std::string&) { UpdatePhrasedComponent(); }

protected:
    // One listener per listed name (a name listed twice is registered twice).
    void RegisterToVariables() {
        for (const std::string& name : _variables)
            _variableTokens.emplace_back(name,
                                         VariablesService::AddVariableChangeListener(
                                             name, [this](const std::string& v, const std::string& value) {
                                                 OnVariableChange(v, value);
                                             }));
    }
    void UnregisterFromVariables() {
        // Works from the names saved with the tokens, not from _variables.
        for (const auto& [name, token] : _variableTokens)
            if (token) VariablesService::RemoveVariableChangeListener(name, token);
        _variableTokens.clear();
    }

    std::string _text;
    std::vector<std::string> _variables;

private:
    std::vector<std::pair<std::string, VariablesService::ListenerToken>> _variableTokens;
};

}  // namespace Quillwerk::Localization::Localizers
