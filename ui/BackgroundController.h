#pragma once
// The strip behind the advertising banner at the bottom of the screen: as tall as the banner the SDK
// reports (plus a margin), or a default height while none is known.
#include "platform/core/Scene.h"

class RectTransform;

class BackgroundController : public Behaviour {
public:
    GameObject* backgroundImage = nullptr;
    RectTransform* backgroundRect = nullptr;  // taken from backgroundImage on creation
    // The last banner height reported, shared by every strip (a new screen starts with it).
    static int backgroundLastHeight;

    void Awake() override;
    void OnDestroy() override;
    void ShowBannersBackground(int adHeight);

private:
    int token_ = -1;
};
