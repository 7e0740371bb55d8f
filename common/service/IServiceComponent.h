#pragma once
// The connection protocol of components that work with a service S: whichever of the two is enabled
// first, the component ends up connected once both are.
#include <map>
#include <typeindex>

class Behaviour;

namespace Quillwerk::Common::Service {

template <class S>
class IServiceComponent {
public:
    virtual ~IServiceComponent() = default;
    virtual Behaviour* behaviour() = 0;
    virtual bool IsConnected() = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
};

// The two fields every service component keeps for the protocol.
struct ServiceConnectionState {
    bool _readyToConnect = false;
    std::map<std::type_index, bool> _connected;

    template <class S>
    bool IsConnected() const {
        auto it = _connected.find(typeid(S));
        return it != _connected.end() && it->second;
    }
    template <class S>
    void SetConnected(bool value) {
        _connected[typeid(S)] = value;
    }
};

}  // namespace Quillwerk::Common::Service
