#include "shirt/camera/Screenshot.h"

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
    if (!ScreenshotTexture) {
        ScreenshotTexture = std::make_shared<Texture2D>(static_cast<int>(RenderRect.width),
                                                        static_cast<int>(RenderRect.height), TextureFormat::RGB24);
        ScreenshotSprite = Sprite::Create(ScreenshotTexture);
    }
    if (camera) {
        auto target = RenderTexture::GetTemporary(CaptureWidth, CaptureHeight, 0);
        RenderTexture* previousTarget = camera->targetTexture;
        RenderTexture* previousActive = Graphics::ActiveRenderTarget();
        camera->targetTexture = target.get();
        camera->Render();
        Graphics::SetRenderTarget(target.get());
        const Rect r = ReadRect(RenderRect, CaptureHeight, DeviceType);
        ScreenshotTexture->ReadPixels(RectInt{static_cast<int>(r.x), static_cast<int>(r.y),
                                              static_cast<int>(r.width), static_cast<int>(r.height)},
                                     0, 0);
        ScreenshotTexture->Apply();
        camera->targetTexture = previousTarget;
        Graphics::SetRenderTarget(previousActive);
        RenderTexture::ReleaseTemporary(target);
    }
    Capture = false;
    Breadcrumbs::Add("ZQ::Screenshot::LateUpdateCapture::End");
}
