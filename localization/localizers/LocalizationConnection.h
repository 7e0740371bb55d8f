#pragma once
// The connection to one service under names of its own, so that a component can hold connections to
// two services at once (IsConnected/Connect/Disconnect of each interface forward here).
#include "localization/LocalizationService.h"
#include "common/service/IServiceComponent.h"
#include "variables/VariablesService.h"

namespace Quillwerk::Localization::Localizers {

class LocalizationConnection : public Common::Service::IServiceComponent<LocalizationService> {
public:
    bool IsConnected() final { return IsConnectedToLocalization(); }
    void Connect() final { ConnectLocalization(); }
    void Disconnect() final { DisconnectLocalization(); }

    virtual bool IsConnectedToLocalization() = 0;
    virtual void ConnectLocalization() = 0;
    virtual void DisconnectLocalization() = 0;
};

class VariablesConnection : public Common::Service::IServiceComponent<Variables::VariablesService> {
public:
    bool IsConnected() final { return IsConnectedToVariables(); }
    void Connect() final { ConnectVariables(); }
    void Disconnect() final { DisconnectVariables(); }

    virtual bool IsConnectedToVariables() = 0;
    virtual void ConnectVariables() = 0;
    virtual void DisconnectVariables() = 0;
};

}  // namespace Quillwerk::Localization::Localizers
