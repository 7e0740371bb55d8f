#pragma once
// The time-lapse's script: a finished shirt's record played again on a shirt and a dye simulation of its
// own in about ten seconds. The fold as the player folded it, the bands going on one after another and
// pulling tight, the pours and the dye spreading (every recorded step with its recorded time step, shown
// faster), then the bands springing off and the shirt opening on its pattern. Each stage keeps the pace
// the player had within it; a stage the record has nothing for is left out and its time goes to the dye.
// A record without the cloth's part (kept before the cloth was recorded) plays its pours on a shirt
// already folded.
//
// The shirt's own animators play the bands and the opening: the world steps them between two Advance
// calls, as it does for the level.
#include "shirt/dye/FluidRecording.h"

#include <array>

class TShirtController;
struct TimelapseRecord;

class TimelapseSequence {
public:
    enum class Stage { Fold, Bands, Dye, Unfold, Done };

    static constexpr float PlaySeconds = 10.0f;
    static constexpr float FoldSeconds = 1.8f;
    // Of the recorded fold, how much before the first move is shown (the shirt lying flat).
    static constexpr float FoldLeadSeconds = 0.25f;
    static constexpr float BandsSeconds = 1.4f;
    // Of the bands' stage, what follows the last band: the bundle's squeeze.
    static constexpr float TightenSeconds = 0.5f;
    static constexpr float UnfoldSeconds = 2.0f;
    // Of the unfold: the bands springing off, and the resist marks coming up as the shirt opens.
    static constexpr float UntieSeconds = 0.45f;
    static constexpr float OverlaySeconds = 0.6f;

    // The shirt and the simulation must be awake, stay so for every Advance and outlive the sequence;
    // the simulation is cleared, steps only when told and is shown on the shirt.
    TimelapseSequence(const TimelapseRecord& record, TShirtController& shirt, FluidSimulation& fluid);
    TimelapseSequence(const TimelapseSequence&) = delete;
    TimelapseSequence& operator=(const TimelapseSequence&) = delete;

    // Plays on by this many seconds of the time-lapse.
    void Advance(float seconds);

    Stage CurrentStage() const;
    bool Finished() const { return elapsed_ >= length_; }
    float Elapsed() const { return elapsed_; }
    float Length() const { return length_; }
    // Where a stage starts and how long it plays (0 for a stage the record has nothing for).
    float StageStart(Stage stage) const;
    float StageLength(Stage stage) const;
    int DyeStepsDone() const { return player_.Done(); }

private:
    void PlayFold();
    void PlayBands();
    void PlayDye();
    void PlayUnfold();
    // The recorded clock a moment of a stage stands for, `into` seconds into it.
    static float Clock(float from, float to, float into, float length);

    const TimelapseRecord& record_;
    TShirtController& shirt_;
    FluidRecording::Player player_;
    int dyeSteps_ = 0;
    float elapsed_ = 0, length_ = 0;
    std::array<float, 4> lengths_{};  // of each stage before Done, in order
    size_t tied_ = 0;
    bool folded_ = false, tight_ = false, untied_ = false, opened_ = false;
};
