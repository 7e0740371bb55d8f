#pragma once
// Icons of the level screen, drawn in code like the interface's own shapes: white with smooth edges,
// tinted by the image colour, made once per size and shared.
#include <memory>

struct Sprite;

namespace HudSprites {
// A circular arrow (restart).
std::shared_ptr<Sprite> Restart(int size);
// A ring of the given thickness (fraction of the radius).
std::shared_ptr<Sprite> Ring(int diameter, float thickness);
// A question mark in a circle's place, for the popup's badge.
std::shared_ptr<Sprite> Question(int size);
// Four rounded squares (the level menu).
std::shared_ptr<Sprite> Grid(int size);
// A filled circle with a check mark cut out of it.
std::shared_ptr<Sprite> CheckDisc(int size);
// A five-pointed star.
std::shared_ptr<Sprite> Star(int size);
// A heart (likes).
std::shared_ptr<Sprite> Heart(int size);
}  // namespace HudSprites
