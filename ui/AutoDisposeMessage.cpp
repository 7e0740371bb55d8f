/*
 * Builds and drives a short message pill that shows itself and fades away without input. Create
 * assembles the canvas, pill, text and animator, and binds the animator's three tracks to the
 * group's alpha and the pill's height and scale. Showing a message only swaps the text and fires a
 * trigger; from there the clips do all the movement and hiding. The controller that holds those
 * clips is built once and shared by every toast.
 */
#include "ui/AutoDisposeMessage.h"

#include "device/Phrases.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/CanvasScaleController.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

namespace {
// Hidden until triggered; the trigger (again at any time) restarts the show clip, which slides the pill
// up from below while fading in, holds it, and lets it drift up a little as it fades out.
std::shared_ptr<AnimatorController> ToastController() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(AutoDisposeMessage::ShowTrigger);
        auto hidden = std::make_shared<AnimationClip>("Hidden", 1.0f, true);
        hidden->AddTrack("alpha", {{0, 0}});
        hidden->AddTrack("offset", {{0, -90}});
        const float t = AutoDisposeMessage::DisplaySeconds;
        auto show = std::make_shared<AnimationClip>("Show", t);
        // The keys stay in time order only while DisplaySeconds is above 0.87: the entrance
        // settles at 0.42 and the exit starts 0.45 before the end.
        show->AddTrack("alpha", {{0, 0}, {0.22f, 1}, {t - 0.45f, 1}, {t, 0}});
        // Offsets are relative to the pill's resting height of 640: it starts at 550, overshoots
        // to 648, settles at 640 and leaves at 676.
        show->AddTrack("offset", {{0, -90}, {0.3f, 8}, {0.42f, 0}, {t - 0.45f, 0}, {t, 36}});
        show->AddTrack("scale", {{0, 0.9f}, {0.3f, 1.04f}, {0.42f, 1}});
        c->AddState("Hidden", hidden);
        c->AddState("Show", show);
        c->AddTransition(AnimatorController::AnyState, "Show")
            .When(AutoDisposeMessage::ShowTrigger)
            .canTransitionToSelf = true;
        // Needs no trigger, so a finished message returns to Hidden by itself.
        c->AddTransition("Show", "Hidden").AfterExitTime(1.0f);
        return c;
    }();
    return controller;
}
}  // namespace

AutoDisposeMessage* AutoDisposeMessage::Create(Transform* parent) {
    using namespace UiTheme;
    GameObject* root = GameObject::Create("AutoDisposeMessage", parent);
    OwnCanvas::Add(root, CanvasOrder::Toast);
    auto* group = root->AddComponent<CanvasGroup>();
    // The toast lies over other screens, so it must let touches through to them.
    group->blocksRaycasts = false;
    group->interactable = false;
    group->alpha = 0;

    const float baseY = 640;
    RectTransform* pill = MakeRect(root->transform(), "Pill", {0.5f, 0}, {0, baseY}, {940, 150});
    MakePanel(pill->transform(), "Panel", Palette::Ink, 75);
    RectTransform* textRect = MakeRect(pill->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->Stretch();
    textRect->SetOffsetMin({56, 16});
    textRect->SetOffsetMax({-56, -16});
    UiText* text = MakeLabel(textRect->transform(), "", 46, Color::White(), TextAnchor::MiddleCenter, true);
    text->autoSize = true;
    text->fontSizeMin = 24;

    auto* animator = root->AddComponent<::Animator>();
    animator->controller = ToastController();
    // Keeps the toast moving while game time is slowed or paused.
    animator->unscaledTime = true;
    // The bindings live on in the animator after this function returns, so they hold Refs and test
    // them before each write.
    Ref<CanvasGroup> groupRef(group);
    Ref<RectTransform> pillRef(pill);
    animator->Bind("alpha", [groupRef](float a) {
        if (groupRef) groupRef->alpha = a;
    });
    animator->Bind("offset", [pillRef, baseY](float y) {
        if (pillRef) pillRef->anchoredPosition.y = baseY + y;
    });
    animator->Bind("scale", [pillRef](float s) {
        if (pillRef) pillRef->transform()->localScale = Vec3(s, s, 1);
    });

    auto* toast = root->AddComponent<AutoDisposeMessage>();
    toast->Animator = animator;
    toast->MessageText = text;
    return toast;
}

void AutoDisposeMessage::ShowPhrase(const std::string& phraseKey) {
    // Without an instance the phrase is dropped, not kept for later.
    if (AutoDisposeMessage* toast = Instance()) toast->Show(Phrases::Get(phraseKey));
}

void AutoDisposeMessage::Show(const std::string& msg) {
    // There is no queue: a new message replaces the text on screen at once, then the trigger
    // restarts its display time.
    if (MessageText) MessageText->text = msg;
    if (Animator) Animator->SetTrigger(ShowTrigger);
}
