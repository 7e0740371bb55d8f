/*
 * Builds the room a level is played in from coloured boxes, cylinders and quads, and paints its
 * wall, floor and window views pixel by pixel. Build sets the shared light, places the camera at
 * StartFraming and then hangs the room under one Workshop node, making its solid pieces through
 * Prop and Textured. LookingAt stands apart: it only turns a subject into a camera framing and
 * touches no scene state. Pieces near the wall are layered by small steps in z, smaller being
 * nearer the camera, so moving one can hide another.
 */
#include "art/models/WorkshopBackdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/CachedImage.h"
#include "platform/render/Texture2D.h"
#include "art/models/SetTextureOnAwake.h"
#include "ui/GameplayBackground.h"

// Position and rotation are local to the parent. A zero rotation is skipped, which leaves the new
// object's own. The returned renderer stays part of the scene object and is there for further
// changes.
MeshRenderer* WorkshopBackdrop::Prop(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
                                    Color color, Vec3 at, Vec3 euler, bool flat) {
    auto* r = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(MeshRenderer::LitMaterial(color, flat));
    r->transform()->localPosition = at;
    if (euler != Vec3(0)) r->transform()->SetLocalEulerAngles(euler);
    return r;
}

// Goes through Prop, whose default material is flat-shaded, then swaps that for a white one that
// is not, so the two steps must keep this order. The texture is handed to SetTextureOnAwake
// instead of being set here.
MeshRenderer* WorkshopBackdrop::Textured(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
                                        std::shared_ptr<Texture2D> texture, Vec3 at, Vec3 euler) {
    auto* r = Prop(parent, name, std::move(mesh), Color::White(), at, euler);
    r->SetSharedMaterial(MeshRenderer::LitMaterial(Color::White(), false));
    SetTextureOnAwake::Add(r->gameObject(), std::move(texture));
    return r;
}

namespace {

// Warm plaster above a painted band and square tiles below it.
std::shared_ptr<Texture2D> WallTexture() {
    const int w = 256, h = 160;
    return CachedTexture("backdrop-wall", w, h, TextureFormat::RGB24, true, [&](Texture2D& t) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // With 160 rows, tiles fill rows 0 to 57, the painted band rows 58 to 63, and
                // plaster the rest.
                const float v = static_cast<float>(y) / h;
                Color c = Color::Lerp(Color::FromHex(0xffeedd), Color::FromHex(0xffdccc), v);
                if (v < 0.36f) {
                    c = Color::FromHex(0xc4ece6);
                    // Joints fall every 16 pixels both ways; 256 is a multiple of 16, so the
                    // columns still line up if the picture repeats sideways.
                    if (x % 16 < 1 || y % 16 < 1) c = Color::FromHex(0xa9d9d2);
                } else if (v < 0.4f) {
                    c = Color::FromHex(0xff8fa3);
                } else if ((x / 8 + y / 8) % 2 == 0) {
                    c = c * 0.985f;
                }
                c.a = 1;
                t.SetPixel(x, y, c);
            }
    });
}

// The times of day the window shows, in turn: morning, noon, afternoon, sunset.
constexpr int kTimesOfDay = 4;

// Eases from 0 at edge0 to 1 at edge1, flat at both ends: a quarter of the way gives about 0.16,
// halfway 0.5. The edges must differ, since their difference is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The sky over the rooftops at one time of day: a gradient, the sun, a few clouds, a row of houses.
std::shared_ptr<Sprite> WindowView(int time) {
    // sunAt is a share of the picture's width and height from the bottom left; sunSize is the
    // sun's radius in picture heights.
    struct Look {
        Color top, horizon, sun, cloud, roofs;
        Vec2 sunAt;
        float sunSize;
    };
    static const Look looks[kTimesOfDay] = {
        {Color::FromHex(0x8fc9f2), Color::FromHex(0xffe1cf), Color::FromHex(0xfff3b0), Color::FromHex(0xffffff),
         Color::FromHex(0x9fb6c9), {0.22f, 0.3f}, 0.09f},
        {Color::FromHex(0x4fa8ec), Color::FromHex(0xbfe6ff), Color::FromHex(0xfffbe0), Color::FromHex(0xffffff),
         Color::FromHex(0x86a5bd), {0.78f, 0.78f}, 0.08f},
        {Color::FromHex(0x5d95d6), Color::FromHex(0xffd59a), Color::FromHex(0xffe08a), Color::FromHex(0xfff1dc),
         Color::FromHex(0x8a8fae), {0.7f, 0.45f}, 0.09f},
        {Color::FromHex(0x5b4b8a), Color::FromHex(0xff9a6b), Color::FromHex(0xffc46b), Color::FromHex(0xffb3a0),
         Color::FromHex(0x4d3f6e), {0.4f, 0.2f}, 0.13f},
    };
    const Look& look = looks[time % kTimesOfDay];
    const int w = 160, h = 120;
    const Vec2 clouds[] = {{0.25f, 0.72f}, {0.33f, 0.75f}, {0.29f, 0.8f}, {0.68f, 0.6f}, {0.75f, 0.62f},
                           {0.71f, 0.67f}, {0.52f, 0.88f}, {0.58f, 0.9f}};
    // The number is part of the name so that the four views do not share one cached texture.
    auto texture = CachedTexture("backdrop-window-" + std::to_string(time), w, h, TextureFormat::RGB24, true, [&](Texture2D& t) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;  // v = 0 at the bottom
                Color c = Color::Lerp(look.horizon, look.top, Smooth(0.1f, 0.95f, v));
                // Sideways distance is stretched by 160/120 to count in picture heights like dy;
                // otherwise the sun would come out oval.
                const float dx = (u - look.sunAt.x) * w / h, dy = v - look.sunAt.y;
                const float d = std::sqrt(dx * dx + dy * dy);
                // The glow goes on first and the disc over it. Morning's sun, size 0.09, is solid
                // to 0.081, ends at 0.09 and glows out to 0.27.
                c = Color::Lerp(c, look.sun, 0.45f * (1 - Smooth(0, look.sunSize * 3, d)));
                c = Color::Lerp(c, look.sun, 1 - Smooth(look.sunSize * 0.9f, look.sunSize, d));
                float cloud = 0;
                for (size_t i = 0; i < std::size(clouds); ++i) {
                    const Vec2 at = clouds[(i + static_cast<size_t>(time) * 3) % std::size(clouds)] + Vec2(0.08f * time, 0);
                    // The offset wraps into -0.5 to 0.5, so a puff crossing the right edge returns
                    // on the left: u 0.05 and a centre of 0.95 give 0.1, not -0.9. Adding 1.5
                    // keeps fmod's input positive. The factors 0.8 and 1.6 make a puff twice as
                    // wide as it is tall.
                    const float cx = (std::fmod(u - at.x + 1.5f, 1.0f) - 0.5f) * w / h * 0.8f, cy = (v - at.y) * 1.6f;
                    // Taking the strongest puff, not the sum, keeps the cover at 1 or below and
                    // merges overlapping puffs into one cloud.
                    cloud = std::max(cloud, 1 - Smooth(0.055f, 0.07f, std::sqrt(cx * cx + cy * cy)));
                }
                c = Color::Lerp(c, look.cloud, cloud * 0.9f);
                // Rooftops along the bottom: houses of varied height with pitched roofs.
                const int house = x / 20;
                // Eaves height follows the house number: houses 0 to 3 get 0.14, 0.20, 0.18 and
                // 0.16, then the pattern repeats.
                const float base = 0.14f + 0.06f * ((house * 7) % 4) / 3.0f;
                // The roof adds nothing at a house's left edge and 0.08 at its middle, so house 1
                // rises from 0.20 to 0.28.
                const float ridge = base + 0.08f * (1 - std::abs((x % 20) / 10.0f - 1));
                // Painted after the sun and clouds so that houses cover them; odd houses are a
                // tenth darker to stand apart from their neighbours.
                if (v < ridge) c = Color::Lerp(look.roofs, look.roofs * 0.8f, (house % 2) * 0.5f);
                if (v < base && (x % 20 > 5 && x % 20 < 10) && (y % 6 > 2) && v > 0.05f)
                    c = time == 3 ? Color::FromHex(0xffd98a) : look.roofs * 1.12f;  // windows, lit at dusk
                c.a = 1;
                t.SetPixel(x, y, c);
            }
    });
    return Sprite::Create(texture);
}

// Wooden floor boards.
std::shared_ptr<Texture2D> FloorTexture() {
    const int w = 64, h = 64;
    return CachedTexture("backdrop-floor", w, h, TextureFormat::RGB24, true, [&](Texture2D& t) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The integer x / 16 numbers the board, so the grain shifts from board to board
                // but stays constant across one.
                float grain = 0.04f * std::sin(y * 0.9f + (x / 16) * 2.3f);
                Color c = Color::FromHex(0xd9a26f) * (1.0f + grain);
                if (x % 16 == 0) c = c * 0.86f;
                c.a = 1;
                t.SetPixel(x, y, c);
            }
    });
}
}  // namespace

// The view's centre line falls 31 degrees from a height of 6.2 and passes about 0.3 above the
// table's back edge at z 2.4, which leaves the wall in the upper half.
ZoomData WorkshopBackdrop::StartFraming() {
    return {Vec3(0, 6.2f, -7.4f), Vec3(31, 0, 0), 56};
}

// At distance 10, a 60 degree field and lift 0.1, half the picture height is 5.77, so the aim
// drops 1.15 along the camera's up and the subject appears a tenth of the height above centre. The
// shift is square to the view, so the subject's depth stays at the given distance.
ZoomData WorkshopBackdrop::LookingAt(Vec3 subject, float distance, float pitch, float fieldOfView, float lift) {
    const Quat turn = MathUtil::EulerToQuat(Vec3(pitch, 0, 0));
    const Vec3 forward = turn * Vec3(0, 0, 1), up = turn * Vec3(0, 1, 0);
    // Aiming below the subject by the lift's share of the picture height at that distance raises it.
    const float halfHeight = distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vec3 aim = subject - up * (2 * lift * halfHeight);
    return {aim - forward * distance, Vec3(pitch, 0, 0), fieldOfView};
}

// RenderSettings is shared state, so the light set here outlasts the room. Camera and room are
// siblings under the parent, and moving the room leaves the camera where it is.
Camera* WorkshopBackdrop::Build(Transform* parent) {
    RenderSettings::lightDirection = Vec3(-0.45f, 0.8f, -0.55f);
    RenderSettings::ambientColor = Color(0.55f, 0.54f, 0.6f, 1);

    auto* camera = GameObject::Create("Main Camera", parent)->AddComponent<Camera>();
    camera->gameObject()->tag = "MainCamera";
    const ZoomData start = StartFraming();
    camera->transform()->localPosition = start.Position;
    camera->transform()->SetLocalEulerAngles(start.Rotation);
    camera->fieldOfView = start.FieldOfView;
    camera->backgroundColor = Color::FromHex(0xffe3d3);

    Transform* room = GameObject::Create("Workshop", parent)->transform();
    // Wall, with the quad facing the camera (-z).
    Textured(room, "Wall", Mesh::Quad(24, 15), WallTexture(), Vec3(0, 3.3f, 5), Vec3(0));
    Textured(room, "Floor", Mesh::Quad(24, 16), FloorTexture(), Vec3(0, -2.2f, 0), Vec3(90, 0, 0));

    // A window with a sunny sky and a frame.
    Prop(room, "WindowFrame", Mesh::Cube(Vec3(2.8f, 2.2f, 0.1f)), Color::FromHex(0xffffff),
         Vec3(-2.5f, 2.75f, 4.9f));
    // The view outside: the time of day moves on from level to level.
    auto* sky = GameObject::Create(WindowViewName, room)->AddComponent<SpriteRenderer>();
    // The frame's front face is at z 4.85, the view at 4.84 and the bars reach forward to 4.75, so
    // each shows over the one before. The frame is 0.3 larger each way, leaving a 0.15 border.
    sky->transform()->localPosition = Vec3(-2.5f, 2.75f, 4.84f);
    sky->size = Vec2(2.5f, 1.9f);
    auto* view = sky->gameObject()->AddComponent<GameplayBackground>();
    view->Renderer = sky;
    for (int time = 0; time < kTimesOfDay; ++time) view->BackgroundsList.push_back(WindowView(time));
    // Comes last, once the renderer and the list it picks from are set.
    view->ChangeBG(0);
    Prop(room, "WindowBar", Mesh::Cube(Vec3(0.1f, 1.9f, 0.1f)), Color::FromHex(0xffffff),
         Vec3(-2.5f, 2.75f, 4.8f));
    Prop(room, "WindowBarH", Mesh::Cube(Vec3(2.5f, 0.1f, 0.1f)), Color::FromHex(0xffffff),
         Vec3(-2.5f, 2.75f, 4.8f));

    // A shelf of dye jars on the right (the shop's shelves replace it).
    Transform* jarShelf = GameObject::Create(JarShelfName, room)->transform();
    Prop(jarShelf, "Shelf", Mesh::Cube(Vec3(3.6f, 0.14f, 0.7f)), Color::FromHex(0xb97a4a),
         Vec3(2.6f, 2.5f, 4.6f));
    const unsigned jars[] = {0xff4f79, 0xffb627, 0x3ec1d3, 0x8c6cf2, 0x5ccb5f};
    // Jars stand from the shelf's top at 2.57 up to 3.19, where the lids begin. The count must
    // match the colour list.
    for (int i = 0; i < 5; ++i) {
        float x = 1.2f + i * 0.7f;
        Prop(jarShelf, "Jar", Mesh::Cylinder(0.24f, 0.62f, 16), Color::FromHex(jars[i]),
             Vec3(x, 2.88f, 4.55f));
        Prop(jarShelf, "Lid", Mesh::Cylinder(0.26f, 0.12f, 16), Color::FromHex(0xfff4e6), Vec3(x, 3.25f, 4.55f));
    }

    // Finished shirts drying on a line across the wall.
    Prop(room, "Line", Mesh::Cube(Vec3(12, 0.03f, 0.03f)), Color::FromHex(0x6b5b7b), Vec3(0, 4.25f, 4.4f));
    const unsigned shirts[] = {0xff6b8b, 0x2ec4b6, 0xffc93c, 0x8c6cf2, 0x4d9de0, 0xff9f1c};
    // Shirts hang from x -4.5 to 4.5, tilted -4 and 3 degrees in turn. Body and sleeves share
    // colour and tilt to read as one garment, and the peg sits slightly nearer the camera so it
    // shows in front.
    for (int i = 0; i < 6; ++i) {
        float x = -4.5f + i * 1.8f;
        Color c = Color::FromHex(shirts[i]);
        Prop(room, "DryingShirt", Mesh::Cube(Vec3(0.7f, 0.8f, 0.05f)), c, Vec3(x, 3.8f, 4.4f),
             Vec3(0, 0, (i % 2 ? 3 : -4)));
        Prop(room, "DryingSleeves", Mesh::Cube(Vec3(1.1f, 0.26f, 0.05f)), c, Vec3(x, 4.08f, 4.4f),
             Vec3(0, 0, (i % 2 ? 3 : -4)));
        Prop(room, "Peg", Mesh::Cube(Vec3(0.08f, 0.22f, 0.08f)), Color::FromHex(0xfff4e6),
             Vec3(x, 4.25f, 4.36f));
    }

    // The work table: a thick top on four legs, with a cutting mat.
    Prop(room, "TableTop", Mesh::Cube(Vec3(5.6f, 0.35f, 4.4f)), Color::FromHex(0xe0a46a),
         Vec3(0, TableTop - 0.18f, 0.2f));
    // Legs run from -2.35 to -0.35, ending just inside the table top above and below the floor at
    // -2.2, so no gap shows at either end.
    for (float x : {-2.5f, 2.5f})
        for (float z : {-1.8f, 2.2f})
            Prop(room, "TableLeg", Mesh::Cube(Vec3(0.35f, 2.0f, 0.35f)), Color::FromHex(0xb97a4a),
                 Vec3(x, TableTop - 1.35f, z));
    // The mat is 0.04 thick around 0.01, so its upper face is at 0.03, which is MatTop; change
    // them together.
    Prop(room, "Mat", Mesh::Cube(Vec3(4.0f, 0.04f, 3.2f)), Color::FromHex(0x7fd1c7),
         Vec3(0, TableTop + 0.01f, 0.1f));
    return camera;
}
