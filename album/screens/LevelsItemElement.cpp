#include "album/screens/LevelsItemElement.h"

#include "album/storage/StoredLevel.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiImage.h"

std::shared_ptr<AnimatorController> LevelsItemElement::FlipController() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("Flipped");
        auto still = [](const char* name, float flip) {
            auto clip = std::make_shared<AnimationClip>(name, 0.1f, true);
            clip->AddTrack("flip", {{0, flip}, {0.1f, flip}});
            return clip;
        };
        auto turn = [](const char* name, float from, float to) {
            auto clip = std::make_shared<AnimationClip>(name, 0.32f);
            clip->AddTrack("flip", {{0, from}, {0.32f, to}});
            return clip;
        };
        c->AddState("Front", still("Front", 0));
        c->AddState("ToBack", turn("ToBack", 0, 1));
        c->AddState("Back", still("Back", 1));
        c->AddState("ToFront", turn("ToFront", 1, 0));
        c->AddTransition("Front", "ToBack").When("Flipped");
        c->AddTransition("ToBack", "Back").AfterExitTime(1.0f);
        c->AddTransition("Back", "ToFront").When("Flipped", AnimatorCondition::IfNot);
        c->AddTransition("ToFront", "Front").AfterExitTime(1.0f);
        return c;
    }();
    return controller;
}

// A cleared picture draws nothing, so the card's placeholder shows through.
void LevelsItemElement::Clear(UiImage* image) {
    if (!image) return;
    image->sprite.reset();
    image->color.a = 0;
}

void LevelsItemElement::Setup(std::shared_ptr<StoredLevel> level) {
    // A new card applies even "no level": its images start enabled.
    if (level == CurrentLevel && setUp_) return;
    setUp_ = true;
    CurrentLevel = level;
    ShowSelfie = false;
    if (Animator) Animator->SetBool("Flipped", false);
    for (UiImage* image : {BackgroundImage, ItemImage, SelfieImage, ShadowImage})
        if (image) image->SetEnabled(level != nullptr);
    Clear(ItemImage);
    Clear(SelfieImage);
    if (VipBadge) VipBadge->gameObject()->SetActive(level && level->Vip);
    if (level) StartRoutine(LoadInto(level, &level->ThumbnailTexture, ItemImage));
}

Routine LevelsItemElement::LoadInto(std::shared_ptr<StoredLevel> level, StoredTexture* picture, UiImage* image) {
    if (!picture->Loaded) {
        Clear(image);
        co_await picture->LoadAsync();
    }
    // A recycled card shows another level by now: the picture is not its own.
    if (CurrentLevel != level || !image) co_return;
    // A picture that could not be read leaves the card's placeholder face.
    if (picture->Loaded) {
        image->sprite = picture->Sprite;
        image->color.a = 1;
    }
}

void LevelsItemElement::Click() {
    if (!CurrentLevel) return;
    ShowSelfie = !ShowSelfie;
    if (Animator) Animator->SetBool("Flipped", ShowSelfie);
    // A studio shirt has no selfie: its back shows the dye laid flat.
    StoredTexture* back =
        CurrentLevel->SelfieTexture.Path.empty() ? &CurrentLevel->PaintedTexture : &CurrentLevel->SelfieTexture;
    if (ShowSelfie && SelfieImage && !SelfieImage->sprite) StartRoutine(LoadInto(CurrentLevel, back, SelfieImage));
}
