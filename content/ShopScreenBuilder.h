#pragma once
// Builds the shop into the workshop scene: the upgrade models in the room with the scene controller
// that shows and animates them, the shop's camera target with its screen (a panel of category cards,
// the back and start-new-day buttons, the balance), the confetti, and the shop's entry button with its
// badge for the level screen.
#include <vector>

#include "platform/core/Scene.h"

class Button;
class EnterShopButton;
class GameContent;
class LevelController;
class ShopCategoryUI;
class ShopSceneController;
class ShopUI;
class UiText;

class ShopScreenBuilder {
public:
    struct Shop {
        ::ShopUI* ShopUI = nullptr;
        ShopSceneController* SceneController = nullptr;
        std::vector<ShopCategoryUI*> Cards;
        Button* BackButton = nullptr;
        Button* StartNewDayButton = nullptr;
        UiText* Balance = nullptr;
    };

    // The shop for the room (the workshop object) and the level controller given; hidden until opened.
    static Shop Build(Transform* room, const GameContent& content, LevelController* controller);
    // The entry button (opens the shop without the start-new-day button), placed at the upper left of a
    // full-screen parent rectangle.
    static Button* BuildEnterButton(Transform* parent, ::ShopUI* shop, EnterShopButton** badge = nullptr);
};
