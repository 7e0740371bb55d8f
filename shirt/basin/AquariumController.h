#pragma once
// A wash basin. When a collider whose parents carry a shirt enters its trigger volume (the water), the
// basin splashes, makes a wave and takes on the first two dye colours used on that shirt; when the shirt
// leaves the water it starts to drip. `Aquarium` is a basin of its own; `AquariumController` is the basin
// model that stands for a basin item (one template per item, see art/models/BasinTemplates).
//
// Water material: "_WaveSize" (wave height), "_BaseColor1"/"_BaseColor2" (the colours the water turns
// to) and "_ColorOveride" (0 = plain water; the wash takes it to 3).
#include <memory>
#include <utility>
#include <vector>

#include "catalogue/AquariumInventoryItem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

class Material;
class ParticleSystem;
class Renderer;
class TShirtController;

class Aquarium : public Behaviour, public ITriggerListener {
public:
    // The render queues of a basin sunk into the table: the hole through the table top is cleared first,
    // then the basin's inside and rim, then whatever has to show inside the basin (the shirt and its
    // bands, see DrawInsideBasin), then the water over it all (transparent).
    static constexpr int HoleQueue = 2450;
    static constexpr int InsideQueue = 2451;
    static constexpr int ShowInsideQueue = 2460;

    float ColorWaterDuration = 1.0f;
    float WavesDuration = 0.8f;
    ParticleSystem* SplashParticles = nullptr;
    Renderer* WaterRenderer = nullptr;
    std::shared_ptr<Material> WaterMaterial;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    // Plain water again.
    void Reset();

    // The wave: "_WaveSize" up to 0.12 over half WavesDuration and back to where it was.
    void SplashWaves();
    // "_BaseColor1"/"_BaseColor2" from the first two colours used on the shirt, then "_ColorOveride" to 3
    // over ColorWaterDuration; a shirt without dye leaves the water as it is.
    void ColorWater(const TShirtController& shirt);
    // The shirt whose collider this is (the collider's object or one of its parents), or none.
    static TShirtController* ShirtOf(Collider* other);
    // Makes the opaque renderers under `root` draw after the basin's inside, so they show through the
    // hole the basin makes in the table top.
    static void DrawInsideBasin(GameObject* root);

private:
    // Colliders of each shirt in the water (the cloth and its bands): it goes in with the first and
    // comes out with the last.
    std::vector<std::pair<Ref<TShirtController>, int>> inside_;
    int& InsideCount(TShirtController* shirt);
};

class AquariumController : public Aquarium {
public:
    const ::AquariumInventoryItem* AquariumInventoryItem = nullptr;
};
