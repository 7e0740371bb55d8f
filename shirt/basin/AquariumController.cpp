/*
 * Counts, for each shirt, how many of its colliders are in the water, so that the effects run once
 * per dip rather than once per collider. The first collider to enter plays the splash and starts
 * the wave and the colouring; the last one to leave turns on the drip. The wave and the colouring
 * are tweens bound to this basin that write to WaterMaterial, which Awake fetches from the
 * renderer.
 */
#include "shirt/basin/AquariumController.h"

#include "platform/core/Tween.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "shirt/model/TShirtController.h"

void Aquarium::Awake() {
    if (WaterRenderer) WaterMaterial = WaterRenderer->GetMaterial();
}

TShirtController* Aquarium::ShirtOf(Collider* other) {
    return other ? other->gameObject()->GetComponentInParent<TShirtController>() : nullptr;
}

int& Aquarium::InsideCount(TShirtController* shirt) {
    // Entries whose shirt is gone are dropped here, on each lookup. This and the emplace below can
    // move the entries, so use the returned reference before the next call.
    std::erase_if(inside_, [](const auto& entry) { return !entry.first; });
    for (auto& [known, count] : inside_)
        if (known.Get() == shirt) return count;
    return inside_.emplace_back(Ref<TShirtController>(shirt), 0).second;
}

void Aquarium::OnTriggerEnter(Collider* other) {
    TShirtController* shirt = ShirtOf(other);
    if (!shirt || InsideCount(shirt)++ > 0) return;
    if (SplashParticles) SplashParticles->Play();
    SplashWaves();
    ColorWater(*shirt);
}

void Aquarium::OnTriggerExit(Collider* other) {
    TShirtController* shirt = ShirtOf(other);
    if (!shirt) return;
    int& count = InsideCount(shirt);
    // The check for a positive count keeps an exit without a counted entry from going below zero.
    if (count > 0 && --count == 0) shirt->ShowWashDrip(true);
}

void Aquarium::Reset() {
    if (WaterMaterial) WaterMaterial->SetFloat("_ColorOveride", 0.0f);
}

void Aquarium::SplashWaves() {
    if (!WaterMaterial) return;
    std::shared_ptr<Material> water = WaterMaterial;
    auto get = [water] { return water->GetFloat("_WaveSize"); };
    auto set = [water](float v) { water->SetFloat("_WaveSize", v); };
    const float h = get();
    Sequence waves = Tweens::Sequence();
    waves.Append(Tweens::To(get, set, 0.12f, WavesDuration * 0.5f));
    waves.Append(Tweens::To(get, set, h, WavesDuration * 0.5f));
    waves.BindTo(this);
}

void Aquarium::ColorWater(const TShirtController& shirt) {
    const std::vector<Color>& used = shirt.UsedColors;
    if (used.empty() || !WaterMaterial) return;
    WaterMaterial->SetColor("_BaseColor1", used[0]);
    WaterMaterial->SetColor("_BaseColor2", used.size() >= 2 ? used[1] : Color(0, 0, 0, 0));
    std::shared_ptr<Material> water = WaterMaterial;
    Tweens::To([water] { return water->GetFloat("_ColorOveride"); },
               [water](float v) { water->SetFloat("_ColorOveride", v); }, 3.0f, ColorWaterDuration)
        .BindTo(this);
}

void Aquarium::DrawInsideBasin(GameObject* root) {
    if (!root) return;
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
        Material* material = renderer->material();
        // For example, queue 2000 becomes 2460, after the inside at 2451, while a transparent 3000
        // stays.
        if (material && renderer->renderQueue() < 2500) material->SetRenderQueue(ShowInsideQueue);
    }
}
