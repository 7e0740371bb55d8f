#pragma once
// The workshop the level plays in, built from the render layer's procedural meshes: the main camera
// looking down at the work table, the light, a tiled wall with a window and a shelf of dye jars, a line
// of finished shirts drying, the floor and the table. Also the stand-in look of the shirt until its
// model exists.
#include <memory>

#include "platform/core/Scene.h"
#include "shirt/camera/ZoomData.h"

class Camera;
class Mesh;
class MeshRenderer;
class Texture2D;

class WorkshopBackdrop {
public:
    static constexpr float TableTop = 0.0f;
    // The jar shelf on the wall, under the room (what the first shop shelves replace).
    static constexpr const char* JarShelfName = "JarShelf";
    // The top of the cutting mat on the table, where the shirt lies.
    static constexpr float MatTop = TableTop + 0.03f;
    // The view through the window (a GameplayBackground: one time of day per level, in turn).
    static constexpr const char* WindowViewName = "WindowView";

    // Builds the room; returns the main camera, standing at StartFraming().
    static Camera* Build(Transform* parent = nullptr);
    // Where the camera starts: the table, the customer behind it and the wall.
    static ZoomData StartFraming();
    // A framing that looks down at `subject` at `pitch` degrees from `distance` away, with `subject`
    // shown `lift` (a fraction of the picture's height) above the picture's centre, which leaves room for
    // the controls along the bottom edge.
    static ZoomData LookingAt(Vec3 subject, float distance, float pitch, float fieldOfView, float lift = 0);
    // One flat-shaded prop of the room's palette: a mesh in a colour at a local position and rotation.
    static MeshRenderer* Prop(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color,
                              Vec3 at, Vec3 euler = Vec3(0), bool flat = true);
    // A prop showing a texture (the wall, the floor, wallpapers).
    static MeshRenderer* Textured(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
                                  std::shared_ptr<Texture2D> texture, Vec3 at, Vec3 euler);
};
