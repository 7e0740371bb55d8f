#pragma once
// One button of a selector strip: its icon and the frame shown while it is the selected one. New buttons
// start deselected.
#include "platform/core/Scene.h"

class Button;
class UiImage;

class SelectorButton : public Behaviour {
public:
    ::Button* Button = nullptr;
    UiImage* DrawIcon = nullptr;
    UiImage* ButtonFrame = nullptr;

    void Awake() override;
    void SetSelected(bool selected);
    bool IsSelected() const;
    // Keeps the icon's and the frame's colours and sets their alpha.
    void SetAlpha(float alpha);
};
