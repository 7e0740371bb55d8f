#pragma once
// The connection protocol of a component that works with one service S: ready from enable to disable;
// Connect (when ready and S is ready) disconnects first if needed, registers and marks connected;
// Disconnect unregisters and marks disconnected. What is registered is the component's own business.
#include "common/QuillBehaviour.h"
#include "common/service/IServiceComponent.h"

namespace Quillwerk::Common::Service {

template <class S>
class ServiceComponent : public QuillBehaviour, public IServiceComponent<S> {
public:
    Behaviour* behaviour() override { return this; }
    bool IsConnected() override { return _state.template IsConnected<S>(); }
    void Connect() override {
        if (!CanConnect()) return;
        if (IsConnected()) Disconnect();
        RegisterWithService();
        _state.template SetConnected<S>(true);
    }
    void Disconnect() override {
        if (!CanConnect()) return;
        UnregisterFromService();
        _state.template SetConnected<S>(false);
    }

    void OnEnable() override {
        _state._readyToConnect = true;
        Connect();
    }
    void OnDisable() override {
        Disconnect();
        _state._readyToConnect = false;
    }

protected:
    virtual void RegisterWithService() = 0;
    virtual void UnregisterFromService() = 0;
    bool CanConnect() const { return _state._readyToConnect && S::IsReady(); }

    ServiceConnectionState _state;
};

}  // namespace Quillwerk::Common::Service
