#pragma once
// One tab of a tab group: the button on its object and the background that marks it selected.
#include <functional>
#include <memory>

#include "platform/core/Scene.h"

class Button;
struct Sprite;

class TabButton : public Behaviour {
public:
    ::Button* Button = nullptr;

    void Awake() override;
    // Adds a tap listener.
    void Subscribe(std::function<void()> action);
    // Sets the button's image.
    void ChangeBackground(const std::shared_ptr<Sprite>& sprite);
};
