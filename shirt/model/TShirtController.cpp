/*
 * Prepares a shirt's rubber bands and material when it wakes, then lets callers swap the dye
 * texture, fade in the pattern overlay, colour the bands and switch the drips. The methods share
 * TShirtMaterial and RubberBandsHolder, which Awake fills, and skip their visible effect while the
 * part they need is missing. UsedColors is filled through GetUsedColors and read when the wash
 * drip is shown.
 */
#include "shirt/model/TShirtController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Tween.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/model/Fold.h"

void TShirtController::Awake() {
    if (RubberBandsTemplate) {
        World& world = gameObject()->world();
        Behaviour* bands = world.Instantiate(RubberBandsTemplate, nullptr);
        if (bands) {
            RubberBandsHolder = bands->gameObject();
            Transform* holder = RubberBandsHolder->transform();
            holder->SetPosition(Vec3(0.0f));
            holder->SetRotation(Quat(1, 0, 0, 0));
            holder->SetParent(transform(), true);
            for (Animator* a : RubberBandsHolder->GetComponentsInChildren<Animator>())
                RubberBandsAnimators.push_back(a);
        }
    }
    if (TShirtRenderer) TShirtMaterial = TShirtRenderer->GetMaterial();
    // ResetOverlay returns early without a material, so TShirtMaterial has to be fetched first.
    ResetOverlay();
    ShowWashDrip(false);
}

void TShirtController::OnDestroy() {
    if (GameObject* bands = RubberBandsHolder) gameObject()->world().Destroy(bands);
    RubberBandsHolder = nullptr;
}

void TShirtController::SetFluidTexture(std::shared_ptr<Texture> texture) {
    if (TShirtMaterial) TShirtMaterial->SetTexture("_MainTex", std::move(texture));
}

std::shared_ptr<Texture> TShirtController::GetFluidTexture() const {
    return TShirtMaterial ? TShirtMaterial->GetTexture("_MainTex") : nullptr;
}

std::shared_ptr<Texture> TShirtController::GetOverlayTexture() const {
    return TShirtMaterial ? TShirtMaterial->GetTexture("_OverlayMap") : nullptr;
}

void TShirtController::ResetOverlay() {
    if (!TShirtMaterial) return;
    TShirtMaterial->SetTexture("_OverlayMap", OverlayTexture);
    TShirtMaterial->SetFloat("_OverlayOpacity", 0.0f);
}

void TShirtController::ApplyOverlay(float overlayAppearDuration) {
    if (!TShirtMaterial) return;
    std::shared_ptr<Material> material = TShirtMaterial;
    // The lambdas hold their own reference to the material, so it stays alive as long as they do.
    // The fade starts from the current opacity, which ResetOverlay puts at 0.
    Tweens::To([material] { return material->GetFloat("_OverlayOpacity"); },
               [material](float v) { material->SetFloat("_OverlayOpacity", v); }, 1.0f, overlayAppearDuration)
        .BindTo(this);
}

void TShirtController::SetBandColor(const Color& color) {
    if (!RubberBandsHolder) return;
    // Bands that are disabled or inactive at this moment keep their old colour.
    for (Renderer* renderer : RubberBandsHolder->GetComponentsInChildren<Renderer>())
        if (renderer->enabled() && renderer->gameObject()->activeInHierarchy()) renderer->material()->SetColor("_Color", color);
}

void TShirtController::ShowWashDrip(bool show) {
    if (!WashDrip) return;
    if (GameObject* plane = GameObject::FindWithTag("DripPlane")) WashDrip->collision.SetPlane(0, plane->transform());
    if (!show) {
        WashDrip->gameObject()->SetActive(false);
        return;
    }
    if (!UsedColors.empty()) {
        // Only red, green and blue come from the used colours; the particle system's own alphas
        // are kept. With red and blue used and alphas 0.5 and 0.8, the range runs from red at 0.5
        // to blue at 0.8. With no used colours the previous tint stays.
        const Color c0 = UsedColors[0];
        if (UsedColors.size() >= 2) {
            const Color c1 = UsedColors[1];
            const ParticleColor& now = WashDrip->startColor;
            WashDrip->startColor = ParticleColor::TwoColors(Color(c0.r, c0.g, c0.b, now.colorMin.a),
                                                            Color(c1.r, c1.g, c1.b, now.colorMax.a));
        } else {
            WashDrip->startColor =
                ParticleColor::Single(Color(c0.r, c0.g, c0.b, WashDrip->startColor.colorMin.a));
        }
    }
    WashDrip->gameObject()->SetActive(true);
}

void TShirtController::ShowFailDrip() {
    // SetFailDrip only stores the flag, so a change takes effect at the next call here.
    if (FailDrip) FailDrip->SetActive(IsFailDripOn);
}

void TShirtController::Wobble() {
    ++WobbleCount;
    if (TShirtAnimator) TShirtAnimator->SetTrigger("Wobble");
}
