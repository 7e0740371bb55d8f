#pragma once
// Drags the shirt holder down into the wash basin and back up: moving the finger down the screen moves
// the shirt down, from its starting height (0) to EndY (1) over MoveDistance. HasReachedEnd once it has
// been at EndY; HasReachedStartingBack once, after that, it has been raised to TopEndY or above.
#include "shirt/tools/BaseTool.h"

class MoveTool : public BaseTool {
public:
    // Configuration.
    GameObject* TShirtHolder = nullptr;
    // The holder's starting world position (the level controller's StartingTShirtPosition).
    std::function<Vec3()> StartingTShirtPosition;
    float EndY = -1.0f;
    float TopEndY = -0.1f;
    float MoveDistance = 0.35f;

    // Run-time state.
    bool IsDragging = false;
    Vec2 PreviousMousePosition{0.0f};
    float CurrentPosition01 = 0;

    bool HasReachedEnd() const { return hasReachedEnd_; }
    bool HasReachedStartingBack() const { return hasReachedStartingBack_; }

    void Update() override;
    void Reset() override;

private:
    bool hasReachedEnd_ = false;
    bool hasReachedStartingBack_ = false;
};
