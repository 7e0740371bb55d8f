#include "ui/DisableMultitouch.h"

#include "platform/Input.h"

void DisableMultitouch::Awake() {
    Input::SetMultiTouchEnabled(false);
}
