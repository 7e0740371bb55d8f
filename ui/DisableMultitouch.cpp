/*
 * Switches multi-touch off through the static Input setting and does not restore it later.
 */
#include "ui/DisableMultitouch.h"

#include "platform/input/Input.h"

void DisableMultitouch::Awake() {
    Input::SetMultiTouchEnabled(false);
}
