/*
 * Builds the workshop scenery in code from simple meshes, plain colours and two textures painted
 * pixel by pixel. Build sets the light, creates the camera it returns, then hangs the props under
 * one "Workshop" object, each through Prop or Textured. Positions are relative to that object, and
 * +z leads away from the camera towards the wall.
 */
#include "content/WorkshopBackdrop.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace {
// Creates one object with a mesh and a lit material. The rotation is set only when it differs from
// zero.
MeshRenderer* Prop(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at,
                   Vec3 euler = Vec3(0), bool flat = true) {
    auto* r = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(MeshRenderer::LitMaterial(color, flat));
    r->transform()->localPosition = at;
    if (euler != Vec3(0)) r->transform()->SetLocalEulerAngles(euler);
    return r;
}

// Warm plaster above a painted band and square tiles below it.
std::shared_ptr<Texture2D> WallTexture() {
    const int w = 256, h = 160;
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = static_cast<float>(y) / h;
            Color c = Color::Lerp(Color::FromHex(0xffeedd), Color::FromHex(0xffdccc), v);
            // Of the 160 rows, 0 to 57 are tiles, 58 to 63 the painted stripe, and the rest
            // plaster.
            if (v < 0.36f) {
                c = Color::FromHex(0xc4ece6);
                // One darker pixel in every 16, across and down, draws the joints.
                if (x % 16 < 1 || y % 16 < 1) c = Color::FromHex(0xa9d9d2);
            } else if (v < 0.4f) {
                c = Color::FromHex(0xff8fa3);
            } else if ((x / 8 + y / 8) % 2 == 0) {
                // A faint checkerboard of 8-pixel squares, 1.5 percent darker, breaks up the
                // plaster.
                c = c * 0.985f;
            }
            // Set after the scaling above, so each pixel ends up opaque.
            c.a = 1;
            t->SetPixel(x, y, c);
        }
    t->Apply();
    return t;
}

// Wooden floor boards.
std::shared_ptr<Texture2D> FloorTexture() {
    const int w = 64, h = 64;
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // x / 16 is an integer division, so the grain's phase is constant within a board and
            // jumps by 2.3 at the next; the texture holds four boards. Brightness varies by at
            // most 4 percent.
            float grain = 0.04f * std::sin(y * 0.9f + (x / 16) * 2.3f);
            Color c = Color::FromHex(0xd9a26f) * (1.0f + grain);
            // The first column of each board is darkened as the gap between boards.
            if (x % 16 == 0) c = c * 0.86f;
            c.a = 1;
            t->SetPixel(x, y, c);
        }
    t->Apply();
    return t;
}

// Prop assigns a plain material first; it is then replaced by a non-flat one that carries the
// texture.
MeshRenderer* Textured(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Texture2D> texture, Vec3 at, Vec3 euler) {
    auto* r = Prop(parent, name, std::move(mesh), Color::White(), at, euler);
    auto material = MeshRenderer::LitMaterial(Color::White(), false);
    material->SetTexture("_MainTex", std::move(texture));
    r->SetSharedMaterial(material);
    return r;
}
}  // namespace

Camera* WorkshopBackdrop::Build(Transform* parent) {
    // These are static settings, so they apply beyond the objects created here.
    RenderSettings::lightDirection = Vec3(-0.45f, 0.8f, -0.55f);
    RenderSettings::ambientColor = Color(0.55f, 0.54f, 0.6f, 1);

    auto* camera = GameObject::Create("Main Camera", parent)->AddComponent<Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->transform()->localPosition = Vec3(0, 6.2f, -7.4f);
    camera->transform()->SetLocalEulerAngles(Vec3(31, 0, 0));
    camera->fieldOfView = 56;
    camera->backgroundColor = Color::FromHex(0xffe3d3);

    Transform* room = GameObject::Create("Workshop", parent)->transform();
    // Wall, with the quad facing the camera (-z).
    Textured(room, "Wall", Mesh::Quad(24, 15), WallTexture(), Vec3(0, 3.3f, 5), Vec3(0));
    Textured(room, "Floor", Mesh::Quad(24, 16), FloorTexture(), Vec3(0, -2.2f, 0), Vec3(90, 0, 0));

    // A window with a sunny sky and a frame.
    Prop(room, "WindowFrame", Mesh::Cube(Vec3(2.8f, 2.2f, 0.1f)), Color::FromHex(0xffffff),
         Vec3(-2.5f, 2.75f, 4.9f));
    // Frame, sky and bars are equally thick and each sits 0.05 nearer the camera than the last, so
    // their front faces never coincide. The smaller sky leaves a 0.15 border of frame.
    Prop(room, "WindowSky", Mesh::Cube(Vec3(2.5f, 1.9f, 0.1f)), Color::FromHex(0x9ad8ff),
         Vec3(-2.5f, 2.75f, 4.85f));
    Prop(room, "WindowBar", Mesh::Cube(Vec3(0.1f, 1.9f, 0.1f)), Color::FromHex(0xffffff),
         Vec3(-2.5f, 2.75f, 4.8f));
    Prop(room, "WindowBarH", Mesh::Cube(Vec3(2.5f, 0.1f, 0.1f)), Color::FromHex(0xffffff),
         Vec3(-2.5f, 2.75f, 4.8f));

    // A shelf of dye jars on the right.
    Prop(room, "Shelf", Mesh::Cube(Vec3(3.6f, 0.14f, 0.7f)), Color::FromHex(0xb97a4a),
         Vec3(2.6f, 2.5f, 4.6f));
    const unsigned jars[] = {0xff4f79, 0xffb627, 0x3ec1d3, 0x8c6cf2, 0x5ccb5f};
    for (int i = 0; i < 5; ++i) {
        // The jars stand at x 1.2 to 4.0, within the shelf's 0.8 to 4.4.
        float x = 1.2f + i * 0.7f;
        // The shelf's top is at 2.5 + 0.07 = 2.57, and a jar 0.62 high centred at 2.88 starts
        // there and ends at 3.19, where the lid begins.
        Prop(room, "Jar", Mesh::Cylinder(0.24f, 0.62f, 16), Color::FromHex(jars[i]), Vec3(x, 2.88f, 4.55f));
        Prop(room, "Lid", Mesh::Cylinder(0.26f, 0.12f, 16), Color::FromHex(0xfff4e6), Vec3(x, 3.25f, 4.55f));
    }

    // Finished shirts drying on a line across the wall.
    Prop(room, "Line", Mesh::Cube(Vec3(12, 0.03f, 0.03f)), Color::FromHex(0x6b5b7b), Vec3(0, 4.25f, 4.4f));
    const unsigned shirts[] = {0xff6b8b, 0x2ec4b6, 0xffc93c, 0x8c6cf2, 0x4d9de0, 0xff9f1c};
    for (int i = 0; i < 6; ++i) {
        // Six shirts 1.8 apart, from -4.5 to 4.5, centred on the line.
        float x = -4.5f + i * 1.8f;
        Color c = Color::FromHex(shirts[i]);
        Prop(room, "DryingShirt", Mesh::Cube(Vec3(0.7f, 0.8f, 0.05f)), c, Vec3(x, 3.8f, 4.4f),
             Vec3(0, 0, (i % 2 ? 3 : -4)));
        // The sleeves share the body's colour and tilt, so the two boxes read as one shirt;
        // changing one angle means changing both.
        Prop(room, "DryingSleeves", Mesh::Cube(Vec3(1.1f, 0.26f, 0.05f)), c, Vec3(x, 4.08f, 4.4f),
             Vec3(0, 0, (i % 2 ? 3 : -4)));
        Prop(room, "Peg", Mesh::Cube(Vec3(0.08f, 0.22f, 0.08f)), Color::FromHex(0xfff4e6),
             Vec3(x, 4.25f, 4.36f));
    }

    // The work table: a thick top on four legs, with a cutting mat.
    Prop(room, "TableTop", Mesh::Cube(Vec3(5.6f, 0.35f, 4.4f)), Color::FromHex(0xe0a46a),
         Vec3(0, TableTop - 0.18f, 0.2f));
    // The legs reach up to TableTop - 0.35, just inside the top, whose underside is at TableTop -
    // 0.355, so no gap shows.
    for (float x : {-2.5f, 2.5f})
        for (float z : {-1.8f, 2.2f})
            Prop(room, "TableLeg", Mesh::Cube(Vec3(0.35f, 2.0f, 0.35f)), Color::FromHex(0xb97a4a),
                 Vec3(x, TableTop - 1.35f, z));
    // The mat's underside sinks slightly into the table and its surface ends 0.03 above TableTop.
    Prop(room, "Mat", Mesh::Cube(Vec3(4.0f, 0.04f, 3.2f)), Color::FromHex(0x7fd1c7),
         Vec3(0, TableTop + 0.01f, 0.1f));
    return camera;
}
