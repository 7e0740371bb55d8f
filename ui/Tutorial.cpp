/*
 * Builds four looping hand hints in code and decides when each becomes visible and where it
 * stands. Create makes the canvas layer, the shared hint root and one animator per gesture, then
 * hides them all. ShowTutorial either activates a hint at once or starts a delayed routine,
 * depending on a flag in Prefs, while Hide undoes both paths. Each hint pairs a clip of named
 * tracks with bindings that write the sampled values into its pictures. LateUpdate moves the
 * shared root, so the hints follow the target together.
 */
#include "ui/Tutorial.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Prefs.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiTweens.h"
#include "ui/CanvasScaleController.h"
#include "ui/HintSprites.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

void Tutorial::Awake() {
    for (Animator* a : {FoldAnimator, RubberBandsAnimator, SwipeDownAnimator, SwipeUpAnimator})
        if (a) a->gameObject()->SetActive(false);
}

// Asking has a side effect: the first call for a name writes the mark, so a second call returns
// true even if no hint was displayed. The key is the object's name, so phases whose objects share
// a name share one mark, and renaming an object makes its hint count as new.
bool Tutorial::HasTutorialBeenShown(const Behaviour* levelPhase) {
    const std::string& key = levelPhase->gameObject()->name();
    if (Prefs::GetInt(key, 0) != 0) return true;
    Prefs::SetInt(key, 1);
    return false;
}

void Tutorial::ShowStep(Animator* animator) {
    if (!animator->isInitialized()) animator->Rebind();
    animator->gameObject()->SetActive(true);
}

void Tutorial::ShowTutorial(const Behaviour* levelPhase, Animator* tutorialAnimator) {
    // Has to come before the question below, which would otherwise mark the phase as shown without
    // any hint to show.
    if (!tutorialAnimator) return;
    if (HasTutorialBeenShown(levelPhase))
        StartRoutine(ShowDelayed(tutorialAnimator));
    else
        ShowStep(tutorialAnimator);
}

// The wait comes first, so a Hide during it stops the routine before anything is visible. After
// that the fade runs as a tween of its own, which Hide has to kill separately.
Routine Tutorial::ShowDelayed(Animator* animator) {
    co_await WaitSeconds(TutorialDelay);
    // Made transparent before the hint is activated, so that it doesn't appear at full opacity
    // ahead of the fade.
    if (TutorialCanvasGroup) TutorialCanvasGroup->alpha = 0;
    ShowStep(animator);
    if (TutorialCanvasGroup) DOFade(TutorialCanvasGroup, 1.0f, TutorialFadeTime);
}

void Tutorial::Hide(Animator* animator) {
    // Also cancels a delayed hint of another kind still waiting to show.
    StopAllRoutines();
    if (animator) animator->gameObject()->SetActive(false);
    if (TutorialCanvasGroup) {
        // A fade still running would go on writing alpha after the reset. Full opacity is restored
        // because the immediate path in ShowTutorial doesn't touch the group.
        Tweens::Kill(TutorialCanvasGroup);
        TutorialCanvasGroup->alpha = 1;
    }
}

void Tutorial::LateUpdate() {
    if (!Target || !HintsRoot) return;
    Camera* camera = Camera::main();
    RectTransform* parent = HintsRoot->ParentRectTransform();
    if (!camera || !parent) return;
    Vec3 p = camera->WorldToScreenPoint(Target->position());
    // The hints keep their last position in that case, since the projected point would be
    // meaningless.
    if (p.z <= 0) return;  // behind the camera
    // Anchored at the parent's centre: the offset from there in the parent's units.
    Rect area = parent->ScreenRect();
    Vec2 scale = parent->ScreenScale();
    Vec2 centre = area.center();
    // Screen pixels become parent units. With the centre at x 540, a scale of 2 and the target at
    // x 700, the offset is (700 - 540) / 2 = 80.
    HintsRoot->anchoredPosition = {(p.x - centre.x) / scale.x, (p.y - centre.y) / scale.y};
}

// The hints' looks and animations. Sizes are canvas units of the 1080 x 1920 reference screen.
namespace {
using Key = AnimationClip::Key;
constexpr float kHand = 300;

// Makes a centred image that ignores raycasts, so the hint pictures don't catch the player's
// touches. A pivot other than the centre decides which point of the picture sits at its anchored
// position.
UiImage* Picture(Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vec2 size,
                 Color color = Color::White(), Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* r = UiTheme::MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    r->pivot = pivot;
    auto* image = r->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A hint object under the layer with a hand whose fingertip is the object's centre, and an animator
// playing `clip` in a loop. The clip's tracks "x", "y" (fingertip offset), "press" (hand scale) and
// "alpha" move the hand; `bind` connects further tracks.
struct Hint {
    GameObject* object;
    // Null until AddHand has run.
    UiImage* hand;
    Animator* animator;
};

// The clip is shared with the controller, not handed over, so a caller may keep adding tracks to
// it afterwards, as SwipeHint does.
Hint MakeHint(Transform* layer, const std::string& name, const std::shared_ptr<AnimationClip>& clip) {
    RectTransform* root = UiTheme::MakeRect(layer, name, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Hint hint{root->gameObject(), nullptr, nullptr};
    // Decorations are added before the hand by the caller's bindings, so add the hand last (on top).
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Loop", clip);
    hint.animator = root->gameObject()->AddComponent<Animator>();
    hint.animator->controller = controller;
    return hint;
}

void AddHand(Hint& hint) {
    // With the pivot on the fingertip, the "x" and "y" tracks place the tip itself, and the
    // "press" scale shrinks the hand around the tip without shifting it.
    hint.hand = Picture(hint.object->transform(), "Hand", HintSprites::Hand(256), {kHand, kHand}, Color::White(),
                        HintSprites::HandTip);
    RectTransform* hand = RectTransform::Of(hint.hand->gameObject());
    UiImage* image = hint.hand;
    hint.animator->Bind("x", [hand](float v) { hand->anchoredPosition.x = v; });
    hint.animator->Bind("y", [hand](float v) { hand->anchoredPosition.y = v; });
    hint.animator->Bind("press", [hand](float v) { hand->transform()->localScale = Vec3(v, v, 1); });
    hint.animator->Bind("alpha", [image](float v) { image->color.a = v; });
}

// The track runs on its own scale and peak sets the opacity reached at a track value of 1.
void BindAlpha(Animator* animator, const std::string& track, UiImage* image, float peak = 1.0f) {
    animator->Bind(track, [image, peak](float v) { image->color.a = v * peak; });
}

// Back and forth across the shirt along a light track with arrow heads at both ends.
Hint FoldHint(Transform* layer) {
    // Half the width of the stroke: the fingertip travels from -230 to 230 and back.
    const float w = 230;
    auto clip = std::make_shared<AnimationClip>("Fold", 2.0f, true);
    // Rests until 0.25 s, reaches the right end at 0.95 s, pauses for 0.1 s and is back at 1.75 s.
    // First and last keys match, so the loop has no jump.
    clip->AddTrack("x", {{0, -w}, {0.25f, -w}, {0.95f, w}, {1.05f, w}, {1.75f, -w}, {2.0f, -w}});
    // Bows the path around the line at -30: up to 10 on the way right and down to -70 on the way
    // back, 40 units to either side.
    clip->AddTrack("y", {{0, -30}, {0.25f, -30}, {0.6f, 10}, {0.95f, -30}, {1.05f, -30}, {1.4f, -70}, {1.75f, -30}, {2.0f, -30}});
    clip->AddTrack("press", {{0, 1.1f}, {0.2f, 0.92f}, {1.8f, 0.92f}, {2.0f, 1.1f}});
    clip->AddTrack("alpha", {{0, 0}, {0.18f, 1}, {1.82f, 1}, {2.0f, 0}});
    clip->AddTrack("track", {{0, 0}, {0.25f, 1}, {1.75f, 1}, {2.0f, 0}});
    Hint hint = MakeHint(layer, "FoldHint", clip);
    Transform* t = hint.object->transform();
    // 2 * 230 + 120 = 580 wide, so the bar reaches 60 units past the fingertip at each end. The
    // arrows, at 250 from the centre, lie within that margin.
    UiImage* track = Picture(t, "Track", UiSprites::RoundedRect(40), {2 * w + 120, 80}, {1, 1, 1, 0.5f});
    track->type = UiImage::Type::Sliced;
    RectTransform::Of(track->gameObject())->anchoredPosition = {0, -30};
    UiImage* left = Picture(t, "Left", HintSprites::Arrow(64, 'l'), {64, 64}, {1, 1, 1, 0.95f});
    UiImage* right = Picture(t, "Right", HintSprites::Arrow(64, 'r'), {64, 64}, {1, 1, 1, 0.95f});
    RectTransform::Of(left->gameObject())->anchoredPosition = {-w - 20, -30};
    RectTransform::Of(right->gameObject())->anchoredPosition = {w + 20, -30};
    hint.animator->Bind("track", [track, left, right](float v) {
        track->color.a = v * 0.5f;
        left->color.a = right->color.a = v * 0.95f;
    });
    AddHand(hint);
    return hint;
}

// A tap on the shirt with a ring spreading out from the fingertip.
Hint RubberBandsHint(Transform* layer) {
    auto clip = std::make_shared<AnimationClip>("Tap", 1.1f, true);
    clip->AddTrack("x", {{0, 0}});
    // The finger starts 70 above the spot, touches it from 0.3 s to 0.45 s and lifts again by 0.85
    // s.
    clip->AddTrack("y", {{0, 70}, {0.3f, 0}, {0.45f, 0}, {0.85f, 70}, {1.1f, 70}});
    clip->AddTrack("press", {{0, 1.05f}, {0.3f, 0.88f}, {0.45f, 0.88f}, {0.85f, 1.05f}});
    clip->AddTrack("alpha", {{0, 1}});
    // Starts to grow at 0.3 s, the moment of the touch. The 220 unit picture goes from 44 to 330
    // units across.
    clip->AddTrack("ring", {{0, 0.2f}, {0.3f, 0.2f}, {0.85f, 1.5f}, {1.1f, 1.5f}}, AnimationClip::Interpolation::Linear);
    // Reaches 0 just as the ring is largest and stays there until the clip ends, so the jump back
    // to the small scale isn't seen.
    clip->AddTrack("ringAlpha", {{0, 0}, {0.3f, 0.9f}, {0.85f, 0}, {1.1f, 0}});
    Hint hint = MakeHint(layer, "RubberBandsHint", clip);
    Transform* t = hint.object->transform();
    UiImage* ring = Picture(t, "Ring", UiSprites::FromDistance("hintring", 128, [](float x, float y) {
                                const float c = 64, d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
                                // Negative between 47 and 61 from the centre and positive
                                // elsewhere, which describes a band 14 wide that fits inside the
                                // 128 square.
                                return std::abs(d - 54) - 7;
                            }),
                            {220, 220});
    Transform* ringT = ring->transform();
    hint.animator->Bind("ring", [ringT](float v) { ringT->localScale = Vec3(v, v, 1); });
    BindAlpha(hint.animator, "ringAlpha", ring);
    AddHand(hint);
    return hint;
}

// A swipe down (or up) with three arrow heads lighting up one after another along the way.
Hint SwipeHint(Transform* layer, const std::string& name, bool down) {
    // The sign mirrors the whole vertical motion: down goes from 240 to -240, up from -240 to 240.
    const float h = 240, s = down ? 1.0f : -1.0f;
    auto clip = std::make_shared<AnimationClip>(name, 1.6f, true);
    clip->AddTrack("x", {{0, 0}});
    clip->AddTrack("y", {{0, s * h}, {0.2f, s * h}, {1.2f, -s * h}, {1.6f, -s * h}});
    clip->AddTrack("press", {{0, 1.1f}, {0.2f, 0.92f}, {1.2f, 0.92f}, {1.45f, 1.1f}});
    // The hand is gone from 1.5 s on, which hides its return to the start when the clip loops.
    clip->AddTrack("alpha", {{0, 0}, {0.18f, 1}, {1.25f, 1}, {1.5f, 0}, {1.6f, 0}});
    Hint hint = MakeHint(layer, name, clip);
    for (int i = 0; i < 3; ++i) {
        std::string track = "arrow" + std::to_string(i);
        // The arrows begin to brighten at 0.3, 0.55 and 0.8 s. The last one is dim again at 1.4 s,
        // so its keys stay in time order before the final key at 1.6 s.
        const float at = 0.3f + 0.25f * i;
        clip->AddTrack(track, {{0, 0.15f}, {at, 0.15f}, {at + 0.2f, 1}, {at + 0.6f, 0.15f}, {1.6f, 0.15f}});
        UiImage* arrow = Picture(hint.object->transform(), "Arrow", HintSprites::Arrow(96, down ? 'd' : 'u'),
                                 {110, 110});
        // Arrow 0 is where the swipe begins: for a swipe down the heights are 110, 0 and -110, for
        // a swipe up the reverse. The column stands 170 to the left, beside the hand's path.
        RectTransform::Of(arrow->gameObject())->anchoredPosition = {-170, s * (110 - 110.0f * i)};
        BindAlpha(hint.animator, track, arrow);
    }
    AddHand(hint);
    return hint;
}
}  // namespace

Tutorial* Tutorial::Create(Transform* parent) {
    GameObject* root = GameObject::Create("Tutorial", parent);
    OwnCanvas::Add(root, CanvasOrder::Tutorial);
    auto* group = root->AddComponent<CanvasGroup>();
    // The layer lies above the level screen, so it must let touches through to the gesture it is
    // demonstrating.
    group->blocksRaycasts = false;
    group->interactable = false;
    RectTransform* hints = UiTheme::MakeRect(root->transform(), "Hints", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* tutorial = root->AddComponent<Tutorial>();
    tutorial->TutorialCanvasGroup = group;
    tutorial->HintsRoot = hints;
    tutorial->FoldAnimator = FoldHint(hints->transform()).animator;
    tutorial->RubberBandsAnimator = RubberBandsHint(hints->transform()).animator;
    tutorial->SwipeDownAnimator = SwipeHint(hints->transform(), "SwipeDownHint", true).animator;
    tutorial->SwipeUpAnimator = SwipeHint(hints->transform(), "SwipeUpHint", false).animator;
    tutorial->Awake();  // all four hidden (outside a construction scope Awake ran before the wiring)
    return tutorial;
}
