#pragma once
// One category card of the shop: the next level's number (or "max" at the top of the ladder), the money
// price plate or the advert face, and the card's single action button, which carries exactly one of five
// actions at a time: buy with money, watch an advert, and the three messages (cannot pay, no advert ready,
// top level reached). A level bought with money makes the next one of the category an advert; an advert
// makes the next one cost money again; the first level after a day ends costs money.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ShopCategory.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class Button;
class GreyOutEffect;
class ILevelPosition;
class LevelSeries;
class RectTransform;
class UiImage;
class UiText;
struct Sprite;

class ShopCategoryUI : public Behaviour {
public:
    static constexpr const char* RewardedPlacement = "ShopItem";
    static constexpr const char* AnalyticsEvent = "shopUpgrade";

    // Scene wiring.
    const ILevelPosition* LevelController = nullptr;  // the current day
    const ::LevelSeries* LevelSeries = nullptr;       // the level after the one completed
    Ref<UiImage> TabImage, BoardImage;
    Ref<UiText> LevelText;
    Ref<GameObject> UpgradeAvailableGO;
    Ref<UiImage> BuyImage;
    Ref<UiText> PriceText;
    Ref<UiImage> RvImage;
    Ref<Button> BuyButton;
    std::vector<GreyOutEffect*> ItemsToGrayoutWhenPoor;
    // While the balance is short of the price: a bar of the coins saved towards it (its fill's width
    // follows the share), so the upgrade reads as coming.
    Ref<GameObject> SavingsBar;
    Ref<RectTransform> SavingsFill;
    GreyOutEffect* RvGrayout = nullptr;  // the advert face's grey-out
    std::string AnalyticsCategory;
    const ::ShopCategory* ShopCategory = nullptr;
    std::shared_ptr<Sprite> TabSprite, BoardSprite;

    // The action on BuyButton now.
    enum class Action { None, Buy, Rv, CannotBuy, NoRv, MaxLevel };
    Action AttachedAction() const { return attached_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // False at the top of the ladder; in advert mode whether an advert is ready; in money mode whether
    // the balance covers the next level.
    bool CanAffordItemWithMoneyOrRV() const;
    // The same for a category whose card is named `cardName`, built or not.
    static bool CanAffordItemWithMoneyOrRV(const ::ShopCategory& category, const std::string& cardName);
    const ShopItem* GetNextAvailableItem() const;
    static const ShopItem* GetNextAvailableItem(const ::ShopCategory& category);
    void UpdateUI();
    // Shows the savings bar at `share` of the price (hidden when negative).
    void ShowSavings(float share);
    // The category's card name, its key in the advert-mode table.
    std::string CardName() const { return name(); }

private:
    void Attach(Action action);
    void BuyWithMoney();
    void BuyWithRv();
    void OnLevelCompleted(int lastCompletedLevelIndex);
    void SendUpgradeEvent(const ShopItem* level) const;

    std::function<void()> actions_[6];
    Action attached_ = Action::None;
    int attachedToken_ = 0;
    int moneyToken_ = 0, unlockedToken_ = 0, levelToken_ = 0;
    bool listening_ = false;
};
