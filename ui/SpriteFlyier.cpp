/*
 * Spawns a cluster of images around this object's position and tweens them all to one end point.
 * Awake caches the two rectangles that Fly needs, and CreateAndFly merely starts Fly as a routine.
 * Start, scatter and end share the canvas rectangle's local units, so they can be added directly.
 * Haptics start before the images are made and stop after the joined tween ends.
 */
#include "ui/SpriteFlyier.h"
#include "platform/core/Math.h"

#include <cmath>
#include <vector>

#include "device/HapticManager.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "ui/HintSprites.h"

void SpriteFlyier::Awake() {
    start_ = RectTransform::Of(gameObject());
    if (!ParentCanvas) ParentCanvas = GetComponentInParent<::Canvas>();
    if (ParentCanvas) canvasRect_ = ParentCanvas->rectTransform();
}

void SpriteFlyier::CreateAndFly() {
    StartRoutine(Fly());
}

Routine SpriteFlyier::Fly(int count, int radius) {
    // Only negative values mean the default. A count of 0 stays 0: no image is made, and the
    // haptics start and stop without a wait between them.
    if (count < 0) count = NumberOfSpritesToGenerate;
    if (radius < 0) radius = RadiusSizeInPixels;
    if (IContinuousHaptics* haptics = HapticManager::Continuous(Haptics)) haptics->PlayingContinuous(100);
    std::vector<RectTransform*> images;
    if (canvasRect_ && count > 0) {
        // Positions in the canvas rectangle's own units, measured from its pivot.
        const Vec2 start = canvasRect_->ScreenToLocal(start_->ScreenPivot());
        Transform* parent = canvasRect_->transform();
        for (int i = 0; i < count; ++i) {
            UiImage* image = nullptr;
            if (ImageTemplate) {
                image = ImageTemplate(parent);
            } else {
                image = GameObject::Create("Coin", parent)->AddComponent<UiImage>();
                image->sprite = HintSprites::Coin(96);
                image->raycastTarget = false;
                RectTransform::Of(image->gameObject())->sizeDelta = {96, 96};
            }
            RectTransform* r = RectTransform::Of(image->gameObject());
            r->anchorMin = r->anchorMax = canvasRect_->pivot;  // anchoredPosition is relative to the pivot
            // Uniform inside the circle: the square root of a uniform radius fraction.
            const float angle = Random::Range(0.0f, 2 * kPi);
            // Without the root the images would crowd the centre. With radius 120, a random value
            // of 0.25 gives distance 60: a quarter of the images fall in the inner circle, which
            // has a quarter of the area.
            const float distance = radius * std::sqrt(Random::Value());
            r->anchoredPosition = start + Vec2(std::cos(angle), std::sin(angle)) * distance;
            images.push_back(r);
        }
    }
    if (!images.empty()) {
        // A non-empty list implies that canvasRect_ was set. Without a destination the images
        // gather where the first one was placed.
        const Vec2 end = Destination ? canvasRect_->ScreenToLocal(Destination->ScreenPivot()) : images[0]->anchoredPosition;
        Sequence flight = Tweens::Sequence();
        for (RectTransform* r : images) {
            GameObject* coin = r->gameObject();
            flight.Join(DOAnchorPos(r, end, FlyAnimationDuration).SetEase(Ease).OnComplete([coin] {
                Destroy(coin);
            }));
        }
        // Holds the routine until the joined tweens finish, so the haptics below last for the
        // whole flight.
        co_await WaitForTween(flight);
    }
    if (IContinuousHaptics* haptics = HapticManager::Continuous(Haptics)) haptics->StopContinuous();
}
