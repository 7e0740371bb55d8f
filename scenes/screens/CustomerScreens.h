#pragma once
// The screens of a level's arrival, on a canvas of their own above the level screen: the day banner
// with its start button, the customer screen (day label, request bubble, tap-to-start hint and start
// button), the money pill, the shop and tools buttons on either side of the start button and the album
// button over the tools, the free studio's over the shop (the rows and the bubble run from the right in
// right-to-left languages).
#include "platform/core/Scene.h"

class Button;
class Canvas;
class ClientRequest;
class UiText;

class CustomerScreens {
public:
    struct Screens {
        ::Canvas* Canvas = nullptr;
        GameObject* MoneyUI = nullptr;
        GameObject* ShopCollectionUI = nullptr;
        GameObject* DayStartUI = nullptr;
        GameObject* CustomerUI = nullptr;
        UiText* DayText = nullptr;    // on the banner
        UiText* LevelText = nullptr;  // on the customer screen
        ::ClientRequest* Request = nullptr;
        UiText* TapToStartText = nullptr;
        Button* DayStartButton = nullptr;
        Button* StartButton = nullptr;
        Button* ShopButton = nullptr;
        Button* ToolsButton = nullptr;
        Button* AlbumButton = nullptr;   // over the tools button
        Button* StudioButton = nullptr;  // over the shop button
    };

    static constexpr int MaxRequestedColors = 4;

    // Everything starts hidden; the day-start and customer phases show what they need.
    static Screens Build(Transform* parent);
    // A request bubble like the customer screen's, centred 150 right and 430 up from `parent`'s centre
    // (the paint screen shows a copy).
    static ClientRequest* BuildRequest(Transform* parent);
};
