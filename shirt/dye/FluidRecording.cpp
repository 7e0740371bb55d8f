/*
 * Stores the steps of a fluid simulation as a list of entries and plays them back into a
 * simulation. Add builds the list, folding runs of equal steps without input into one entry with a
 * repeat count. ToJsonValue and FromJsonValue carry the list and the settings to JSON and back,
 * and reading checks each value against a range. Player feeds the entries to a simulation a few
 * steps at a time, and Replay drives a Player to the end. Neither of them applies the recorded
 * settings, so a caller who wants those calls ApplySettings first.
 */
#include "shirt/dye/FluidRecording.h"

#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/JsonChecked.h"

#include <cmath>

namespace {
// Limits a stored recording must keep to be read: far above what a level pours, far below what hurts.
constexpr int kMaxRepeat = 10000000;
constexpr size_t kMaxInputsPerStep = 4096;
constexpr int kMaxTextureSize = 4096;
}  // namespace

// Leaves the settings in Sim as they are; only the steps and the truncation mark go.
void FluidRecording::Clear() {
    Steps.clear();
    truncated_ = false;
}

void FluidRecording::Add(float dt, float clock, const std::vector<VelocityImpulse>& impulses,
                         const std::vector<ColorSplat>& splats) {
    const bool input = !impulses.empty() || !splats.empty();
    // Steps before the first splat are left out, even those with impulses, so a recording made by
    // Add starts with dye.
    if (Steps.empty() && splats.empty()) return;  // nothing has landed yet
    if (!input && !Steps.empty()) {
        Step& last = Steps.back();
        // Only a step with exactly the same dt can join, because playback uses one dt for the
        // whole entry. A splat followed by 60 idle steps of equal dt takes two entries, with
        // repeats of 1 and 60.
        if (last.Impulses.empty() && last.Splats.empty() && last.Dt == dt && last.Repeat < kMaxRepeat) {
            ++last.Repeat;
            return;
        }
    }
    // The limit counts entries, not simulated steps, so a long idle run costs no more than a
    // single step.
    if (Steps.size() >= MaxSteps) {
        truncated_ = true;
        return;
    }
    Steps.push_back({dt, clock, 1, impulses, splats});
}

int FluidRecording::StepCount() const {
    // Summed in 64 bits, since a few hundred entries at the largest repeat already exceed an int;
    // the result is capped at INT32_MAX.
    long long n = 0;
    for (const Step& step : Steps) n += step.Repeat;
    return static_cast<int>(std::min<long long>(n, INT32_MAX));
}

float FluidRecording::SimulatedSeconds() const {
    // Summed as double so that many small steps do not lose precision along the way.
    double seconds = 0;
    for (const Step& step : Steps) seconds += static_cast<double>(step.Dt) * step.Repeat;
    return static_cast<float>(seconds);
}

namespace {
// The settings a recording keeps carry the simulation's own names, so one copy serves both ways.
template <class To, class From>
void CopySettings(To& to, const From& from) {
    // A new setting has to be added here as well as in ToJsonValue and FromJsonValue, or it is
    // lost on the way.
    to.TextureSize = from.TextureSize;
    to.VelocityLongevity = from.VelocityLongevity;
    to.ColorLongevity = from.ColorLongevity;
    to.Density = from.Density;
    to.Alpha = from.Alpha;
    to.Beta = from.Beta;
    to.Rdx = from.Rdx;
    to.PoisonIterations = from.PoisonIterations;
    to.AdvectVelocity = from.AdvectVelocity;
    to.AdvectColor = from.AdvectColor;
    to.ApplyPreassure = from.ApplyPreassure;
    to.ClearPreassureEachStep = from.ClearPreassureEachStep;
}
}  // namespace

FluidRecording::Settings FluidRecording::SettingsOf(const FluidSimulation& simulation) {
    Settings settings;
    CopySettings(settings, simulation);
    return settings;
}

void FluidRecording::ApplySettings(FluidSimulation& simulation) const {
    CopySettings(simulation, Sim);
}

std::string FluidRecording::ToJson() const {
    return JsonUtil::Compact(ToJsonValue());
}

Json FluidRecording::ToJsonValue() const {
    Json settings = {{"velocityLongevity", Sim.VelocityLongevity}, {"colorLongevity", Sim.ColorLongevity},
                     {"density", Sim.Density}, {"alpha", Sim.Alpha}, {"beta", Sim.Beta}, {"rdx", Sim.Rdx},
                     {"iterations", Sim.PoisonIterations}, {"advectVelocity", Sim.AdvectVelocity},
                     {"advectColor", Sim.AdvectColor}, {"pressure", Sim.ApplyPreassure},
                     {"clearPressure", Sim.ClearPreassureEachStep}};
    Json steps = Json::array();
    for (const Step& step : Steps) {
        Json s = {{"dt", step.Dt}, {"t", step.Clock}, {"n", step.Repeat}};
        // Empty lists are left out to keep idle entries short; the reader takes a missing list as
        // no input.
        if (!step.Impulses.empty()) {
            Json list = Json::array();
            for (const VelocityImpulse& i : step.Impulses)
                list.push_back({i.ImpulseCenter.x, i.ImpulseCenter.y, i.ImpulseRadius, i.ImpulseStrength});
            s["impulses"] = std::move(list);
        }
        if (!step.Splats.empty()) {
            // Splats are plain arrays without names, so the order x, y, radius, r, g, b, a must
            // match the indices in FromJsonValue.
            Json list = Json::array();
            for (const ColorSplat& c : step.Splats)
                list.push_back({c.SplatCenter.x, c.SplatCenter.y, c.SplatRadius, c.SplatColor.r, c.SplatColor.g,
                                c.SplatColor.b, c.SplatColor.a});
            s["splats"] = std::move(list);
        }
        steps.push_back(std::move(s));
    }
    return Json{{"version", Version}, {"size", Sim.TextureSize}, {"settings", settings}, {"steps", steps}};
}

std::optional<FluidRecording> FluidRecording::FromJson(const std::string& text, std::string* error) {
    std::optional<FluidRecording> r;
    // The callback fills r while the document is being read; when Read reports failure, r is
    // dropped and the caller gets nullopt.
    if (!JsonChecked::Read(text, error, [&](const Json& root) { r = FromJsonValue(root); })) return std::nullopt;
    return r;
}

FluidRecording FluidRecording::FromJsonValue(const Json& root) {
    // Checked before anything else, because the fields below are those of this one version; a
    // different number is refused, not converted.
    if (JsonChecked::Integer(JsonChecked::Member(root, "version"), 0, INT32_MAX, "version") != Version)
        throw JsonChecked::Bad(Text::Format("version {0} is not {1}", root["version"].dump(), Version));
    FluidRecording r;
    r.Sim.TextureSize = JsonChecked::Integer(JsonChecked::Member(root, "size"), 8, kMaxTextureSize, "size");
    const Json& s = JsonChecked::Member(root, "settings");
    r.Sim.VelocityLongevity = JsonChecked::Number(JsonChecked::Member(s, "velocityLongevity"), 0, 2, "velocityLongevity");
    r.Sim.ColorLongevity = JsonChecked::Number(JsonChecked::Member(s, "colorLongevity"), 0, 2, "colorLongevity");
    r.Sim.Density = JsonChecked::Number(JsonChecked::Member(s, "density"), 0, 100, "density");
    r.Sim.Alpha = JsonChecked::Number(JsonChecked::Member(s, "alpha"), -100, 100, "alpha");
    r.Sim.Beta = JsonChecked::Number(JsonChecked::Member(s, "beta"), -100, 100, "beta");
    r.Sim.Rdx = JsonChecked::Number(JsonChecked::Member(s, "rdx"), -100, 100, "rdx");
    r.Sim.PoisonIterations = JsonChecked::Integer(JsonChecked::Member(s, "iterations"), 0, 1000, "iterations");
    r.Sim.AdvectVelocity = JsonChecked::Flag(JsonChecked::Member(s, "advectVelocity"), "advectVelocity");
    r.Sim.AdvectColor = JsonChecked::Flag(JsonChecked::Member(s, "advectColor"), "advectColor");
    r.Sim.ApplyPreassure = JsonChecked::Flag(JsonChecked::Member(s, "pressure"), "pressure");
    r.Sim.ClearPreassureEachStep = JsonChecked::Flag(JsonChecked::Member(s, "clearPressure"), "clearPressure");
    // The same limit as in Add, so a recording that Add filled to the brim can still be read back.
    for (const Json& step : JsonChecked::List(JsonChecked::Member(root, "steps"), MaxSteps, "steps")) {
        Step out;
        out.Dt = JsonChecked::Number(JsonChecked::Member(step, "dt"), 0, 1, "dt");
        out.Clock = JsonChecked::Number(JsonChecked::Member(step, "t"), 0, 1e9f, "t");
        // At least 1, because Player runs an entry once before it compares the count with Repeat.
        out.Repeat = JsonChecked::Integer(JsonChecked::Member(step, "n"), 1, kMaxRepeat, "n");
        if (step.contains("impulses"))
            for (const Json& i : JsonChecked::List(step["impulses"], kMaxInputsPerStep, "impulses")) {
                JsonChecked::List(i, 4, "an impulse");
                // The exact length has to be settled before the elements are read by index below.
                if (i.size() != 4) throw JsonChecked::Bad("an impulse needs x, y, radius and strength");
                // Centres may lie outside 0..1, down to -1 and up to 2, so an input that only
                // reaches in from beyond the edge is kept.
                out.Impulses.push_back({{JsonChecked::Number(i[0], -1, 2, "x"), JsonChecked::Number(i[1], -1, 2, "y")},
                                        JsonChecked::Number(i[2], 0, 10, "radius"), JsonChecked::Number(i[3], -1e6f, 1e6f, "strength")});
            }
        if (step.contains("splats"))
            for (const Json& c : JsonChecked::List(step["splats"], kMaxInputsPerStep, "splats")) {
                JsonChecked::List(c, 7, "a splat");
                if (c.size() != 7) throw JsonChecked::Bad("a splat needs x, y, radius and r, g, b, a");
                out.Splats.push_back({{JsonChecked::Number(c[0], -1, 2, "x"), JsonChecked::Number(c[1], -1, 2, "y")},
                                      JsonChecked::Number(c[2], 0, 10, "radius"),
                                      Color(JsonChecked::Number(c[3], 0, 1, "red"), JsonChecked::Number(c[4], 0, 1, "green"),
                                            JsonChecked::Number(c[5], 0, 1, "blue"), JsonChecked::Number(c[6], 0, 1, "alpha"))});
            }
        r.Steps.push_back(std::move(out));
    }
    return r;
}

FluidRecording::Player::Player(const FluidRecording& recording, FluidSimulation& simulation)
    : recording_(recording), simulation_(simulation) {
    // Recording is switched off so that the replayed steps are not recorded again. Pending inputs
    // and the old textures go too, so that the playback starts from an empty state.
    simulation_.RecordSteps = false;
    simulation_.Impulses = {};
    simulation_.Splats = {};
    simulation_.ResetTextures();
}

// Runs up to `steps` steps and returns how many ran, which is fewer only at the end of the
// recording. The position is kept between calls, even inside an entry: with a last entry of 60
// repeats, calls of 25 run 25, 25 and 10 steps, and the next returns 0.
int FluidRecording::Player::Advance(int steps) {
    int ran = 0;
    while (ran < steps && !Finished()) {
        const Step& step = recording_.Steps[step_];
        // Inputs go in on the first repeat only, so an entry read with both inputs and a higher
        // count does not pour its dye again.
        if (repeat_ == 0) {
            for (const VelocityImpulse& i : step.Impulses) simulation_.AddImpulse(i);
            for (const ColorSplat& c : step.Splats) simulation_.AddColor(c);
        }
        // An entry stores the clock of its first step only, so later ones are worked out: clock
        // 2.0 and dt 0.02 give 2.1 at repeat 5. It is set before Step so that the step runs with
        // the recorded time.
        simulation_.ClockOverride = step.Clock + step.Dt * static_cast<float>(repeat_);
        simulation_.Step(step.Dt);
        ++ran;
        ++done_;
        if (++repeat_ >= step.Repeat) {
            repeat_ = 0;
            ++step_;
        }
    }
    return ran;
}

void FluidRecording::Replay(FluidSimulation& simulation, const std::function<void(int done)>& afterStep) const {
    // Must be read before the Player is made, since its constructor clears the flag.
    const bool recording = simulation.RecordSteps;
    {
        Player player(*this, simulation);
        // Advance(1) returns 0 once the recording is finished, which ends the loop; an empty
        // recording never calls afterStep.
        while (player.Advance(1) == 1)
            if (afterStep) afterStep(player.Done());
    }
    // Ends the override with a value no recorded clock can have, as the reader accepts only times
    // from 0 up.
    simulation.ClockOverride = -1;
    simulation.RecordSteps = recording;
}
