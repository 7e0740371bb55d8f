#pragma once
// The frame every popup of the level screen shares: a canvas of its own that dims the game, a cream
// card with a title pill, and the close button at the card's foot with the back button doing the same.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
class Button;
class Canvas;
class UiText;

namespace PopupCard {
struct Frame {
    GameObject* Root = nullptr;
    ::Canvas* Canvas = nullptr;
    Transform* Card = nullptr;
};
// `order` sorts the canvas (and is the back button's priority).
Frame Build(Transform* parent, const std::string& name, int order, Vec2 cardSize, const std::string& titlePhrase,
            Color titleColor);
// The "continue" button at the card's foot and a back-button handler on the root, both running `close`.
::Button* AddClose(const Frame& frame, int order, std::function<void()> close, AndroidBackButtonHandler** handlerOut);
}  // namespace PopupCard
