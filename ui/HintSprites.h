#pragma once
// Pictures of the gesture hints and the money display, drawn in code in full colour (not tinted): a
// pointing hand with its sleeve cuff, a gold coin, and an arrow head. Made once per size and shared.
#include <memory>

#include "platform/core/Math.h"

struct Sprite;

namespace HintSprites {
// A hand pointing up; its fingertip is at HandTip (fractions of the sprite) so hints pivot there.
std::shared_ptr<Sprite> Hand(int size);
constexpr Vec2 HandTip{0.40f, 0.95f};
// A gold coin with a darker rim and a raised star.
std::shared_ptr<Sprite> Coin(int size);
// A white arrow head (a chevron) pointing along `direction`: 'u', 'd', 'l' or 'r' (tinted by the image
// colour).
std::shared_ptr<Sprite> Arrow(int size, char direction);
}  // namespace HintSprites
