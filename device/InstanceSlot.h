#pragma once
// The one-instance rule of the game's managers: the first live component of a class is the instance,
// a later copy destroys itself.
#include "platform/Object.h"
#include "platform/Scene.h"

template <class T>
class InstanceSlot {
public:
    T* Get() const { return ref_.Get(); }
    // True when `self` is (now) the instance; a duplicate requests its own destruction and gets false.
    bool Register(T* self) {
        if (ref_ && ref_.Get() != self) {
            self->gameObject()->world().Destroy(self);
            return false;
        }
        ref_ = self;
        return true;
    }

private:
    Ref<T> ref_;
};
