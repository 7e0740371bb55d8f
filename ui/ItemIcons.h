#pragma once
// Icons of the items, drawn in code by their sprite name ("outfit_tee", "tie_spiral", "dye_drop",
// "basin_wood", "band_loop", "bottle_star", ...): white shapes with smooth edges, to be tinted with the
// item's colour by the image that shows them. Made once per name and size and shared.
#include <memory>
#include <string>

struct Sprite;

namespace ItemIcons {
// The icon; a plain disc for a name it does not know.
std::shared_ptr<Sprite> Get(const std::string& spriteName, int size = 128);
// Whether the name has an icon of its own.
bool Knows(const std::string& spriteName);
}  // namespace ItemIcons
