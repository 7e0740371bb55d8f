#pragma once
// One album card: the wear snapshot on the front, the selfie on the back (a tap flips it; an entry without
// a selfie, a studio shirt, shows its dye there), a VIP badge.
// Cards are recycled by the album's grid, so a picture that arrives for a level the card no longer shows
// is dropped.
#include "platform/core/Scene.h"

#include <memory>

class Animator;
class AnimatorController;
class StoredLevel;
class StoredTexture;
class UiImage;

class LevelsItemElement : public Behaviour {
public:
    ::Animator* Animator = nullptr;  // bool "Flipped"
    UiImage* BackgroundImage = nullptr;
    UiImage* ItemImage = nullptr;    // front: the wear snapshot
    UiImage* SelfieImage = nullptr;  // back: the selfie
    UiImage* ShadowImage = nullptr;
    UiImage* VipBadge = nullptr;
    std::shared_ptr<StoredLevel> CurrentLevel;
    bool ShowSelfie = false;

    void Setup(std::shared_ptr<StoredLevel> level);
    void Click();

    // The flip: states Front and Back with their turns, a track "flip" from 0 (front) to 1 (back).
    static std::shared_ptr<AnimatorController> FlipController();

private:
    Routine LoadInto(std::shared_ptr<StoredLevel> level, StoredTexture* picture, UiImage* image);
    void Clear(UiImage* image);
    bool setUp_ = false;
};
