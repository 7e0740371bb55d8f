/*
 * Free functions that put together small pieces of a screen from UiTheme's MakeRect, MakeLabel and
 * MakeButton and give the caller the component to go on wiring. Translated texts are made empty
 * and filled by the TextLocalizer that Localized adds. Icons and marks give up raycastTarget, so
 * that a tap on them reaches the control they decorate. The one thing kept between calls is
 * PopController's cache of controllers.
 */
#include "scenes/parts/ScreenParts.h"

#include <algorithm>
#include <map>

#include "art/sounds/GameSounds.h"
#include "scenes/parts/RightToLeftRow.h"
#include "device/HapticPlay.h"
#include "inventory/screens/SkipRVLoader.h"
#include "localization/localizers/TextLocalizer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/CanvasScaleController.h"
#include "ui/HintSprites.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

namespace ScreenParts {
void Localized(UiText* label, const std::string& phrase) {
    // Skipping a null label lets callers pass the result of GetComponentInChildren straight in.
    if (label) label->gameObject()->AddComponent<Quillwerk::Localization::Localizers::TextLocalizer>()->_phrase = phrase;
}

UiImage* Picture(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               std::shared_ptr<Sprite> sprite, Color color) {
    RectTransform* r = MakeRect(parent, name, anchor, position, size);
    auto* image = r->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

UiText* Label(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
              Color color, const std::string& phrase) {
    RectTransform* r = MakeRect(parent, name, anchor, position, size);
    UiText* text = MakeLabel(r->transform(), "", fontSize, color, TextAnchor::MiddleCenter, true);
    // Without a phrase no localizer is added, and the text stays empty until the caller sets it.
    if (!phrase.empty()) Localized(text, phrase);
    return text;
}

std::shared_ptr<AnimationClip> Hold(const char* name, const char* track, float value) {
    auto clip = std::make_shared<AnimationClip>(name, 0.1f, true);
    // Two equal keys at the ends of the looping clip keep the value constant for as long as the
    // state lasts.
    clip->AddTrack(track, {{0, value}, {0.1f, value}});
    return clip;
}

std::shared_ptr<AnimatorController> PopController(const std::string& trigger) {
    static std::map<std::string, std::shared_ptr<AnimatorController>> controllers;
    // A reference into the map: the first call for a trigger finds a null entry, and assigning `c`
    // below fills the cache. Animators with the same trigger share one controller, so a state or
    // transition added to it later would reach all of them.
    auto& c = controllers[trigger];
    if (c) return c;
    c = std::make_shared<AnimatorController>();
    c->AddTrigger(trigger);
    auto pop = std::make_shared<AnimationClip>("Pop", 0.42f);
    // The scale overshoots to 1.3 at 0.22 s and settles at 1 at 0.42 s, the value On then holds,
    // so the change of state shows no jump.
    pop->AddTrack("pop", {{0, 0}, {0.22f, 1.3f}, {0.42f, 1}});
    c->AddState("Off", Hold("Off", "pop", 0));
    c->AddState("Pop", pop);
    c->AddState("On", Hold("On", "pop", 1));
    c->AddTransition("Off", "Pop").When(trigger);
    c->AddTransition("On", "Pop").When(trigger);
    // Pop has no transition on the trigger; it leaves for On only after playing its whole length.
    c->AddTransition("Pop", "On").AfterExitTime(1.0f);
    return c;
}

Animator* PopAnimator(GameObject* target, const std::string& trigger) {
    auto* animator = target->AddComponent<Animator>();
    animator->controller = PopController(trigger);
    Transform* t = target->transform();
    // The floor keeps the scale just above zero, since a scale of exactly 0 makes the transform
    // impossible to invert. The captured transform belongs to the animator's own object.
    animator->Bind("pop", [t](float f) { t->localScale = Vec3(std::max(f, 0.0001f)); });
    return animator;
}

Button* PhraseButton(Transform* parent, const std::string& name, const std::string& phrase, Color color,
                     Vec2 anchor, Vec2 position, Vec2 size) {
    Button* button = MakeButton(parent, name, "", color, size);
    RectTransform::Of(button->gameObject())->Place(anchor, position, size);
    Localized(button->gameObject()->GetComponentInChildren<UiText>(), phrase);
    GameSounds::Theme(button);
    return button;
}

void AdvertMark(Button* button) {
    // The mark hangs from the button's face, not its root, so it follows whatever the button does
    // to that graphic.
    Transform* face = button->targetGraphic->transform();
    RectTransform* disc = MakeRect(face, "Advert", {0, 0.5f}, {34, 0}, {84, 84});
    // With the pivot on the left edge the disc spans 34 to 118 from the face's left side.
    disc->pivot = {0, 0.5f};
    auto* circle = disc->gameObject()->AddComponent<UiImage>();
    circle->sprite = UiSprites::Circle(96);
    circle->color = Color(1, 1, 1, 0.9f);
    circle->raycastTarget = false;
    Picture(disc->transform(), "Play", {0.5f, 0.5f}, {5, 0}, {44, 44}, HintSprites::Arrow(64, 'r'), Palette::Ink);
}

Button* SkipText(Transform* parent, const std::string& phrase, Vec2 position, UiText** label) {
    // A quiet dark pill, a thumb high: white text on it reads over any scene behind.
    RectTransform* r = MakeRect(parent, "Skip", {0.5f, 0}, position, {460, 144});
    auto* pill = r->gameObject()->AddComponent<UiImage>();
    // A radius of 72 is half the height of 144, which makes the ends full half circles.
    pill->sprite = UiSprites::RoundedRect(72);
    pill->type = UiImage::Type::Sliced;
    pill->color = Palette::Ink;
    RectTransform* textRect = MakeRect(r->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->Stretch();
    // The insets leave 460 - 72 = 388 for the text, clear of the round ends; a longer translation
    // shrinks from 44 towards 22 on its one line.
    textRect->SetOffsetMin({36, 0});
    textRect->SetOffsetMax({-36, 0});
    UiText* text = MakeLabel(textRect->transform(), "", 44, Color::White(), TextAnchor::MiddleCenter, true);
    text->wrap = false;
    text->autoSize = true;
    text->fontSizeMin = 22;
    Localized(text, phrase);
    auto* button = r->gameObject()->AddComponent<Button>();
    // The button sits on the pill's own object, so the tap area is the whole pill and not just the
    // words.
    button->targetGraphic = pill;
    GameSounds::Theme(button);
    if (label) *label = text;
    return button;
}

SkipRVLoader* Loader(GameObject* owner, Button* skip, UiText* text, float delay) {
    auto* loader = owner->AddComponent<SkipRVLoader>();
    // The loader lives on `owner` and only refers to the skip button's object, so switching that
    // object off does not stop the loader.
    loader->SkipTextGO = skip->gameObject();
    loader->SkipText = text;
    loader->DelayBeforeShowingSkipRV = delay;
    return loader;
}

HapticPlay* Haptic(GameObject* owner, HapticType type) {
    auto* haptic = owner->AddComponent<HapticPlay>();
    haptic->Haptic = type;
    return haptic;
}

void Backdrop(Transform* root, float dim) {
    RectTransform* back = MakeRect(root, "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
    back->Stretch();
    // Only the strength of the dim is a parameter; PopupCard and AlbumScreen repeat the same tint
    // by hand, so a change here has to be made there too if they are to match.
    back->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, dim);
}

UiText* Pill(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
             std::shared_ptr<Sprite> icon, Color iconColor, GameObject** holder) {
    RectTransform* root = MakeRect(parent, name, anchor, position, size);
    MakePanel(root->transform(), "Panel", Palette::Paper, static_cast<int>(size.y * 0.5f));
    // Everything scales with the pill's height. At 80 the corner radius is 40, the icon is 58 and
    // spans 14 to 72, the text starts at 78, and its font runs from 44 down to 24.
    const float iconSize = size.y - 22;
    RectTransform* iconRect = MakeRect(root->transform(), "Icon", {0, 0.5f}, {14, 0}, {iconSize, iconSize});
    iconRect->pivot = {0, 0.5f};
    auto* image = iconRect->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(icon);
    image->color = iconColor;
    image->raycastTarget = false;
    RectTransform* textRect = MakeRect(root->transform(), "Amount", {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->Stretch();
    textRect->SetOffsetMin({iconSize + 20, 0});
    textRect->SetOffsetMax({-24, 0});
    UiText* text = MakeLabel(textRect->transform(), "0", size.y * 0.55f, Palette::Ink, TextAnchor::MiddleCenter, true);
    text->wrap = false;  // an amount stays on its pill's one line, shrinking to fit
    text->autoSize = true;
    text->fontSizeMin = size.y * 0.3f;
    if (holder) *holder = root->gameObject();
    return text;
}

HorizontalLayoutGroup* ReadingRow(GameObject* object, float spacing) {
    auto* row = object->AddComponent<HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the children stay together at the centre, `spacing` apart, instead
    // of being spread over the row's width.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Added after the layout group, because RightToLeftRow looks for one on its own object when it
    // wakes.
    object->AddComponent<RightToLeftRow>();
    return row;
}

}  // namespace ScreenParts
