#pragma once
// Camera component: a perspective view from its object's transform. The rendering code draws through it.
#include "platform/Scene.h"

class RenderTexture;

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    // Width / height of what it renders into; 0 = the screen's.
    float aspectOverride = 0.0f;
    Color backgroundColor{0.93f, 0.9f, 0.86f, 1.0f};
    bool clearColor = true;
    int cullingMask = ~0;
    float depth = 0;  // cameras draw in increasing depth
    RenderTexture* targetTexture = nullptr;

    float aspect() const;
    // The camera tagged "MainCamera" (the first enabled one), or none.
    static Camera* main();

    void Awake() override;

    // Screen size the aspect falls back to; set by the window (pixels).
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
};
