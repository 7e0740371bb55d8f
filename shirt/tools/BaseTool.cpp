/*
 * Answers press, release and position queries from the tool's own callback if set, else the
 * scene's SafeAreaInput, else the platform pointer, which ignores notOverUI.
 */
#include "shirt/tools/BaseTool.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "ui/SafeAreaInput.h"

bool BaseTool::PressBegan(bool notOverUI) const {
    if (MouseDown) return MouseDown(notOverUI);
    if (SafeAreaInput* input = SafeAreaInput::Instance()) return input->MouseDown(notOverUI);
    return Input::GetMouseButtonDown(0);
}

bool BaseTool::Released(bool notOverUI) const {
    if (MouseUp) return MouseUp(notOverUI);
    if (SafeAreaInput* input = SafeAreaInput::Instance()) return input->MouseUp(notOverUI);
    return Input::GetMouseButtonUp(0);
}

Vec2 BaseTool::Pointer() const {
    Vec3 p = MousePosition ? MousePosition()
             : SafeAreaInput::Instance() ? SafeAreaInput::Instance()->MousePosition()
                                         : Input::mousePosition();
    // The minimum of 1 prevents division by zero. On a 1080 by 1920 screen, pixel (540, 960)
    // becomes about (0.28, 0.5).
    const float height = static_cast<float>(std::max(1, Screen::height()));
    return {p.x / height, p.y / height};
}
