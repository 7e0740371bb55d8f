#pragma once
// Raises its change event once per frame in which one of its watched variables changed.
#include <map>
#include <string>
#include <vector>

#include "localization/common/QuillBehaviour.h"
#include "localization/common/service/IServiceComponent.h"
#include "platform/Event.h"
#include "variables/IVariablesServiceComponent.h"
#include "variables/VariablesService.h"

namespace Quillwerk::Variables {

class VariablesListener : public Common::QuillBehaviour,
                          public IVariablesServiceComponent,
                          public Common::Service::IServiceComponent<VariablesService> {
public:
    const std::vector<std::string>& variablesList() const { return _variablesList; }
    void SetVariablesList(std::vector<std::string> list);
    void OnVariableChanged(const std::string& variable, const std::string& value);

    Behaviour* behaviour() override { return this; }
    bool IsConnected() override { return _state.IsConnected<VariablesService>(); }
    void Connect() override;
    void Disconnect() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<std::string> _variablesList;
    Event<VariablesListener*> changeEvent;

private:
    bool _changed = false;
    Common::Service::ServiceConnectionState _state;
    std::vector<std::pair<std::string, VariablesService::ListenerToken>> _tokens;
};

}  // namespace Quillwerk::Variables
