#pragma once
// What routines need to know about an animator to wait for it: the normalised time of the current state
// on a layer. Normalised time counts one for each full play of the state.
class IAnimatorState {
public:
    virtual ~IAnimatorState() = default;
    virtual float CurrentStateNormalizedTime(int layer = 0) const = 0;
};
