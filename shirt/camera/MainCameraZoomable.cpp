/*
 * Takes the framing from this object's camera, else the main one, else its own transform with
 * field of view 0.
 */
#include "shirt/camera/MainCameraZoomable.h"

#include "platform/render/Camera.h"

void MainCameraZoomable::Awake() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::main();
    Transform* t = camera ? camera->transform() : transform();
    ZoomData.Position = t->position();
    ZoomData.Rotation = t->eulerAngles();
    ZoomData.FieldOfView = camera ? camera->fieldOfView : 0.0f;
}
