#pragma once
// The eight dye bottle templates, made in code: the classic squeeze bottle (a body in the dye's colour
// under a white cone cap), the soft squeezer (a round see-through bulb showing the dye), the tall nozzle
// bottle (slim, see-through, with a long needle nozzle), the star cap bottle (a body in the dye's
// colour under a star-shaped cap), the round flask, the dropper (a see-through vial under a rubber
// bulb), the jumbo squeezer and the see-through hourglass bottle. Each hangs from its nozzle tip (the template's origin, where the
// stream leaves it), carries the animator whose bool "IsInteracting" tips it further and squeezes it
// while dye flows, and a stream of dye drops that falls from the nozzle and dies on the shirt.
#include <string>
#include <vector>

#include "platform/core/Scene.h"

class TemplateRegistry;
class ToolController;

namespace BottleTemplates {
// How every bottle is held over the shirt in the paint phase's close framing: its size there, how far
// above the finger it hangs (a fraction of the screen's width and height) and where its stream meets
// the table from below its tip (world x and z at that size).
inline constexpr float ModelScale = 1.0f;
inline const Vec2 FingerOffset{0, 0.07f};
inline const Vec2 StreamLanding{-0.08f, -0.035f};

// "tool_bottle_classic", "tool_bottle_squeeze", "tool_bottle_tall", "tool_bottle_star", "tool_bottle_flask",
// "tool_bottle_dropper", "tool_bottle_jumbo", "tool_bottle_hourglass".
const std::vector<std::string>& Ids();
// None for an id that is not one of them.
Template<ToolController> Build(const std::string& id);
void Register(TemplateRegistry& registry);
}  // namespace BottleTemplates
