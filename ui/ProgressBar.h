#pragma once
// A fill bar that is set at once or animated; the waitable fill vibrates continuously while it runs.
// `Create` builds the game's look of it: a rounded track with a soft shadow and a coloured fill.
#include "platform/core/Ease.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

class IContinuousHaptics;
class UiImage;

class ProgressBar : public Behaviour {
public:
    // Configuration.
    float AnimatedFillDuration = 0.3f;
    ::Ease Ease = ::Ease::Linear;          // easing of the waitable fill
    GameObject* ProgressHolder = nullptr;  // the visible bar, shown and hidden as a whole
    UiImage* ProgressFill = nullptr;       // drawn filled to a fraction 0..1
    IContinuousHaptics* Haptics = nullptr;  // the pulse of the waitable fill; none: the haptics manager's

    // A bar `size` canvas units large, placed like UiTheme::MakeRect, hidden until shown.
    static ProgressBar* Create(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                               Vec2 size, Color fillColor);

    void Awake() override;

    void Show();
    void Hide();
    void Fill(float fillPercent);
    void Reset() { Fill(0); }
    // Starts a fill tween over AnimatedFillDuration (default easing) and returns it; no vibration.
    Tween AnimateFill(float fillPercent);
    // A routine: the continuous vibration (at least 100 ms between pulses) while the fill tweens to
    // `fillPercent` with Ease over `duration` (below 0: AnimatedFillDuration).
    Routine AnimateFillAndWait(float fillPercent, float duration = -1);
    float GetCurrentFill() const;
};
