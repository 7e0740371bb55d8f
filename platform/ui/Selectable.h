#pragma once
// Base of the controls: whether it can be used now, and the press transition that tints its target
// graphic while pressed (or greys it while not interactable). transition None turns the look off.
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.55f};
    float fadeDuration = 0.08f;
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // While pressed its rectangle is scaled by this (RectTransform::pressScale; 1 = no scaling).
    float pressedScale = 0.96f;
    Ref<Graphic> targetGraphic;

    void Awake() override;
    void OnEnable() override;
    void Update() override { ApplyTransition(false); }
    void OnDisable() override;

    // Interactable itself and not switched off by a canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void ApplyTransition(bool instant);

private:
    bool pressed_ = false;
    Color currentTint_ = Color::White();
};
