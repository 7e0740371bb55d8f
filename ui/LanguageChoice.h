#pragma once
// The settings' language choice: a dropdown listing the languages the game has translations for, each
// in its own name, showing the current one, in rows a thumb high (the open list scrolls). Picking one
// switches the game to it, and the localization service stores the choice, so that it holds after a
// restart.
#include <string>
#include <vector>

#include "platform/core/Scene.h"

class Dropdown;

class LanguageChoice : public Behaviour {
public:
    Dropdown* Choice = nullptr;
    // The locale codes in the order they are listed (the game's translated locales unless set).
    std::vector<std::string> Codes;

    void Start() override;
    void OnDestroy() override;
    // Switches the game to the listed language at `index` (the dropdown's handler).
    void Choose(int index);

private:
    void ShowCurrent();
    int localeToken_ = 0;
    bool listening_ = false;
};
