#pragma once
// The twelve shirt templates, one per outfit and tie, made in code: the cloth cut to the outfit's outline,
// the shirt material on the "shirt" shader, the shirt animator, the tie's fold program, the collider the
// dye lands on, the wash and fail drips, the pattern overlay and the tie's rubber bands.
#include "platform/core/Scene.h"
#include "shirt/model/ShirtFold.h"

class TemplateRegistry;
class TShirtController;

namespace ShirtTemplates {
Template<TShirtController> Build(ShirtOutfit outfit, ShirtTie tie);
// Adds the twelve as "shirt_<outfit>_<tie>", made for the items "outfit_<outfit>" and "tie_<tie>".
void Register(TemplateRegistry& registry);
}  // namespace ShirtTemplates
