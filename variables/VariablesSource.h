#pragma once
// A component holding variable values; while connected it is the registered source of each of its
// names and reports changed values to the service once per frame.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "localization/common/QuillBehaviour.h"
#include "localization/common/service/IServiceComponent.h"
#include "variables/IVariableSource.h"
#include "variables/IVariablesServiceComponent.h"
#include "variables/VariablesService.h"

namespace Quillwerk::Variables {

struct StringPair {
    std::string key;
    std::string value;
};

class VariablesSource : public Common::QuillBehaviour,
                        public IVariableSource,
                        public IVariablesServiceComponent,
                        public Common::Service::IServiceComponent<VariablesService> {
public:
    const std::map<std::string, std::string>& variables() const { return _variables; }

    bool AddVariable(const std::string& name);
    bool RemoveVariable(const std::string& name);
    bool SetVariable(const std::string& name, const std::string& value) override;
    std::optional<std::string> GetVariable(const std::string& name) const override;

    Behaviour* behaviour() override { return this; }
    bool IsConnected() override { return _state.IsConnected<VariablesService>(); }
    void Connect() override;
    void Disconnect() override;

    // Stored form: values -> list before storing, list -> values after loading.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<StringPair> _variableList;

private:
    std::map<std::string, std::string> _variables;
    Common::Service::ServiceConnectionState _state;
    bool _dataChanged = false;
    std::set<std::string> _changedVariables;
    std::vector<std::string> _registered;  // names registered by the last Connect
};

}  // namespace Quillwerk::Variables
