#pragma once
// A developer menu that lists every level of the catalogue and jumps to it.
#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/core/Scene.h"

class Button;
class Level;
class LevelController;

class LevelSelect : public Behaviour {
public:
    ::LevelController* LevelController = nullptr;
    GameObject* DevMenu = nullptr;
    // Builds one button with its label under the parent.
    std::function<Button*(Transform* parent, const std::string& label)> ButtonTemplate;
    GameObject* Holder = nullptr;
    // Developers open and close the menu with this key (None: only from code).
    KeyCode ToggleKey = KeyCode::F2;

    void Start() override;
    void Update() override;
    void ChangeLevel(const Level* level);
};
