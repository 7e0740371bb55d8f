/*
 * Works out a camera's aspect ratio from its override or the shared screen size, and finds the
 * main camera by scanning the current world.
 */
#include "platform/Camera.h"

namespace {
int g_screenW = 1080, g_screenH = 1920;
}

float Camera::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    // The initial 1080 by 1920 gives 0.5625; a height of 0 gives 1 instead of a division by zero.
    return g_screenH > 0 ? static_cast<float>(g_screenW) / static_cast<float>(g_screenH) : 1.0f;
}

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Camera* c : w->FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Awake() {}

void Camera::SetScreenSize(int width, int height) {
    g_screenW = width;
    g_screenH = height;
}
int Camera::ScreenWidth() { return g_screenW; }
int Camera::ScreenHeight() { return g_screenH; }
