#pragma once
// One-instance scene component: the first copy registers itself as Instance(); a later copy, created while
// the first is still there, asks for its own destruction (at the end of the frame).
//
//   class Music : public SingletonBehaviour<Music> {
//       void Awake() override { SingletonBehaviour::Awake(); ...own set-up... }
//   };
//
// Instance() reads as none once the instance's object is gone (deleted at the end of the frame it was
// destroyed in), so a fresh copy, for instance in a newly built scene, takes over. It is never cleared.
#include "platform/core/Scene.h"

template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static T* Instance() { return Slot().Get(); }
    static void SetInstance(T* instance) { Slot() = Ref<T>(instance); }

protected:
    // Derived classes call this first from their own Awake; their own steps still run on a duplicate.
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* current = Instance();
        // A copy already on its way out does not keep its replacement from taking over.
        if (current && current != self && !current->IsDestroyRequested()) {
            gameObject()->world().Destroy(this);
            return;
        }
        SetInstance(self);
    }

private:
    static Ref<T>& Slot() {
        static Ref<T> instance;
        return instance;
    }
};
