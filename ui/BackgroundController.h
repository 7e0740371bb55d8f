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
    // The height taken while the SDK has reported none, and what the strip adds to the banner's.
    static constexpr int DefaultBannerHeight = 170;
    static constexpr int StripMargin = 20;
    // How tall the strip is (or would be) with the last banner reported, in canvas units.
    static float StripHeight();

    void Awake() override;
    void OnDestroy() override;
    void ShowBannersBackground(int adHeight);

private:
    int token_ = -1;
};
