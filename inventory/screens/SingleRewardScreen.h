#pragma once
// The full-screen presentation of one item that has already been given: its icon and its name over the
// celebratory animation; a tap anywhere ends it. Only one reward shows at a time: a second ShowReward during a
// showing waits for the same tap.
#include <functional>
#include <memory>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Button;
class IDisplayableInventoryItem;
class RewardScreenAnimation;
class UiImage;
class UiText;
struct ItemIcon;
struct Sprite;

class SingleRewardScreen : public Behaviour {
public:
    ::RewardScreenAnimation* RewardScreenAnimation = nullptr;
    UiImage* ItemImage = nullptr;
    UiText* ItemNameText = nullptr;  // the item's name, in the current language
    Button* ScreenButton = nullptr;  // the tap anywhere (scene wiring; bound to Click)
    // The picture of an item's icon (the scene gives the drawn icons); none leaves the image's sprite.
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;

    // Run-time state.
    bool ScreenTapped = false;
    bool ShowingReward = false;

    // Ends when the player has tapped.
    virtual Routine ShowReward(const IDisplayableInventoryItem* reward);
    // The screen's tap target.
    void Click();
};
