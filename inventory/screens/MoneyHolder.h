#pragma once
// The money display: kept equal to the inventory's balance. The first amount shows at once; later
// changes count up or down (with AnimateChanges) through the counter on the text.
#include "platform/core/Scene.h"

class AnimatedCounter;
class TextGraphic;

class MoneyHolder : public Behaviour {
public:
    // Configuration.
    TextGraphic* MoneyText = nullptr;
    AnimatedCounter* MoneyTextAnimator = nullptr;
    bool AnimateChanges = true;

    // Run-time state: the amount shown, -1 before the first.
    int LastMoney = -1;

    // A coin and the amount on a white pill `size` canvas units large, placed like UiTheme::MakeRect.
    static MoneyHolder* Create(Transform* parent, Vec2 anchor, Vec2 position, Vec2 size);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Connect();
    void ShowAmount(int amount);
    int token_ = 0;
};
