#pragma once
// Builds the shop into the workshop scene: the upgrade models in the room with the scene controller
// that shows and animates them, the shop's camera target with its screen (a panel of category cards,
// the back and start-new-day buttons, the balance), the confetti, and the entry button's badge. The
// screen and the confetti are built when the shop first opens.
#include <vector>

#include "platform/core/Scene.h"

class Button;
class EnterShopButton;
class GameContent;
class LevelController;
class ShopCategory;
class ShopSceneController;
class ShopUI;

class ShopScreenBuilder {
public:
    struct Shop {
        ::ShopUI* ShopUI = nullptr;
        ShopSceneController* SceneController = nullptr;
    };

    // The shop for the room (the workshop object) and the level controller given; hidden until opened.
    static Shop Build(Transform* room, const GameContent& content, LevelController* controller);
    // Makes `button` the shop's entry button: it opens the shop without the start-new-day button and
    // carries the badge of an affordable upgrade (its icon becomes the shop's).
    // `categories` are the shop's, which the badge judges until the shop's cards are built.
    static EnterShopButton* WireEnterButton(Button* button, ::ShopUI* shop,
                                            std::vector<const ShopCategory*> categories);
};
