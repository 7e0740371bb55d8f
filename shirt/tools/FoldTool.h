#pragma once
// Folds the shirt by dragging: the fold grows with the total length the finger moves, in any direction
// and over several drags, from 0 to 1 over FoldDistance; it never shrinks while the tool is active. A
// continuous haptic pulse and the folding sound accompany each drag.
#include "shirt/tools/BaseTool.h"

class IContinuousHaptics;
class ISoundPlay;

class FoldTool : public BaseTool {
public:
    // Configuration.
    float FoldDistance = 1.6f;               // height-normalised drag length of the whole fold
    ISoundPlay* FoldingSound = nullptr;      // none: silent
    IContinuousHaptics* Haptics = nullptr;  // the haptics manager's pulse; none: none

    // Run-time state.
    bool IsDragging = false;
    Vec2 PreviousMousePosition{0.0f};
    float DistanceDragged = 0;

    void Update() override;
    void OnDisable() override;
    void Reset() override;
};
