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
#include "platform/Object.h"
#include "platform/Scene.h"

class CanvasGroup;
class RectTransform;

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
    Behaviour* Canvas = nullptr;                    // enabled while shown
    Behaviour* AndroidBackButtonHandler = nullptr;  // enabled while shown; its action is TryHide
    GameObject* PositiveButton = nullptr;
    GameObject* NegativeButton = nullptr;
    // Where the texts go (the message and the two labels). Unset label setters are found on creation:
    // the first text among each button's children.
    std::function<void(const std::string&)> SetMessageText, SetPositiveButtonText, SetNegativeButtonText;
    // Optional: the card that pops in and the group that fades the whole popup in.
    Ref<RectTransform> Card;
    Ref<CanvasGroup> Fader;
    float AppearDuration = 0.22f;

    // Run-time state.
    bool IsCancelable = false;
    Action PositiveAction, NegativeAction;
    bool Shown = true;
    std::string MessageText, PositiveButtonLabel, NegativeButtonLabel;

    void Awake() override;
    void Show(const Builder& builder);
    void Hide();
    void TryHide();
    void HandlePositiveAction();
    void HandleNegativeAction();

private:
    void PlayAppear();
};
