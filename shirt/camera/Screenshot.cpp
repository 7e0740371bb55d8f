/*
 * Capturing is a handshake over the Capture flag: CaptureScreenshot raises it and waits, and the
 * end-of-frame hook sees it, runs CaptureNow and lowers it. The hook exists only while the
 * component is enabled, so a request made while disabled waits until it is enabled again.
 */
#include "shirt/camera/Screenshot.h"

#include <algorithm>

#include "device/Breadcrumbs.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

Routine Screenshot::CaptureScreenshot() {
    Capture = true;
    while (Capture) co_await NextFrame();
}

Rect Screenshot::ReadRect(const Rect& renderRect, int captureHeight, GraphicsDeviceType device) {
    Rect r = renderRect;
    // With a height of 1920, a part at y 300 that is 1200 high moves to 1920 - 1200 - 300 = 420.
    if (device != GraphicsDeviceType::OpenGLES3) r.y = static_cast<float>(captureHeight) - r.height - r.y;
    return r;
}

void Screenshot::OnEnable() {
    // After every update and the frame's own drawing, so the picture shows the finished frame.
    hook_ = gameObject()->world().AddHook(FramePhase::EndOfFrame, [this] {
        if (Capture) CaptureNow();
    });
}

void Screenshot::OnDisable() {
    if (hook_ >= 0) gameObject()->world().RemoveHook(hook_);
    hook_ = -1;
}

void Screenshot::CaptureNow() {
    Breadcrumbs::Add("ZQ::Screenshot::LateUpdateCapture::Start");
    Camera* camera = ScreenshotCamera ? ScreenshotCamera : Camera::main();
    // Made once, at the size RenderRect has on the first capture; later captures write into the
    // same texture.
    if (!ScreenshotTexture) {
        ScreenshotTexture = std::make_shared<Texture2D>(static_cast<int>(RenderRect.width),
                                                        static_cast<int>(RenderRect.height), TextureFormat::RGB24);
        ScreenshotSprite = Sprite::Create(ScreenshotTexture);
    }
    if (camera) {
        // Only the part that is read is rendered: a whole 1080x1920 target and its depth buffer would
        // be 16 MiB for a 900x1200 picture. The part is clipped to the whole render.
        const Rect r = ReadRect(RenderRect, CaptureHeight, DeviceType);
        const int x0 = std::max(static_cast<int>(r.x), 0), y0 = std::max(static_cast<int>(r.y), 0);
        const int x1 = std::min(static_cast<int>(r.x) + static_cast<int>(r.width), CaptureWidth);
        const int y1 = std::min(static_cast<int>(r.y) + static_cast<int>(r.height), CaptureHeight);
        if (x1 > x0 && y1 > y0) {
            auto target = RenderTexture::GetTemporary(x1 - x0, y1 - y0, 0);
            RenderTexture* previousActive = Graphics::ActiveRenderTarget();
            camera->RenderPart(*target, CaptureWidth, CaptureHeight, x0, y0);
            Graphics::SetRenderTarget(target.get());
            // The offsets keep clipped pixels in their place: with r.x at -10, x0 is 0 and the
            // pixels land from column 10 on.
            ScreenshotTexture->ReadPixels(RectInt{0, 0, x1 - x0, y1 - y0}, x0 - static_cast<int>(r.x),
                                         y0 - static_cast<int>(r.y));
            ScreenshotTexture->Apply();
            Graphics::SetRenderTarget(previousActive);
            RenderTexture::ReleaseTemporary(target);
        }
    }
    // Lowered even when there was no camera or nothing to read, or CaptureScreenshot would wait
    // forever.
    Capture = false;
    Breadcrumbs::Add("ZQ::Screenshot::LateUpdateCapture::End");
}
