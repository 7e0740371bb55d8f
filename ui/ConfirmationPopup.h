#pragma once
// A modal question with a message and up to two buttons, configured through its builder:
//
//   ConfirmationPopup::Builder().SetMessage(text).SetPositiveButton(yes, quit).SetNegativeButton(no, {})
//       .SetCancelable(true).Show();
//
// One popup at a time: a request while one is shown is dropped.
#include <functional>
#include <optional>
#include <string>

#include "common/SingletonBehaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class UiText;

class ConfirmationPopup : public SingletonBehaviour<ConfirmationPopup> {
public:
    using Action = std::function<void()>;

    class Builder {
    public:
        std::string Message;
        bool IsCancelable = false;
        std::optional<std::string> PositiveButtonText, NegativeButtonText;
        Action PositiveButtonAction, NegativeButtonAction;

        Builder& SetMessage(std::string message);
        Builder& SetCancelable(bool isCancelable);
        Builder& SetPositiveButton(std::string positiveButtonText, Action positiveButtonAction);
        Builder& SetNegativeButton(std::string negativeButtonText, Action negativeButtonAction);
        // Hands the builder to the one popup (nothing happens when there is none).
        void Show();
    };

    // Builds the popup's screen (dimmed backdrop, card with a badge, the message and the two buttons)
    // under a canvas of its own that sorts above the game's screens, wired and hidden.
    static ConfirmationPopup* Create(Transform* parent = nullptr);

    // Scene wiring.
    ::Canvas* Canvas = nullptr;  // enabled while shown
    ::AndroidBackButtonHandler* AndroidBackButtonHandler =
        nullptr;  // enabled while shown; its action is TryHide
    Ref<UiText> MessageText;
    Ref<Button> PositiveButton, NegativeButton;
    // The labels inside the two buttons: the first text among each button's children, found on creation
    // unless wired.
    Ref<UiText> PositiveButtonText, NegativeButtonText;
    // Optional: the card that pops in and the group that fades the whole popup in.
    Ref<RectTransform> Card;
    Ref<CanvasGroup> Fader;
    float AppearDuration = 0.22f;

    // Run-time state.
    bool IsCancelable = false;
    Action PositiveAction, NegativeAction;
    bool Shown = true;

    void Awake() override;
    void Show(const Builder& builder);
    void Hide();
    void TryHide();
    void HandlePositiveAction();
    void HandleNegativeAction();

private:
    void PlayAppear();
};
