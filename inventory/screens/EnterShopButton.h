#pragma once
// The badge on the shop's entry button: its animator's bool "Active" is on exactly while some category
// card can be bought now (with money or an advert).
#include <vector>

#include "platform/core/Scene.h"

class Animator;
class ShopCategory;
class ShopCategoryUI;

class EnterShopButton : public Behaviour {
public:
    static constexpr const char* ActiveParameter = "Active";

    ::Animator* ItemsAvailableAnimator = nullptr;
    // Every category card of the scene, inactive ones included; found on creation.
    std::vector<ShopCategoryUI*> ShopCategoryUIs;
    // The shop's categories (scene wiring): the shop's screen is built when it first opens, and until
    // then the badge judges each category as its card would (the card is named after the category).
    std::vector<const ShopCategory*> Categories;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void ReEvaluateUpgradeIcon();

private:
    int moneyToken_ = 0, unlockedToken_ = 0, levelToken_ = 0;
    bool listening_ = false;
};
