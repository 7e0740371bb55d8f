#pragma once
// The shop's side of the workshop scene: shows the model of the newest owned level of every category
// (a newer level's model replaces the ones it lists) and plays the purchase: the camera glides to the
// new model, confetti, the replaced models shrink away, the new one grows in and wobbles, and the camera
// returns, with the shop panel hidden meanwhile.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "shirt/camera/ZoomData.h"

class Camera;
class HapticPlay;
class ISoundPlay;
class ParticleSystem;
class ShopItem;
class Zoomable;

class ShopSceneController : public Behaviour {
public:
    struct ShopItemSceneSettings {
        ::Zoomable* ShopItemModel = nullptr;    // the level's model, a camera target
        std::vector<GameObject*> ModelsToHide;  // what this level replaces
    };

    // Animation tuning.
    float ItemDisappearDuration = 0.25f;
    float ItemAppearDuration = 0.45f;
    float ItemZoomDuration = 0.6f;
    float ItemZoomPauseDuration = 0.5f;
    float ItemWobbleDuration = 0.5f;
    float ItemWobbleStrength = 0.25f;
    float ItemWobbleRandomness = 20.0f;
    int ItemWobbleVibrato = 8;

    // Scene wiring.
    ParticleSystem* Confetti = nullptr;
    ::HapticPlay* HapticPlay = nullptr;  // may be none
    ISoundPlay* SuccessSound = nullptr;  // may be none
    GameObject* ShopUI = nullptr;        // the shop panel
    // In authored order; the first entry of an item wins.
    std::vector<std::pair<const ShopItem*, ShopItemSceneSettings>> ShopItemSettings;

    // Run-time state.
    Ref<Camera> MainCamera;
    ZoomData ZoomBeforeBuy;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DrawCurrentInventory();
    void OnItemUnlocked(const std::string& itemId);
    // The purchase sequence under way (inactive when none).
    Sequence Playing;

private:
    int unlockedToken_ = 0;
    bool listening_ = false;
};
