#pragma once
// A full-screen layer above everything that swallows touches while its canvas is enabled, and the white
// flash that hides a change of scene (a customer leaving, the shop opening): the screen fades to white,
// stays, and fades back, with touches swallowed throughout. While the player reduces flashes the screen
// fades the same way to a soft mid-tone instead of white, eased in and out.
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Canvas;
class UiImage;

class InputBlocker : public Behaviour {
public:
    UiImage* FlashImage = nullptr;
    float DefaultFlashInDuration = 0.1f;
    float DefaultFlashStayDuration = 0.2f;
    float DefaultFlashOutDuration = 0.2f;
    // The veil a flash fades to: white, or the gentle tone while flashes are reduced.
    static constexpr Color FlashColor{1, 1, 1, 1};
    static constexpr Color GentleFadeColor{0.55f, 0.5f, 0.58f, 1};

    // Run time.
    Canvas* BlockCanvas = nullptr;
    bool IsFlashing = false;
    bool BlockStatus = false;

    // A blocker on its own top canvas (order 980) with a transparent white full-screen image.
    static InputBlocker* Create(Transform* parent = nullptr);

    void Awake() override;
    // A flash cut short by deactivation leaves the screen clear and the blocking as last asked.
    void OnDisable() override;
    // Swallow touches (or stop); during a flash it takes effect when the flash ends.
    void BlockInput(bool block);
    // Ignored while a flash runs.
    void Flash(float inDuration, float stayDuration, float outDuration);
    void Flash() { Flash(DefaultFlashInDuration, DefaultFlashStayDuration, DefaultFlashOutDuration); }

private:
    Routine FlashRoutine(float inDuration, float stayDuration, float outDuration);
};
