#pragma once
// An on/off button face (the settings screen's music, sound and haptics switches).
#include <memory>

#include "platform/core/Scene.h"

struct Sprite;
class UiImage;

class ToggleButton : public Behaviour {
public:
    std::shared_ptr<Sprite> OnImage;
    std::shared_ptr<Sprite> OffImage;
    UiImage* ButtonImage = nullptr;

    void Awake() override;
    void SetState(bool on);
};
