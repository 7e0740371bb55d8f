#include "ui/ConfirmationPopup.h"

#include "device/AdsSdk.h"

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetMessage(std::string message) {
    Message = std::move(message);
    return *this;
}

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetCancelable(bool isCancelable) {
    IsCancelable = isCancelable;
    return *this;
}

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

void ConfirmationPopup::Builder::Show() {
    if (ConfirmationPopup* popup = ConfirmationPopup::Instance()) popup->Show(*this);
}

void ConfirmationPopup::Awake() {
    SingletonBehaviour::Awake();
    Hide();
}

namespace {
void ShowButton(GameObject* button, const std::optional<std::string>& text, std::string& label,
                const std::function<void(const std::string&)>& setText) {
    label = text.value_or("");
    if (text && setText) setText(*text);
    if (button) button->SetActive(text.has_value());
}
}  // namespace

void ConfirmationPopup::Show(const Builder& builder) {
    AdsSdk::Instance().AddBreadcrumb("ZQ::ConfirmationPopup::Show::Start");
    if (Shown) return;
    MessageText = builder.Message;
    if (SetMessageText) SetMessageText(MessageText);
    IsCancelable = builder.IsCancelable;
    PositiveAction = builder.PositiveButtonAction;
    NegativeAction = builder.NegativeButtonAction;
    ShowButton(PositiveButton, builder.PositiveButtonText, PositiveButtonLabel, SetPositiveButtonText);
    ShowButton(NegativeButton, builder.NegativeButtonText, NegativeButtonLabel, SetNegativeButtonText);
    if (Canvas) Canvas->SetEnabled(true);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
    Shown = true;
    AdsSdk::Instance().AddBreadcrumb("ZQ::ConfirmationPopup::Show::End");
}

void ConfirmationPopup::Hide() {
    if (Canvas) Canvas->SetEnabled(false);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    Shown = false;
}

void ConfirmationPopup::TryHide() {
    if (IsCancelable) Hide();
}

void ConfirmationPopup::HandlePositiveAction() {
    Action action = PositiveAction;
    if (action) action();
    Hide();
}

void ConfirmationPopup::HandleNegativeAction() {
    Action action = NegativeAction;
    if (action) action();
    Hide();
}
