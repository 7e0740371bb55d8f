#pragma once
// Raises its change event once per frame in which one of its watched variables changed.
#include <map>
#include <string>
#include <vector>

#include "common/service/ServiceComponent.h"
#include "platform/core/Event.h"
#include "variables/IVariablesServiceComponent.h"
#include "variables/VariablesService.h"

namespace Quillwerk::Variables {

class VariablesListener : public Common::Service::ServiceComponent<VariablesService>,
                          public IVariablesServiceComponent {
public:
    const std::vector<std::string>& variablesList() const { return _variablesList; }
    void SetVariablesList(std::vector<std::string> list);
    void OnVariableChanged(const std::string& variable, const std::string& value);

    void Update() override;

    std::vector<std::string> _variablesList;
    Event<VariablesListener*> changeEvent;

protected:
    // OnVariableChanged as listener of every watched name.
    void RegisterWithService() override;
    void UnregisterFromService() override;

private:
    bool _changed = false;
    std::vector<std::pair<std::string, VariablesService::ListenerToken>> _tokens;
};

}  // namespace Quillwerk::Variables
