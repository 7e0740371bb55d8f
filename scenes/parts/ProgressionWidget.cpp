/*
 * Assembles the bar, the percentage, the reward disc, the sounds and the haptic, and hands them to
 * a ProgressionController through its fields; the progress itself is not computed here. The
 * percentage and the disc are children of the bar's ProgressHolder, so hiding or moving that
 * holder takes them along, while the sounds and the haptic hang from the root.
 */
#include "scenes/parts/ProgressionWidget.h"

#include "catalogue/ItemIcon.h"
#include "art/sounds/GameSounds.h"
#include "art/sprites/HudSprites.h"
#include "device/HapticPlay.h"
#include "inventory/screens/ProgressionController.h"
#include "platform/ui/RectTransform.h"
#include "scenes/parts/ScreenParts.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AnimatedCounter.h"
#include "ui/Breathe.h"
#include "ui/ItemIcons.h"
#include "ui/ProgressBar.h"
#include "ui/UiTheme.h"
#include "platform/ui/UiSprites.h"

ProgressionController* ProgressionWidget::Create(Transform* parent, Vec2 anchor, Vec2 position) {
    using namespace UiTheme;
    RectTransform* root = MakeRect(parent, "Progression", anchor, position, {640, 120});
    auto* widget = root->gameObject()->AddComponent<ProgressionController>();
    widget->Progress =
        ProgressBar::Create(root->transform(), "Bar", {0, 0.5f}, {20, 0}, {470, 56}, Palette::Leaf);
    // With the pivot on the left edge, the x of 20 is where the bar begins, so it runs from 20 to
    // 490 within the 640 wide root.
    widget->Progress->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    RectTransform* percent = MakeRect(widget->Progress->ProgressHolder->transform(), "Percent", {0.5f, 0.5f},
                                      {0, 0}, {200, 56});
    UiText* label = MakeLabel(percent->transform(), "0%", 36, Palette::Ink, TextAnchor::MiddleCenter, true);
    label->wrap = false;
    widget->ProgressText = label->gameObject()->AddComponent<AnimatedCounter>();

    // The reward at the end of the bar, in a white disc.
    RectTransform* disc = MakeRect(widget->Progress->ProgressHolder->transform(), "Reward", {1, 0.5f}, {70, 0},
                                   {130, 130});
    auto* discImage = disc->gameObject()->AddComponent<UiImage>();
    discImage->sprite = UiSprites::Circle(160);
    discImage->color = Palette::Paper;
    RectTransform* sparkles = MakeRect(disc->transform(), "Sparkles", {0.5f, 0.5f}, {0, 0}, {0, 0});
    sparkles->Stretch();
    for (auto [x, y, size] : {std::tuple{-52.0f, 50.0f, 40.0f}, std::tuple{58.0f, 40.0f, 30.0f},
                              std::tuple{48.0f, -56.0f, 36.0f}}) {
        RectTransform* star = MakeRect(sparkles->transform(), "Star", {0.5f, 0.5f}, {x, y}, {size, size});
        auto* image = star->gameObject()->AddComponent<UiImage>();
        image->sprite = HudSprites::Star(64);
        image->color = Palette::Sun;
        image->raycastTarget = false;
        auto* breathe = star->gameObject()->AddComponent<Breathe>();
        breathe->MaxScale = Vec3(1.35f);
        // The period follows the star's size (0.9, 0.8 and 0.86 for 40, 30 and 36), so the three
        // drift out of step instead of pulsing as one.
        breathe->Duration = 0.5f + size / 100.0f;
    }
    // The stars are switched as a group through their parent, the object given as SparclesEffect,
    // and start hidden.
    sparkles->gameObject()->SetActive(false);
    widget->SparclesEffect = sparkles->gameObject();
    // The reward on a pale plate, edged, so that a white one (an outfit) shows on the white disc, faded
    // while it is still to come.
    widget->ItemImage = ScreenParts::ItemOnPlate(disc->transform(), 108, 90);
    // The controller gets its pictures through this function, so it needs no knowledge of how an
    // icon is drawn.
    widget->IconSprite = [](const ItemIcon& i) { return ItemIcons::Get(i.Sprite, 128); };

    widget->ProgressFillSound = GameSounds::MakePlayer(root->transform(), "progress_fill");
    widget->ProgressEndSound = GameSounds::MakePlayer(root->transform(), "progress_end");
    widget->ProgressEndHaptic = root->gameObject()->AddComponent<HapticPlay>();
    widget->ProgressEndHaptic->Haptic = HapticType::Success;
    return widget;
}
