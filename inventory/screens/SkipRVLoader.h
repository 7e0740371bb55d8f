#pragma once
// The delayed way out of an advert offer: the skip text stays hidden for a while, then fades in, so the
// offer is seen before it can be declined.
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class TextGraphic;

class SkipRVLoader : public Behaviour {
public:
    float DelayBeforeShowingSkipRV = 1.5f;
    float FadeInDuration = 0.4f;
    GameObject* SkipTextGO = nullptr;
    // Found among SkipTextGO's children on creation.
    TextGraphic* SkipText = nullptr;

    void Awake() override;
    void OnEnable() override;
    // Hides the skip text, waits, then fades it in; ends when it is fully shown.
    Routine ShowLoading();
    void Hide();
};
