/*
 * Builds a full-screen canvas that swallows input and can fade a veil in and out over it.
 * BlockStatus holds the last blocking request and IsFlashing marks that a flash owns the canvas.
 * While it does, BlockInput only records the request, and the end of FlashRoutine or OnDisable
 * applies it.
 */
#include "ui/InputBlocker.h"

#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "ui/CanvasScaleController.h"
#include "ui/OwnCanvas.h"
#include "ui/PlayerOptions.h"
#include "common/CanvasOrder.h"

InputBlocker* InputBlocker::Create(Transform* parent) {
    GameObject* root = GameObject::Create("InputBlocker", parent);
    OwnCanvas::Add(root, CanvasOrder::InputBlocker);
    GameObject* flash = GameObject::Create("Flash", root->transform());
    RectTransform::Of(flash)->Stretch();
    auto* image = flash->AddComponent<UiImage>();
    // Fully transparent, because BlockInput enables this same canvas and plain blocking must not
    // tint the screen.
    image->color = Color{FlashColor.r, FlashColor.g, FlashColor.b, 0};
    auto* blocker = root->AddComponent<InputBlocker>();
    blocker->FlashImage = image;
    return blocker;
}

void InputBlocker::Awake() {
    BlockCanvas = GetComponent<Canvas>();
    BlockInput(false);
}

void InputBlocker::OnDisable() {
    // With no flash running the canvas already matches BlockStatus, so there is nothing to
    // restore.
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
    // The timings stay as the caller asked (scenes are changed behind the veil on time); a reduced flash
    // changes only what the screen fades to, and how smoothly.
    const bool gentle = PlayerOptions::ReduceFlashes();
    // Chosen once per flash, so both fades use the same tone even if the option changes in
    // between.
    const Color veil = gentle ? GentleFadeColor : FlashColor;
    const Ease ease = gentle ? Ease::InOutSine : Easing::kDefault;
    if (FlashImage) {
        // Takes the veil's tone at once but keeps the current alpha, so the tween changes opacity
        // alone and no tone left by an earlier flash shows through.
        FlashImage->color = Color{veil.r, veil.g, veil.b, FlashImage->color.a};
        co_await WaitForKill(DOColor(FlashImage, veil, inDuration).SetEase(ease));
    }
    co_await WaitSeconds(stayDuration);
    if (FlashImage)
        co_await WaitForKill(DOColor(FlashImage, Color{veil.r, veil.g, veil.b, 0}, outDuration).SetEase(ease));
    // Not simply false: a BlockInput(true) made during the flash was only recorded, and takes hold
    // here.
    if (BlockCanvas) BlockCanvas->SetEnabled(BlockStatus);
    IsFlashing = false;
}
