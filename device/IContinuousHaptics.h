#pragma once
// The continuous haptic pulse that accompanies drags (the haptics manager implements it).
class IContinuousHaptics {
public:
    virtual ~IContinuousHaptics() = default;
    // Pulses at least delayMilliseconds apart until stopped.
    virtual void PlayingContinuous(float delayMilliseconds) = 0;
    virtual void StopContinuous() = 0;
};
