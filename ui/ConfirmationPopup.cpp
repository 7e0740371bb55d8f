/*
 * Builds, fills and runs a modal question with up to two buttons. Create assembles the object tree
 * and connects the buttons and the back button to the handlers. A Builder collects the text and
 * actions of one request, and its Show passes them to the single instance, which copies them,
 * enables the canvas and plays the entrance. A button press runs the stored action and then hides
 * the popup, while the back button hides it only if the request was cancelable. The Shown flag
 * ties these together: requests are taken only while it is false.
 */
#include "ui/ConfirmationPopup.h"

#include <tuple>

#include "device/AdsSdk.h"
#include "localization/localizers/BidirHorizontalLayoutGroupLocalizer.h"
#include "localization/ui/BidirHorizontalLayoutGroup.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/CanvasScaleController.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetMessage(std::string message) {
    Message = std::move(message);
    return *this;
}

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetCancelable(bool isCancelable) {
    IsCancelable = isCancelable;
    return *this;
}

// Calling this is what makes the button appear, since the optional text then holds a value. An
// empty action is allowed and leaves a button that just closes the popup.
ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetPositiveButton(std::string text, Action action) {
    PositiveButtonText = std::move(text);
    PositiveButtonAction = std::move(action);
    return *this;
}

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetNegativeButton(std::string text, Action action) {
    NegativeButtonText = std::move(text);
    NegativeButtonAction = std::move(action);
    return *this;
}

// The popup copies what it needs from the builder during this call, so a temporary builder is
// fine.
void ConfirmationPopup::Builder::Show() {
    if (ConfirmationPopup* popup = ConfirmationPopup::Instance()) popup->Show(*this);
}

namespace {
// The search passes true to include inactive children, because a button hidden by an earlier
// request still needs its label.
UiText* LabelOf(Button* button) {
    return button ? button->GetComponentInChildren<UiText>(true) : nullptr;
}
}  // namespace

// Shown starts out true, so the Hide here is also what opens the popup for its first request;
// until then Show would return early.
void ConfirmationPopup::Awake() {
    SingletonBehaviour::Awake();
    if (!PositiveButtonText) PositiveButtonText = LabelOf(PositiveButton);
    if (!NegativeButtonText) NegativeButtonText = LabelOf(NegativeButton);
    Hide();
}

ConfirmationPopup* ConfirmationPopup::Create(Transform* parent) {
    using namespace UiTheme;
    GameObject* root = GameObject::Create("ConfirmationPopup", parent);
    ::Canvas* canvas = OwnCanvas::Add(root, CanvasOrder::Popup);
    auto* fader = root->AddComponent<CanvasGroup>();

    // The dimmed game behind: it also catches every press outside the card.
    RectTransform* backdrop = MakeRect(root->transform(), "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, 0.62f);

    RectTransform* card = MakeRect(root->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {900, 720});
    MakePanel(card->transform(), "Panel", Palette::Paper, 56);
    // A round badge with a question mark sitting on the card's upper edge, in a white ring.
    for (auto [name, size, color] :
         {std::tuple{"BadgeRing", 216.0f, Palette::Paper}, std::tuple{"Badge", 180.0f, Palette::Sun}}) {
        // The ring is made first and so lies under the badge; the sizes leave a white rim of (216
        // - 180) / 2 = 18 units.
        RectTransform* r = MakeRect(card->transform(), name, {0.5f, 1}, {0, 0}, {size, size});
        auto* image = r->gameObject()->AddComponent<UiImage>();
        image->sprite = UiSprites::Circle(224);
        image->color = color;
        image->raycastTarget = false;
    }
    // The last child at this point is the badge from the loop's second pass. Adding anything to
    // the card in between would put the question mark in the wrong place.
    Transform* badge = card->transform()->children().back();
    RectTransform* mark = MakeRect(badge, "Mark", {0.5f, 0.5f}, {0, 0}, {0, 0});
    mark->Stretch();
    UiText* markText = MakeLabel(mark->transform(), "?", 110, Palette::Ink, TextAnchor::MiddleCenter, true);
    markText->wrap = false;

    RectTransform* messageRect = MakeRect(card->transform(), "Message", {0.5f, 0.5f}, {0, 0}, {0, 0});
    messageRect->Stretch();
    // The insets leave a message area of 900 - 2 * 64 = 772 by 720 - 236 - 128 = 356 units, clear
    // of the badge above and the buttons below.
    messageRect->SetOffsetMin({64, 236});
    messageRect->SetOffsetMax({-64, -128});
    UiText* message =
        MakeLabel(messageRect->transform(), "", 52, Palette::Ink, TextAnchor::MiddleCenter, true);
    message->autoSize = true;
    message->fontSizeMin = 30;
    message->lineSpacing = 1.1f;

    // The row starts 64 above the card's lower edge and ends at 204, under the message area's
    // bottom at 236. Two buttons of 360 with the gap of 40 take 760 of its 800.
    RectTransform* row = MakeRect(card->transform(), "Buttons", {0.5f, 0}, {0, 64}, {800, 140});
    row->pivot = {0.5f, 0};
    // Yes stays on the reading side that comes first: the row runs from the right in right-to-left locales.
    auto* layout = row->gameObject()->AddComponent<Quillwerk::UI::BidirHorizontalLayoutGroup>();
    layout->spacing = 40;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    row->gameObject()
        ->AddComponent<Quillwerk::Localization::Localizers::BidirHorizontalLayoutGroupLocalizer>();
    Button* yes = MakeButton(row->transform(), "Positive", "", Palette::Teal, {360, 150});
    Button* no = MakeButton(row->transform(), "Negative", "", Palette::Coral, {360, 150});
    // Translated labels vary in length, so they may shrink to size 26 within the 360 - 2 * 24 =
    // 312 units left between the side insets.
    for (Button* b : {yes, no}) {
        UiText* label = b->GetComponentInChildren<UiText>(true);
        label->autoSize = true;
        label->fontSizeMin = 26;
        RectTransform::Of(label->gameObject())->SetOffsetMin({24, 0});
        RectTransform::Of(label->gameObject())->SetOffsetMax({-24, 0});
    }

    auto* back = root->AddComponent<::AndroidBackButtonHandler>();
    back->Priority = 1000;

    // The popup component goes last so that its creation finds everything wired.
    auto* popup = root->AddComponent<ConfirmationPopup>();
    popup->Canvas = canvas;
    popup->AndroidBackButtonHandler = back;
    popup->MessageText = message;
    popup->PositiveButton = yes;
    popup->NegativeButton = no;
    popup->Card = card;
    popup->Fader = fader;
    // The callbacks hold a plain pointer to the popup; the buttons and the back handler belong to
    // the same object tree as the popup itself.
    yes->onClick.AddListener([popup] { popup->HandlePositiveAction(); });
    no->onClick.AddListener([popup] { popup->HandleNegativeAction(); });
    back->BackButtonAction.AddListener([popup] { popup->TryHide(); });
    return popup;
}

// Restarts the card's pop from 0.82 of its size, first killing a scale tween left from an earlier
// showing so that two don't fight over localScale. Card and Fader are each optional.
void ConfirmationPopup::PlayAppear() {
    if (Card) {
        Transform* card = Card->transform();
        Tweens::Kill(card);
        card->localScale = Vec3(0.82f);
        DOScale(card, 1.0f, AppearDuration).SetEase(Ease::OutBack).SetUpdate(true);
    }
    if (Fader) {
        // The tween's callbacks check their own reference, so a group destroyed midway is not
        // touched. At the default duration the fade takes 0.22 * 0.8 = 0.176 seconds and ends
        // before the pop does.
        Ref<CanvasGroup> fader = Fader;
        fader->alpha = 0;
        Tweens::To([fader] { return fader ? fader->alpha : 1.0f; },
                   [fader](float a) {
                       if (fader) fader->alpha = a;
                   },
                   1.0f, AppearDuration * 0.8f)
            .BindTo(fader.Get())
            .SetEase(Ease::Linear)
            .SetUpdate(true);
    }
}

namespace {
// A button shows exactly when the builder has a text for it (an empty text still shows it).
void ShowButton(Button* button, UiText* label, const std::optional<std::string>& text) {
    if (text && label) label->text = *text;
    if (button) button->gameObject()->SetActive(text.has_value());
}
}  // namespace

// Fills in the texts, actions and buttons before enabling the canvas, so the previous request's
// content doesn't show. A dropped request leaves the Start breadcrumb without an End.
void ConfirmationPopup::Show(const Builder& builder) {
    AdsSdk::Instance().AddBreadcrumb("ZQ::ConfirmationPopup::Show::Start");
    if (Shown) return;
    if (MessageText) MessageText->text = builder.Message;
    IsCancelable = builder.IsCancelable;
    PositiveAction = builder.PositiveButtonAction;
    NegativeAction = builder.NegativeButtonAction;
    ShowButton(PositiveButton, PositiveButtonText, builder.PositiveButtonText);
    ShowButton(NegativeButton, NegativeButtonText, builder.NegativeButtonText);
    if (Canvas) Canvas->SetEnabled(true);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
    Shown = true;
    PlayAppear();
    AdsSdk::Instance().AddBreadcrumb("ZQ::ConfirmationPopup::Show::End");
}

// Closes at once, with no animation. The stored actions stay until the next Show overwrites them.
void ConfirmationPopup::Hide() {
    if (Canvas) Canvas->SetEnabled(false);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    Shown = false;
}

// The back button's way out: a popup that isn't cancelable stays open until one of its buttons is
// pressed.
void ConfirmationPopup::TryHide() {
    if (IsCancelable) Hide();
}

void ConfirmationPopup::HandlePositiveAction() {
    // Runs a local copy, so the callable stays alive even if the member is reassigned during the
    // call. Hide comes afterwards, so Shown is still true while the action runs and a Show made
    // directly from it is dropped.
    Action action = PositiveAction;
    if (action) action();
    Hide();
}

void ConfirmationPopup::HandleNegativeAction() {
    Action action = NegativeAction;
    if (action) action();
    Hide();
}
