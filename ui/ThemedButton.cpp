/*
 * Answers each tap with a scale punch, a haptic and a sound, taken from the shared data or from
 * this button's overrides. Awake hooks Click to the button; restScale_ and punching_ carry the
 * resting scale from one tap to the next.
 */
#include "ui/ThemedButton.h"

#include "device/HapticManager.h"
#include "device/Sound.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "ui/ThemedButtonData.h"

void ThemedButton::Awake() {
    Button = GetComponent<::Button>();
    if (!Button) return;
    // The button's own press effect would otherwise change the look, and the scale, alongside the
    // punch.
    Button->transition = Selectable::Transition::None;
    Button->pressedScale = 1.0f;
    Ref<ThemedButton> self(this);
    Button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void ThemedButton::Click() {
    const ::ThemedButtonData* data = ThemedButtonData;
    Transform* t = transform();
    // A tap during a punch restarts it from the scale the button rests at, not from the punched one.
    if (!punching_) restScale_ = t->localScale;
    // Must come before punching_ is set again, since the old punch's kill callback clears that
    // flag.
    punch_.Kill();
    if (data) {
        t->localScale = restScale_;
        punching_ = true;
        Ref<ThemedButton> self(this);
        auto back = [self] {
            if (!self) return;
            self->transform()->localScale = self->restScale_;
            self->punching_ = false;
        };
        // The same callback serves completion and kill, so an interrupted punch also returns to
        // the resting scale.
        punch_ = DOPunchScale(t, data->PunchStrength, data->PunchDuration, data->PunchVibrato, data->PunchElasticity)
            .OnComplete(back)
            .OnKill(back);
    }
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->Play(OverrideHaptic ? HapticType : (data ? data->DefaultHapticType : HapticType));
    // The override wins, then the shared data; with neither there is no sound, whereas the haptic
    // falls back to the button's own type.
    const ::SoundData* sound = OverrideSound ? &SoundData : (data ? &data->DefaultSound : nullptr);
    if (sound && sound->AudioClip)
        if (::Sound* player = ::Sound::Instance()) player->Play(*sound);
}
