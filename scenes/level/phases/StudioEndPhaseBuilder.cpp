// The free studio's end: the open shirt framed as at its reveal, a camera of its own for the shot on the
// table the studio's shelf keeps, the level's confirm control to go back, and the "kept" message.
#include "level/StudioEndPhase.h"
#include "platform/render/Camera.h"
#include "scenes/level/PhaseBuilders.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/camera/Zoomable.h"
#include "ui/AutoDisposeMessage.h"

LevelPhase* PhaseBuilders::StudioEnd(PhaseSite& site) {
    FrameShirt(site, WorkShot::Reveal);
    auto* phase = site.Object->AddComponent<StudioEndPhase>();
    phase->Controls = site.Scene.Hud.Controls;
    phase->ShowMessage = [](const std::string& phrase) { AutoDisposeMessage::ShowPhrase(phrase); };
    phase->DontJump = true;  // the shirt lies open where the unfold left it
    // The shot looks at the open shirt from where the reveal does, on a card's 3:4 picture; the camera stands in
    // the room, not on the phase's object, which slides in and out.
    auto* camera = GameObject::Create("StudioTableCamera")->AddComponent<Camera>();
    camera->transform()->SetPosition(site.Zoom->ZoomData.Position);
    camera->transform()->SetEulerAngles(site.Zoom->ZoomData.Rotation);
    camera->fieldOfView = site.Zoom->ZoomData.FieldOfView * 0.72f;  // the wider picture needs less of the room
    camera->backgroundColor = Color::FromHex(0xffe3d3);
    camera->SetEnabled(false);  // drawn only for its picture
    auto* shot = site.Object->AddComponent<Screenshot>();
    shot->ScreenshotCamera = camera;
    shot->CaptureWidth = 600;
    shot->CaptureHeight = 800;
    shot->RenderRect = Rect(0, 0, 600, 800);
    phase->TableShot = shot;
    return phase;
}
