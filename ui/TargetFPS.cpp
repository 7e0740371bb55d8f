/*
 * Hands the configured frame rate to the application once, at start.
 */
#include "ui/TargetFPS.h"

#include "platform/input/Input.h"

void TargetFPS::Start() {
    Application::SetTargetFrameRate(Target);
}
