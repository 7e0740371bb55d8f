#pragma once
// The player's own choices of how the game shows itself, beside the language: the dye names written by
// the colours, gentler scene changes (a soft fade in place of the white flash, fewer confetti) and larger
// text. Each is written to the stored settings at once and read from them on every question, so a
// restart finds it; a key never stored reads as off, which is the game as it ships.
#include "platform/core/Event.h"

namespace PlayerOptions {
enum class Option { DyeNames, ReduceFlashes, LargerText };

constexpr const char* KeyDyeNames = "option_dye_names";
constexpr const char* KeyReduceFlashes = "option_reduce_flashes";
constexpr const char* KeyLargerText = "option_larger_text";
// How much larger the interface's texts are drawn with larger text on (where their boxes leave room).
constexpr float LargerTextScale = 1.25f;
// The share of each confetti burst kept while flashes are reduced.
constexpr float ReducedConfettiShare = 0.3f;
// How bright a bloom of light (the VIP's cards merging) gets at most while flashes are reduced.
constexpr float ReducedBloomAlpha = 0.4f;

bool Get(Option option);
// Stores the choice and tells the listeners when it changed.
void Set(Option option, bool on);
inline void Toggle(Option option) {
    Set(option, !Get(option));
}
inline bool DyeNames() {
    return Get(Option::DyeNames);
}
inline bool ReduceFlashes() {
    return Get(Option::ReduceFlashes);
}
inline bool LargerText() {
    return Get(Option::LargerText);
}
// Called with the option after each change.
Event<Option>& Changed();
// Sets the interface's text size from the stored choice (at start, once the stored settings are open).
void ApplyTextSize();
}  // namespace PlayerOptions
