/*
 * Keeps the scene's models in step with the owned shop items and stages each purchase. Start draws
 * the whole state once; after that OnItemUnlocked changes only the models the new item touches,
 * through one tween sequence built up front and played step by step. Both work from
 * ShopItemSettings, which pairs an item with its model and the models it replaces.
 */
#include "inventory/screens/ShopSceneController.h"

#include "catalogue/ShopItem.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "inventory/progress/Inventory.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "shirt/camera/Zoomable.h"

void ShopSceneController::Awake() {
    MainCamera = Camera::main();
}

void ShopSceneController::Start() {
    if (Inventory* inventory = Inventory::Instance()) {
        unlockedToken_ =
            inventory->OnItemUnlocked.AddListener([this](const std::string& id) { OnItemUnlocked(id); });
        listening_ = true;
    }
    DrawCurrentInventory();
}

void ShopSceneController::OnDestroy() {
    if (Inventory* inventory = Inventory::Instance(); inventory && listening_)
        inventory->OnItemUnlocked.RemoveListener(unlockedToken_);
}

void ShopSceneController::DrawCurrentInventory() {
    std::vector<const ShopItem*> keys;
    // All models are hidden before the inventory is asked for, so without one the scene shows none
    // of them.
    for (auto& [item, settings] : ShopItemSettings) {
        keys.push_back(item);
        if (settings.ShopItemModel) settings.ShopItemModel->gameObject()->SetActive(false);
    }
    Inventory* inventory = Inventory::Instance();
    if (!inventory) return;
    std::vector<const ShopItem*> owned = inventory->FilterUnlocked(keys, true);
    // Oldest first, so that a newer level's model replaces the ones it lists.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        for (auto& [item, settings] : ShopItemSettings) {
            if (item != *it) continue;
            if (settings.ShopItemModel) settings.ShopItemModel->gameObject()->SetActive(true);
            // With levels 1 and 2 owned and 2 listing the model of 1, model 1 is shown first and
            // then hidden by 2; the opposite order would bring model 1 back.
            for (GameObject* hidden : settings.ModelsToHide)
                if (hidden) hidden->SetActive(false);
            break;
        }
}

void ShopSceneController::OnItemUnlocked(const std::string& itemId) {
    if (Camera* camera = MainCamera.Get())
        ZoomBeforeBuy = {camera->transform()->position(), camera->transform()->eulerAngles(),
                         camera->fieldOfView};
    const ShopItemSceneSettings* found = nullptr;
    for (const auto& [item, settings] : ShopItemSettings)
        if (item && item->UniqueId == itemId) {
            found = &settings;
            break;
        }
    if (!found || !found->ShopItemModel) return;
    ::Zoomable* model = found->ShopItemModel;
    // A model never shown yet has not woken up: it has no camera of its own until then.
    if (!model->MainCamera) model->MainCamera = MainCamera;
    Transform* modelTransform = model->transform();
    // Read before the sequence starts, since its OnStart sets the scale to zero.
    const Vec3 authoredScale = modelTransform->localScale;

    // With the default durations and at least one model to replace, the steps add up to 0.6 + 0.25
    // + 0.45 + 0.5 + 0.5 + 0.45 = 2.75 s.
    Sequence s = Tweens::Sequence();
    s.Append(model->Zoom(ItemZoomDuration).OnComplete([this] {
        if (Confetti) Confetti->Play();
        if (HapticPlay) HapticPlay->Play();
        if (SuccessSound) SuccessSound->Play();
    }));
    bool first = true;
    for (GameObject* hidden : found->ModelsToHide) {
        if (!hidden) continue;
        Transform* t = hidden->transform();
        const Vec3 scale = t->localScale;
        Ref<GameObject> ref(hidden);
        Tween shrink = DOScale(t, scale * 0.5f, ItemDisappearDuration).OnComplete([ref, scale] {
            if (GameObject* o = ref.Get()) {
                // The size is put back once the object is hidden, so it has its full size if shown
                // again.
                o->SetActive(false);
                o->transform()->localScale = scale;
            }
        });
        // The first shrink waits for the camera and the rest run beside it, so three models take
        // 0.25 s rather than 0.75 s.
        if (first)
            s.Append(shrink);
        else
            s.Join(shrink);
        first = false;
    }
    Ref<GameObject> modelObject(model->gameObject());
    // The model waits at zero size while the camera glides and the old ones shrink, then jumps to
    // half size, from which it grows.
    s.AppendCallback([modelObject, authoredScale] {
        if (GameObject* o = modelObject.Get()) o->transform()->localScale = authoredScale * 0.5f;
    });
    s.Append(DOScale(modelTransform, authoredScale, ItemAppearDuration));
    s.Append(DOShakeScale(modelTransform, ItemWobbleDuration, Vec3(ItemWobbleStrength), ItemWobbleVibrato,
                          ItemWobbleRandomness, true));
    s.AppendInterval(ItemZoomPauseDuration);
    s.Append(model->Zoom(ZoomBeforeBuy, ItemAppearDuration));
    Ref<GameObject> panel(ShopUI);
    s.OnStart([modelObject, panel] {
        if (GameObject* o = modelObject.Get()) {
            o->transform()->localScale = Vec3(0);
            o->SetActive(true);
        }
        if (GameObject* p = panel.Get()) p->SetActive(false);
    });
    s.OnComplete([panel] {
        if (GameObject* p = panel.Get()) p->SetActive(true);
    });
    // The zoom's callback captures this, so the sequence is tied to this object's life.
    s.SetLink(gameObject());
    Playing = s;
}
