#pragma once
// The shirt being dyed: the component at the root of every shirt template. It holds the shirt's own
// material (the live dye texture, the pattern overlay and how far the overlay shows), its rubber bands
// (one animator per band), its fold, the dye colours used on it and its two drip effects.
//
// The twelve templates (art/models/ShirtTemplates) put on the root: this component, the shirt animator, the
// cloth renderer (shirt/model/ShirtClothRenderer, a skinned mesh renderer bent by the tie's fold program), the
// mesh collider on ShirtLayers::Cloth and the Fold; below it the wash drip and the fail drip.
// The bands' meshes are made in the shirt's own space: whatever holds them while they are tied must stand
// where the shirt's root stands.
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "shirt/model/ClothRecording.h"
#include "shirt/model/IPaintableShirt.h"

#include <memory>
#include <vector>

class Animator;
class Fold;
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
class Texture;

// Scene layers of the shirt: the dye tool's PaintLayer is the cloth's; the bands' colliders keep apart.
namespace ShirtLayers {
inline constexpr int Cloth = 8;
inline constexpr int Bands = 9;
}  // namespace ShirtLayers

class TShirtController : public Behaviour, public IPaintableShirt {
public:
    // Authored.
    std::shared_ptr<Texture> OverlayTexture;
    Template<Behaviour> RubberBandsTemplate;
    const ::OutfitInventoryItem* OutfitInventoryItem = nullptr;
    const ::TieInventoryItem* TieInventoryItem = nullptr;
    Ref<SkinnedMeshRenderer> TShirtRenderer;
    Ref<Animator> TShirtAnimator;
    Ref<::Fold> Fold;
    Ref<GameObject> FailDrip;
    Ref<ParticleSystem> WashDrip;
    // Run time.
    std::vector<Color> UsedColors;
    std::vector<Ref<Animator>> RubberBandsAnimators;
    Ref<GameObject> RubberBandsHolder;
    std::shared_ptr<Material> TShirtMaterial;
    bool IsFailDripOn = false;
    // What the phases did to this shirt, for its time-lapse.
    ClothRecording Recording;

    // "_MainTex" of the shirt's material: the dye texture it shows.
    void SetFluidTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetFluidTexture() const;
    // "_OverlayMap" of the shirt's material.
    std::shared_ptr<Texture> GetOverlayTexture() const;
    // "_OverlayMap" := OverlayTexture, "_OverlayOpacity" := 0.
    void ResetOverlay();
    // Tweens "_OverlayOpacity" to 1 over the duration (default easing).
    void ApplyOverlay(float overlayAppearDuration);
    // "_Color" of every band shown (the band colour chosen for this shirt).
    void SetBandColor(const Color& color);
    // Shows (tinted by the first two used colours) or hides the wash drip.
    void ShowWashDrip(bool show);
    void SetFailDrip(bool on) { IsFailDripOn = on; }
    // The fail drip shows when IsFailDripOn, else it is hidden.
    void ShowFailDrip();
    // The trigger "Wobble" on the shirt's animator: a landing after a jump.
    void Wobble();
    int WobbleCount = 0;

    std::vector<Color>& GetUsedColors() override { return UsedColors; }

    void Awake() override;
    void OnDestroy() override;
};
