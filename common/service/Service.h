#pragma once
// A service: a scene component of which one instance at a time is the registered global instance of
// its class T; other code reaches it through the static members. Components connect to it through
// IServiceComponent<T>.
#include <vector>

#include "common/QuillBehaviour.h"
#include "common/service/IServiceComponent.h"
#include "platform/core/Scene.h"

namespace Quillwerk::Common::Service {

template <class T>
class Service : public QuillBehaviour {
public:
    // The registered instance; without one, the scene is searched for a ready instance (except while
    // the world ends: every service there is going away, and each component leaving would search it).
    static T* Instance() {
        if (T* current = gInstance.Get()) return current;
        World* world = World::Current();
        if (world && world->Ending()) return nullptr;
        if (!alreadyLogged) LogLog<Service<T>>("[Static] instance not set, searching...");
        if (world) {
            for (T* candidate : world->FindObjectsOfType<T>()) {
                if (candidate->InstanceReady()) {
                    LogLog<Service<T>>("[Static] instance found: `{0}`.", candidate->name());
                    SetInstance(candidate);
                    break;
                }
                if (!alreadyLogged)
                    LogLog<Service<T>>(
                        "[Static] found `{0}` but not ready (is it enabled and active?), check it in editor "
                        "and "
                        "fix any setup problems.",
                        candidate->name());
                alreadyLogged = true;
            }
        }
        return gInstance.Get();
    }

    // Registration; setting the same instance again unregisters and registers it again.
    static void SetInstance(T* value) {
        alreadyLogged = false;
        if (T* previous = gInstance.Get()) {
            LogLog<Service<T>>("[Static] replacing previous instance.");
            previous->OnServiceUnregister();
        }
        gInstance = Ref<T>(value);
        if (!value) {
            LogLog<Service<T>>("[Static] global instance set to null.");
        } else {
            LogLog<Service<T>>("[Static] registering global instance to {0}.", value->name());
            value->OnServiceRegister();
        }
    }

    static bool IsReady() { return Instance() != nullptr; }
    static void RegisterInstance(T* instance) { SetInstance(instance); }
    static void UnregisterInstance(T* instance) {
        if (gInstance.Get() == instance)
            SetInstance(nullptr);
        else
            LogWarn<Service<T>>("instance different than current, NOP.");
    }
    // A new scene object named after T with a T on it; its enable hook registers it.
    static T* CreateInstance() {
        return GameObject::Create(ObjectLoggerExt::SimpleClassName(typeid(T)))->template AddComponent<T>();
    }

    bool InstanceReady() const { return _instanceReady; }
    bool IsInstance() const { return gInstance.Get() == static_cast<const T*>(this); }
    void ReRegisterService() {
        if (!_instanceReady) return;
        UnregisterInstance(Self());
        RegisterInstance(Self());
    }

    void OnEnable() override {
        _instanceReady = true;
        RegisterInstance(Self());
    }
    void OnDisable() override {
        UnregisterInstance(Self());
        _instanceReady = false;
    }
    virtual void OnServiceRegister() {}
    virtual void OnServiceUnregister() {}

protected:
    // Every enabled component on an active object that carries the marker M and works with service T.
    template <class M>
    static std::vector<IServiceComponent<T>*> FindComponents() {
        std::vector<IServiceComponent<T>*> out;
        if (World* world = World::Current())
            for (M* marker : world->FindObjectsOfType<M>())
                if (auto* c = dynamic_cast<IServiceComponent<T>*>(marker)) out.push_back(c);
        return out;
    }
    template <class M>
    static void ConnectAll() {
        for (auto* c : FindComponents<M>()) c->Connect();
    }
    template <class M>
    static void DisconnectAll() {
        for (auto* c : FindComponents<M>()) c->Disconnect();
    }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline Ref<T> gInstance;
    static inline bool alreadyLogged = false;
    bool _instanceReady = false;
};

}  // namespace Quillwerk::Common::Service
