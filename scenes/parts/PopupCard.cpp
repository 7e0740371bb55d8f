/*
 * Assembles the popup in two steps that share a Frame of plain pointers. Build makes the root with
 * its canvas, the dim backdrop, the card and the title; AddClose then hangs the button on the
 * frame's Card and the back-button handler on its Root. Nothing here hides or destroys the popup:
 * that is left to the `close` callback, which both ways out run.
 */
#include "scenes/parts/PopupCard.h"

#include "art/sounds/GameSounds.h"
#include "scenes/parts/ScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/CanvasScaleController.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

PopupCard::Frame PopupCard::Build(Transform* parent, const std::string& name, int order, Vec2 cardSize,
                                  const std::string& titlePhrase, Color titleColor) {
    Frame frame;
    frame.Root = GameObject::Create(name, parent);
    frame.Canvas = OwnCanvas::Add(frame.Root, order);
    RectTransform* backdrop = MakeRect(frame.Root->transform(), "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, 0.62f);

    RectTransform* card = MakeRect(frame.Root->transform(), "Card", {0.5f, 0.5f}, {0, -20}, cardSize);
    MakePanel(card->transform(), "Panel", Palette::Cream, 56);
    RectTransform* head = MakeRect(card->transform(), "Title", {0.5f, 1}, {0, -40}, {620, 110});
    head->pivot = {0.5f, 1};
    MakePanel(head->transform(), "Pill", Deep(titleColor), 55, false);
    RectTransform* titleText = MakeRect(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    titleText->Stretch();
    UiText* title = MakeLabel(titleText->transform(), "", 60, Color::White(), TextAnchor::MiddleCenter, true);
    title->wrap = false;
    // A long translation stays on its one line and shrinks from 60 towards 30 instead of wrapping
    // out of the pill.
    title->autoSize = true;
    title->fontSizeMin = 30;
    ScreenParts::Localized(title, titlePhrase);
    frame.Card = card->transform();
    return frame;
}

Button* PopupCard::AddClose(const Frame& frame, int order, std::function<void()> close,
                            AndroidBackButtonHandler** handlerOut) {
    Button* button = MakeButton(frame.Card, "Close", "", Palette::Teal, {520, 150});
    // The button is made with an empty label; the localizer added to its text fills in the phrase.
    ScreenParts::Localized(button->gameObject()->GetComponentInChildren<UiText>(), "continue");
    RectTransform::Of(button->gameObject())->Place({0.5f, 0}, {0, 44}, {520, 150}, Vec2(0.5f, 0));
    GameSounds::Theme(button);
    // This listener takes a copy because the handler below moves from `close`; the two
    // registrations must keep this order.
    button->onClick.AddListener(close);
    auto* back = frame.Root->AddComponent<AndroidBackButtonHandler>();
    back->Priority = order;
    back->BackButtonAction.AddListener(std::move(close));
    // `handlerOut` may be null when the caller has no use for the handler.
    if (handlerOut) *handlerOut = back;
    return button;
}
