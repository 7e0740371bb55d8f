/*
 * Forwards the configured haptic, looking the manager up on each call.
 */
#include "device/HapticPlay.h"

#include "device/HapticManager.h"

void HapticPlay::Play() {
    if (HapticManager* manager = HapticManager::Instance()) manager->Play(Haptic);
}
