#pragma once
// What the dye on a shirt went through, so that it can be simulated again: every simulation step from the
// first drop on, with its time step, the clock that seeds the drops' noise, and the impulses and splats it
// took in, in order. Steps in which nothing was poured are kept as runs (one step and how many times it
// repeated in a row). Re-simulated on the same kind of renderer it gives the same colour field.
//
// Stored as JSON:
//   {"version":1,"size":512,"settings":{...},"steps":[{"dt":0.0166,"t":12.5,"n":1,
//     "impulses":[[x,y,radius,strength],...],"splats":[[x,y,radius,r,g,b,a],...]},...]}
#include "platform/core/JsonFwd.h"
#include "shirt/dye/FluidSimulation.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FluidRecording {
public:
    static constexpr int Version = 1;
    // A recording stops growing past this many steps (about an hour at 60 steps a second); what comes
    // later is still simulated, only no longer recorded (Complete() turns false).
    static constexpr size_t MaxSteps = 216000;

    struct Step {
        float Dt = 0;
        float Clock = 0;  // the game clock at the step (it seeds the drops' noise)
        int Repeat = 1;   // for a step without input: how many such steps in a row (the clock advances by Dt)
        std::vector<VelocityImpulse> Impulses;
        std::vector<ColorSplat> Splats;
    };

    // The simulation's settings that shape the result.
    struct Settings {
        int TextureSize = 512;
        float VelocityLongevity = 1, ColorLongevity = 1, Density = 1, Alpha = -1, Beta = 0.25f, Rdx = 0.7f;
        int PoisonIterations = 50;
        bool AdvectVelocity = true, AdvectColor = true, ApplyPreassure = true, ClearPreassureEachStep = true;
    };

    Settings Sim;
    std::vector<Step> Steps;

    bool Empty() const { return Steps.empty(); }
    bool Complete() const { return !truncated_; }
    void Clear();
    // One step of the simulation with what it took in; nothing is kept before the first drop.
    void Add(float dt, float clock, const std::vector<VelocityImpulse>& impulses, const std::vector<ColorSplat>& splats);
    int StepCount() const;         // repeats counted
    float SimulatedSeconds() const;

    static Settings SettingsOf(const FluidSimulation& simulation);
    void ApplySettings(FluidSimulation& simulation) const;  // before it wakes

    std::string ToJson() const;
    // Nothing, with the reason, for text that is no recording of this version or holds a bad value.
    static std::optional<FluidRecording> FromJson(const std::string& text, std::string* error);
    // The same as a JSON value, for a file that keeps more beside it (members it does not know are left
    // alone); FromJsonValue throws JsonChecked::Bad or a Json::exception with the reason.
    Json ToJsonValue() const;
    static FluidRecording FromJsonValue(const Json& root);

    // Runs every recorded step on an awake simulation (cleared first); `afterStep` (may be empty) is told
    // after each step how many of StepCount() have run.
    void Replay(FluidSimulation& simulation, const std::function<void(int done)>& afterStep = {}) const;

    // The same a few steps at a time (a time-lapse on screen) on a simulation of its own: clears it on
    // creation and turns off its own recording for good; the recording and the simulation must outlive
    // every Advance.
    class Player {
    public:
        Player(const FluidRecording& recording, FluidSimulation& simulation);
        Player(const Player&) = delete;
        Player& operator=(const Player&) = delete;
        // Runs up to `steps` more steps; returns how many ran.
        int Advance(int steps);
        int Done() const { return done_; }
        bool Finished() const { return step_ >= recording_.Steps.size(); }

    private:
        const FluidRecording& recording_;
        FluidSimulation& simulation_;
        size_t step_ = 0;
        int repeat_ = 0;
        int done_ = 0;
    };

private:
    bool truncated_ = false;
};
