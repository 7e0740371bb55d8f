/*
 * Makes a single vibration call in Awake if the flag is set.
 */
#include "device/VibratePermission.h"

#include "platform/input/Haptics.h"

void VibratePermission::Awake() {
    if (False) Haptics::Vibrate();
}
