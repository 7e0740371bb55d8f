#pragma once
// The shirt being dyed: the component at the root of every shirt template. It names the outfit and tie
// pattern it is made of; the shirt model fills in its mesh, layers, textures and animator.
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "platform/core/Scene.h"

#include <vector>

class Animator;
class Fold;
class Texture;

class TShirtController : public Behaviour {
public:
    const ::OutfitInventoryItem* OutfitInventoryItem = nullptr;
    const ::TieInventoryItem* TieInventoryItem = nullptr;
    // The pattern overlay that fades in after the wash.
    Texture* OverlayTexture = nullptr;
    // The shirt's animator ("Progress", "Tighten", "IsTighten", "Release") and its fold; may be none.
    Animator* TShirtAnimator = nullptr;
    ::Fold* Fold = nullptr;
    // The shirt's rubber bands: the group of band models and one animator per band ("Tie", "Tighten",
    // "Untie"), band i of the level being element i.
    GameObject* RubberBandsHolder = nullptr;
    std::vector<Animator*> RubberBandsAnimators;

    // The dye texture painted on this shirt; none until it has one.
    virtual Texture* GetFluidTexture() { return nullptr; }
    // Sets the trigger "Wobble" on the shirt's animator (a landing after a jump).
    virtual void Wobble() { ++WobbleCount; }
    int WobbleCount = 0;
};
