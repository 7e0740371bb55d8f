#pragma once
// A component holding variable values; while connected it is the registered source of each of its
// names and reports changed values to the service once per frame.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/service/ServiceComponent.h"
#include "variables/IVariableSource.h"
#include "variables/IVariablesServiceComponent.h"
#include "variables/VariablesService.h"

namespace Quillwerk::Variables {

struct StringPair {
    std::string key;
    std::string value;
};

class VariablesSource : public Common::Service::ServiceComponent<VariablesService>,
                        public IVariableSource,
                        public IVariablesServiceComponent {
public:
    const std::map<std::string, std::string>& variables() const { return _variables; }

    bool AddVariable(const std::string& name);
    bool RemoveVariable(const std::string& name);
    bool SetVariable(const std::string& name, const std::string& value) override;
    std::optional<std::string> GetVariable(const std::string& name) const override;

    // Stored form: values -> list before storing, list -> values after loading.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    void Update() override;

    std::vector<StringPair> _variableList;

protected:
    // Every name it holds, with this source; both also forget pending changes.
    void RegisterWithService() override;
    void UnregisterFromService() override;

private:
    std::map<std::string, std::string> _variables;
    bool _dataChanged = false;
    std::set<std::string> _changedVariables;
    std::vector<std::string> _registered;  // names registered by the last Connect
};

}  // namespace Quillwerk::Variables
