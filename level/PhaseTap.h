#pragma once
// The tap that the unfold and selfie phases wait for: a release inside the safe area, not over the
// interface (through the scene's SafeAreaInput; without one, the platform pointer and event system).
#include <functional>

namespace PhaseTap {
// `custom`, when set, answers instead (tests script it).
bool Released(const std::function<bool()>& custom);
// The one tap a phase acts on: true once, on the first tap after the phase has entered (and sets
// hasTriggeredEnd); taps before that are used up and ignored.
bool First(bool hasEnteredPhase, bool& hasTriggeredEnd, const std::function<bool()>& custom);
}  // namespace PhaseTap
