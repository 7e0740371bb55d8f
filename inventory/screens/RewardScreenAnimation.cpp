/*
 * Switches a reward canvas on and off, with the Showing flag keeping a repeated Show from
 * replaying the effects.
 */
#include "inventory/screens/RewardScreenAnimation.h"

#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"

void RewardScreenAnimation::Awake() {
    if (ScreenCanvas) ScreenCanvas->SetEnabled(false);
}

void RewardScreenAnimation::Show() {
    if (Showing) return;
    if (ScreenCanvas) ScreenCanvas->SetEnabled(true);
    Showing = true;
    if (Animator) Animator->SetTrigger(PlayTrigger);
    if (Sound) Sound->Play();
    if (Haptic) Haptic->Play();
}

void RewardScreenAnimation::Hide() {
    if (!Showing) return;
    // Only the canvas is switched off here; the animator, sound and haptic get no stop call.
    if (ScreenCanvas) ScreenCanvas->SetEnabled(false);
    Showing = false;
}
