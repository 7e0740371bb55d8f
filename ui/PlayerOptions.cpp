/*
 * Keeps on/off choices in Prefs as 1 or 0, where any value but 1 reads as off, and announces real
 * changes through one shared event.
 */
#include "ui/PlayerOptions.h"

#include "platform/core/Prefs.h"
#include "platform/ui/TextGraphic.h"

namespace PlayerOptions {
namespace {
const char* KeyOf(Option option) {
    switch (option) {
        case Option::DyeNames: return KeyDyeNames;
        case Option::ReduceFlashes: return KeyReduceFlashes;
        case Option::LargerText: return KeyLargerText;
    }
    return KeyDyeNames;
}
}  // namespace

bool Get(Option option) {
    return Prefs::GetInt(KeyOf(option), 0) == 1;
}

void Set(Option option, bool on) {
    const bool before = Get(option);
    Prefs::SetInt(KeyOf(option), on ? 1 : 0);
    // Applied before the listeners run, so that they already find the new scale.
    if (option == Option::LargerText) ApplyTextSize();
    if (before != on) Changed().Invoke(option);
}

Event<Option>& Changed() {
    static Event<Option> changed;
    return changed;
}

void ApplyTextSize() {
    TextGraphic::SizeScale = LargerText() ? LargerTextScale : 1.0f;
}
}  // namespace PlayerOptions
