#pragma once
// The game's look of the unlock progression: a white pill with the bar and its percentage, and the next
// reward's icon in a disc at its end that sparkles when the bar is full.
#include "platform/core/Math.h"

class ProgressionController;
class Transform;

namespace ProgressionWidget {
// Placed like UiTheme::MakeRect (640 x 120 canvas units); its bar starts hidden.
ProgressionController* Create(Transform* parent, Vec2 anchor, Vec2 position);
}  // namespace ProgressionWidget
