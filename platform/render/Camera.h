#pragma once
// Camera component: a perspective (or orthographic) view from its object's transform. The rendering code
// draws through it.
//
// The camera looks along its transform's forward (+z), with +x to the right of the screen and +y up.
// Screen points are in pixels with the origin at the bottom left; viewport points run 0..1.
#include "platform/core/Ray.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

#include <vector>

class RenderTexture;
struct RenderView;

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // An orthographic camera shows `orthographicSize` world units above and below its centre.
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    // Width / height of what it renders into; 0 = the target texture's, else the screen's.
    float aspectOverride = 0.0f;
    Color backgroundColor{0.93f, 0.9f, 0.86f, 1.0f};
    bool clearColor = true;
    int cullingMask = ~0;
    float depth = 0;  // cameras draw in increasing depth
    RenderTexture* targetTexture = nullptr;

    Camera();
    ~Camera() override;

    float aspect() const;
    // Size in pixels of what it renders into.
    int pixelWidth() const;
    int pixelHeight() const;
    // The camera tagged "MainCamera" (the first enabled one), or none.
    static Camera* main();
    // Enabled cameras of the current world in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    RenderView view() const;

    Ray ScreenPointToRay(const Vec3& screenPoint) const;
    Ray ViewportPointToRay(const Vec3& viewportPoint) const;
    // x, y in pixels; z = distance in front of the camera along its forward axis.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;

    // Draws the scene as this camera sees it into targetTexture (or the window) now.
    void Render();
    // Draws into `target` the part of a fullWidth x fullHeight render whose bottom-left corner is (x, y)
    // and whose size is the target's: the same pixels that part of the whole render holds, without the
    // memory of the whole. targetTexture and the aspect are left as they were.
    void RenderPart(RenderTexture& target, int fullWidth, int fullHeight, int x, int y);

    void Awake() override;

    // Screen size the aspect falls back to; set by the window (pixels).
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

private:
    // Render, mapped to `viewport` (x, y, width, height) of the target when one is given.
    void RenderWith(const int* viewport);
};

// Tweens the camera's field of view (target: the camera; dies with it).
Tween DOFieldOfView(Camera* camera, float to, float duration);
