#include "ui/TargetFPS.h"

#include "platform/Input.h"

void TargetFPS::Start() {
    Application::SetTargetFrameRate(Target);
}
