/*
 * Turns finger travel into a fold amount: while a press is held, each frame adds the distance
 * moved since the last one, and the sum survives between drags until Reset clears it.
 */
#include "shirt/tools/FoldTool.h"

#include <algorithm>

#include "device/IContinuousHaptics.h"
#include "device/ISoundPlay.h"
#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"

void FoldTool::Update() {
    TShirtController* shirt = Shirt();
    ::Fold* fold = shirt ? shirt->Fold : nullptr;
    if (!fold) return;
    if (PressBegan(true)) {
        IsDragging = true;
        PreviousMousePosition = Pointer();
        if (Haptics) Haptics->PlayingContinuous(200);
        if (FoldingSound) FoldingSound->Play();
    } else if (Released(false)) {
        IsDragging = false;
        if (Haptics) Haptics->StopContinuous();
        if (FoldingSound) FoldingSound->Stop();
    } else if (IsDragging) {
        Vec2 p = Pointer();
        DistanceDragged += glm::length(p - PreviousMousePosition);
        PreviousMousePosition = p;
        // With FoldDistance 1.6, a total travel of 0.4 gives 0.25; past 1.6 the sum still grows
        // but the fold stays at 1.
        fold->SetFold(std::clamp(DistanceDragged / FoldDistance, 0.0f, 1.0f));
    }
}

void FoldTool::OnDisable() {
    if (Haptics) Haptics->StopContinuous();
    if (FoldingSound) FoldingSound->Stop();
}

void FoldTool::Reset() {
    IsDragging = false;
    DistanceDragged = 0;
    if (Haptics) Haptics->StopContinuous();
}
