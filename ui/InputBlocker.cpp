#include "ui/InputBlocker.h"

#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "ui/CanvasScaleController.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

InputBlocker* InputBlocker::Create(Transform* parent) {
    GameObject* root = GameObject::Create("InputBlocker", parent);
    OwnCanvas::Add(root, CanvasOrder::InputBlocker);
    GameObject* flash = GameObject::Create("Flash", root->transform());
    RectTransform::Of(flash)->Stretch();
    auto* image = flash->AddComponent<UiImage>();
    image->color = Color{1, 1, 1, 0};
    auto* blocker = root->AddComponent<InputBlocker>();
    blocker->FlashImage = image;
    return blocker;
}

void InputBlocker::Awake() {
    BlockCanvas = GetComponent<Canvas>();
    BlockInput(false);
}

void InputBlocker::OnDisable() {
    if (!IsFlashing) return;
    IsFlashing = false;
    if (FlashImage) {
        Tweens::Kill(FlashImage);
        FlashImage->color.a = 0;
    }
    if (BlockCanvas) BlockCanvas->SetEnabled(BlockStatus);
}

void InputBlocker::BlockInput(bool block) {
    BlockStatus = block;
    if (!IsFlashing && BlockCanvas) BlockCanvas->SetEnabled(block);
}

void InputBlocker::Flash(float inDuration, float stayDuration, float outDuration) {
    if (IsFlashing) return;
    StartRoutine(FlashRoutine(inDuration, stayDuration, outDuration));
}

Routine InputBlocker::FlashRoutine(float inDuration, float stayDuration, float outDuration) {
    IsFlashing = true;
    if (BlockCanvas) BlockCanvas->SetEnabled(true);
    if (FlashImage) co_await WaitForKill(DOColor(FlashImage, Color{1, 1, 1, 1}, inDuration));
    co_await WaitSeconds(stayDuration);
    if (FlashImage) co_await WaitForKill(DOColor(FlashImage, Color{1, 1, 1, 0}, outDuration));
    if (BlockCanvas) BlockCanvas->SetEnabled(BlockStatus);
    IsFlashing = false;
}
