#pragma once
// Builds the level screen's interface on the game's theme: the level title, the phase progress strip,
// the sliding confirm and reset buttons and the developer level menu (opened with F2), all on one canvas.
#include "platform/core/Scene.h"

class Canvas;
class LevelController;
class LevelControls;
class LevelHud;
class LevelPhaseProgress;
class LevelSelect;
class SafeAreaInput;
class UiText;

class LevelHudBuilder {
public:
    struct Hud {
        ::Canvas* Canvas = nullptr;
        LevelHud* Title = nullptr;
        LevelPhaseProgress* Progress = nullptr;
        LevelControls* Controls = nullptr;
        LevelSelect* Select = nullptr;
        UiText* Hint = nullptr;  // the current phase's hint, on a pill (HintPanel) above the controls
        GameObject* HintPanel = nullptr;
        SafeAreaInput* Input = nullptr;  // on the safe area's rectangle
    };

    // The whole screen under a canvas of its own, for the controller given (the strip, the controls and
    // the menu still need the controller's wiring: LevelController::LevelPhaseProgress and the buttons'
    // actions).
    static Hud Build(Transform* parent, LevelController* controller);

    // The pieces, each under a full-screen parent rectangle.
    static LevelHud* BuildTitle(Transform* parent);
    static LevelPhaseProgress* BuildProgress(Transform* parent);
    static LevelControls* BuildControls(Transform* parent);
    static LevelSelect* BuildLevelSelect(Transform* parent, LevelController* controller);
    static UiText* BuildHint(Transform* parent);
};
