#pragma once
// The shirt being dyed: the component at the root of every shirt template. It names the outfit and tie
// pattern it is made of; the shirt model fills in its mesh, layers, textures and animator.
#include <memory>
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"

#include "platform/core/Scene.h"

class Texture;

class TShirtController : public Behaviour {
public:
    const ::OutfitInventoryItem* OutfitInventoryItem = nullptr;
    const ::TieInventoryItem* TieInventoryItem = nullptr;
    // The pattern overlay that fades in after the wash.
    std::shared_ptr<Texture> OverlayTexture;

    // The dye texture painted on this shirt; none until it has one.
    virtual std::shared_ptr<Texture> GetFluidTexture() { return nullptr; }
    // Sets the trigger "Wobble" on the shirt's animator (a landing after a jump).
    virtual void Wobble() { ++WobbleCount; }
    int WobbleCount = 0;
};
