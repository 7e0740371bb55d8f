/*
 * Builds the coin-and-amount pill and keeps its text at the inventory's balance. Enabling
 * subscribes through Connect, which also shows the current balance; later changes arrive in
 * ShowAmount, and disabling unsubscribes. LastMoney ties these together: it is both the filter for
 * repeated amounts and the start of the next count.
 */
#include "inventory/screens/MoneyHolder.h"

#include "inventory/progress/Inventory.h"
#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AnimatedCounter.h"
#include "ui/HintSprites.h"
#include "ui/UiTheme.h"

MoneyHolder* MoneyHolder::Create(Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    using namespace UiTheme;
    RectTransform* root = MakeRect(parent, "MoneyHolder", anchor, position, size);
    MakePanel(root->transform(), "Panel", Palette::Paper, static_cast<int>(size.y * 0.5f));
    // At a height of 100 the coin is 76 wide and spans 12 to 88, so the text, starting at coin +
    // 24 = 100, keeps a gap of 12.
    const float coin = size.y - 24;
    RectTransform* coinRect = MakeRect(root->transform(), "Coin", {0, 0.5f}, {12, 0}, {coin, coin});
    coinRect->pivot = {0, 0.5f};
    auto* icon = coinRect->gameObject()->AddComponent<UiImage>();
    icon->sprite = HintSprites::Coin(128);
    icon->raycastTarget = false;
    RectTransform* textRect = MakeRect(root->transform(), "Amount", {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->Stretch();
    textRect->SetOffsetMin({coin + 24, 0});
    textRect->SetOffsetMax({-28, 0});
    UiText* text = MakeLabel(textRect->transform(), "", size.y * 0.52f, Palette::Ink, TextAnchor::MiddleRight,
                             true);
    auto* holder = root->gameObject()->AddComponent<MoneyHolder>();
    holder->MoneyText = text;
    holder->MoneyTextAnimator = text->gameObject()->AddComponent<AnimatedCounter>();
    return holder;
}

void MoneyHolder::OnEnable() {
    Connect();
}

void MoneyHolder::Start() {
    // The inventory may have come up after this display was enabled.
    if (LastMoney == -1) Connect();
}

void MoneyHolder::OnDisable() {
    // The listener captures this display, so it must not stay subscribed once disabled; a zero
    // token means there is nothing to remove.
    if (Inventory* inventory = Inventory::Instance(); inventory && token_) {
        inventory->OnMoneyChanged.RemoveListener(token_);
        token_ = 0;
    }
}

void MoneyHolder::Connect() {
    Inventory* inventory = Inventory::Instance();
    if (!inventory) return;
    // Connect can run from both OnEnable and Start; the token check prevents a second listener.
    if (!token_) token_ = inventory->OnMoneyChanged.AddListener([this](int money) { ShowAmount(money); });
    ShowAmount(inventory->GetCurrentMoney());
}

void MoneyHolder::ShowAmount(int amount) {
    if (amount == LastMoney) return;
    if (LastMoney != -1 && AnimateChanges && MoneyTextAnimator)
        StartRoutine(MoneyTextAnimator->Count(LastMoney, amount, "{0}"));
    else if (MoneyText)
        MoneyText->text = Text::Format("{0}", amount);
    // Set when the count starts, not when it ends: after 100 to 150, a change to 170 counts from
    // 150.
    LastMoney = amount;
}
