#pragma once
// Sprites drawn in code for the interface: white shapes with smooth edges, tinted by the image colour.
// Made once per size and shared.
#include <memory>

struct Sprite;

namespace UiSprites {
// A rounded rectangle, nine-sliced with the corners as its border (radius in texels = canvas units).
std::shared_ptr<Sprite> RoundedRect(int radius);
// A soft shadow of a rounded rectangle: the same shape with a blurred edge `blur` texels wide.
std::shared_ptr<Sprite> SoftShadow(int radius, int blur);
// A filled circle.
std::shared_ptr<Sprite> Circle(int diameter);
// A check mark, and a downward chevron for dropdowns.
std::shared_ptr<Sprite> CheckMark(int size);
std::shared_ptr<Sprite> Chevron(int size);
}  // namespace UiSprites
