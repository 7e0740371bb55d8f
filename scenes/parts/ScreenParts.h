#pragma once
// The small pieces the game's screens are made of, on the game's theme: a canvas of a screen's own, a
// translated label, a picture, a one-shot pop animation, a themed button with a translated label, the
// advert mark on a button, the quiet skip text with its delayed loader, a haptic and a dim backdrop.
#include <memory>
#include <string>

#include "platform/input/Haptics.h"
#include "platform/core/Math.h"

class Animator;
class AnimationClip;
class AnimatorController;
class Button;
class GameObject;
class HapticPlay;
class HorizontalLayoutGroup;
class SkipRVLoader;
class Transform;
class UiImage;
class UiText;
struct Sprite;

namespace ScreenParts {
// The lowest centre, above the canvas's bottom edge, of a control near the bottom of a screen: the advert
// banner along the bottom (about 180 tall at the 1080x1920 reference, from the screen's edge) covers
// what is lower, and a control under it could not be tapped.
constexpr float kAboveBanner = 200;

// The label (when there is one) shows the translation of `phrase` and follows the language.
void Localized(UiText* label, const std::string& phrase);
UiImage* Picture(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::shared_ptr<Sprite> sprite, Color color);
UiText* Label(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
              Color color, const std::string& phrase = "");
// A looping state that holds `track` at `value`.
std::shared_ptr<AnimationClip> Hold(const char* name, const char* track, float value);
// A one-shot pop: hidden (scale 0) until `trigger`, then it springs to full size and stays; the trigger
// again pops it once more.
std::shared_ptr<AnimatorController> PopController(const std::string& trigger);
Animator* PopAnimator(GameObject* target, const std::string& trigger);
// A themed button with a translated label, placed like MakeRect.
Button* PhraseButton(Transform* parent, const std::string& name, const std::string& phrase, Color color,
                     Vec2 anchor, Vec2 position, Vec2 size);
// The play mark of an advert on a button's face, left of its label.
void AdvertMark(Button* button);
// A text that is a button (a quiet way out: "No, thanks"); its object is the skip loader's.
Button* SkipText(Transform* parent, const std::string& phrase, Vec2 position, UiText** label);
SkipRVLoader* Loader(GameObject* owner, Button* skip, UiText* text, float delay);
HapticPlay* Haptic(GameObject* owner, HapticType type);
// A white pill with an icon and a number; `holder` (may be none) receives the pill's object.
UiText* Pill(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
             std::shared_ptr<Sprite> icon, Color iconColor, GameObject** holder);
// A centred row of fixed-size children, `spacing` apart, in reading order (from the right in a
// right-to-left language).
HorizontalLayoutGroup* ReadingRow(GameObject* object, float spacing);
// A dim full-screen backdrop.
void Backdrop(Transform* root, float dim);
}  // namespace ScreenParts
