#pragma once
// The money pill of the customer and day screens: the inventory's balance, kept current.
#include "inventory/progress/Inventory.h"
#include "platform/core/Format.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"

class MoneyDisplay : public Behaviour {
public:
    Ref<UiText> Amount;

    void Update() override {
        Inventory* inventory = Inventory::Instance();
        if (!Amount || !inventory) return;
        const int money = inventory->GetCurrentMoney();
        if (money == shown_ && !Amount->text.empty()) return;
        shown_ = money;
        Amount->text = Text::Format("{0:N0}", money);
    }

private:
    int shown_ = 0;
};
