#pragma once
// Renders a camera into an off-screen texture once per request, at the end of the frame, and keeps the
// picture (a part of that render) as an RGB24 texture with a sprite. Each capture overwrites the same
// texture, so a caller that keeps a picture across captures copies or encodes it first.
#include "platform/core/Rect.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

#include <memory>

class Camera;
class Texture2D;
struct Sprite;

// The graphics interface in use; the render's rows run the other way up on some of them.
enum class GraphicsDeviceType { OpenGLES3, Vulkan, Direct3D11, Direct3D12 };

class Screenshot : public Behaviour {
public:
    Camera* ScreenshotCamera = nullptr;  // the main camera when not set
    int CaptureWidth = 1080;
    int CaptureHeight = 1920;
    Rect RenderRect;  // pixels of the render that become the picture
    std::shared_ptr<Texture2D> ScreenshotTexture;
    std::shared_ptr<::Sprite> ScreenshotSprite;
    bool Capture = false;

    // Asks for a capture at the end of this frame and ends in the frame after it was made.
    Routine CaptureScreenshot();

    // The rectangle to read for a device: mirrored vertically where the render is stored top row first.
    static Rect ReadRect(const Rect& renderRect, int captureHeight, GraphicsDeviceType device);
    // What this build renders with.
    static constexpr GraphicsDeviceType DeviceType = GraphicsDeviceType::OpenGLES3;

    void OnEnable() override;
    void OnDisable() override;

private:
    void CaptureNow();
    int hook_ = -1;
};
