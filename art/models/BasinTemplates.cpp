/*
 * Builds the washing basins entirely in code, with no model files. A style is first turned into a
 * small record of finish, rim size and water colour; the template then assembles mouth, inside,
 * rim, water, splash and trigger volume around one shared mouth size and depth. The finished parts
 * are handed to the AquariumController on the root object, which is what the template returns.
 * Registration only stores the templates by name, and objects appear when one is called.
 */
#include "art/models/BasinTemplates.h"

#include "art/models/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "shirt/basin/AquariumController.h"
#include "shirt/basin/Wobbble.h"

namespace {
// Holds only what differs between styles. The rim grows outwards from the mouth, so its width can
// change without touching the opening, the water or the trigger.
struct Look {
    const char* name;
    float style;       // the basin shader's "_Style"
    Color tint;
    float rimWidth;
    float rimHeight;
    Color water;       // plain water: colour and opacity
};

// Finishes of the same body share a style number and rim size and differ in tint and water: copper
// is style 0 like tin, with a tint of 0xf0a878 and its own slightly larger rim.
Look LookOf(BasinTemplates::Style style) {
    switch (style) {
        case BasinTemplates::Style::Wood:
            return {"basin_wood", 1, Color::White(), 0.2f, 0.13f, Color(0.38f, 0.72f, 0.76f, 0.7f)};
        case BasinTemplates::Style::Marble:
            return {"basin_marble", 2, Color::White(), 0.28f, 0.07f, Color(0.5f, 0.86f, 0.92f, 0.6f)};
        // The same three bodies in other finishes: the tin hammered from copper or enamelled, the wood
        // a dark red cedar, the stone a green jade or a rose quartz.
        case BasinTemplates::Style::Copper:
            return {"basin_copper", 0, Color::FromHex(0xf0a878), 0.14f, 0.1f, Color(0.45f, 0.78f, 0.86f, 0.66f)};
        case BasinTemplates::Style::Enamel:
            return {"basin_enamel", 0, Color::FromHex(0xa6d8f2), 0.12f, 0.09f, Color(0.4f, 0.8f, 0.92f, 0.62f)};
        case BasinTemplates::Style::Cedar:
            return {"basin_cedar", 1, Color::FromHex(0xd08a68), 0.2f, 0.13f, Color(0.36f, 0.7f, 0.74f, 0.7f)};
        case BasinTemplates::Style::Jade:
            return {"basin_jade", 2, Color::FromHex(0xb4e6c6), 0.28f, 0.07f, Color(0.46f, 0.84f, 0.86f, 0.6f)};
        case BasinTemplates::Style::Rose:
            return {"basin_rose", 2, Color::FromHex(0xf8c6cf), 0.28f, 0.07f, Color(0.52f, 0.84f, 0.92f, 0.6f)};
        // Tin doubles as the fallback, so a style without a case still gets a complete look.
        case BasinTemplates::Style::Tin:
        default:
            return {"basin_tin", 0, Color::White(), 0.12f, 0.09f, Color(0.42f, 0.8f, 0.9f, 0.64f)};
    }
}

// The inside of a box open at the top: walls and floor, normals facing in.
std::shared_ptr<Mesh> OpenBox(float w, float d, float bottom, float top) {
    const float x = w * 0.5f, z = d * 0.5f;
    std::vector<Vec3> v, n;
    std::vector<uint32_t> t;
    // Each face adds its own four vertices instead of sharing corners, so every wall keeps one
    // flat normal up to the edge. For the second face base is 4, giving triangles 4, 5, 6 and 4,
    // 6, 7.
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 e, Vec3 normal) {
        const auto base = static_cast<uint32_t>(v.size());
        for (const Vec3& p : {a, b, c, e}) {
            v.push_back(p);
            n.push_back(normal);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) t.push_back(base + i);
    };
    // The corner order matters: in all five faces the cross product of the first two edges points
    // opposite to the given normal. A face listed the other way round would be wound against the
    // rest.
    face({-x, bottom, -z}, {x, bottom, -z}, {x, bottom, z}, {-x, bottom, z}, {0, 1, 0});
    face({-x, bottom, z}, {x, bottom, z}, {x, top, z}, {-x, top, z}, {0, 0, -1});
    face({-x, bottom, -z}, {-x, top, -z}, {x, top, -z}, {x, bottom, -z}, {0, 0, 1});
    face({-x, bottom, -z}, {-x, bottom, z}, {-x, top, z}, {-x, top, -z}, {1, 0, 0});
    face({x, bottom, -z}, {x, top, -z}, {x, top, z}, {x, bottom, z}, {-1, 0, 0});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateBounds();
    return mesh;
}

MeshRenderer* Part(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material, Vec3 at, Vec3 euler = Vec3(0.0f)) {
    auto* r = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    // The material is shared, not copied: the inside and the four rims use one body material, so a
    // change to it shows on all of them.
    r->SetSharedMaterial(std::move(material));
    r->transform()->localPosition = at;
    if (euler != Vec3(0.0f)) r->transform()->SetLocalEulerAngles(euler);
    return r;
}

ParticleSystem* Splash(Transform* parent, Transform* plane) {
    GameObject* obj = GameObject::Create("Splash", parent);
    // Starts slightly above the collision plane, which lies at WaterLevel and ends the life of a
    // drop that touches it.
    obj->transform()->localPosition = Vec3(0, BasinTemplates::WaterLevel + 0.02f, 0);
    obj->transform()->SetLocalEulerAngles(Vec3(-90, 0, 0));
    auto* splash = obj->AddComponent<ParticleSystem>();
    splash->playOnAwake = false;
    splash->loop = false;
    splash->duration = 0.5f;
    // With no steady rate, the drops come only from the two bursts, 100 in all within 0.08
    // seconds.
    splash->rateOverTime = 0;
    splash->bursts = {{0.0f, 70}, {0.08f, 30}};
    splash->shape = ParticleSystem::Shape::Cone;
    splash->coneAngle = 38;
    splash->radius = 0.55f;
    splash->startSpeed = ParticleRange(1.8f, 3.6f);
    splash->startSize = ParticleRange(0.05f, 0.11f);
    splash->startLifetime = ParticleRange(0.5f, 0.9f);
    splash->gravityModifier = 0.9f;
    splash->endSizeMultiplier = 0.5f;
    splash->startColor = ParticleColor::TwoColors(Color(0.86f, 0.95f, 1.0f, 0.95f), Color(0.7f, 0.88f, 0.97f, 0.9f));
    // Drops fall back into the water and are gone.
    splash->collision.enabled = true;
    splash->collision.SetPlane(0, plane);
    splash->collision.bounce = 0;
    splash->collision.lifetimeLoss = 1;
    return splash;
}
}  // namespace

namespace BasinTemplates {
Template<AquariumController> Build(Style style) {
    // The style is captured by value, so the template can outlive this call. Each use makes fresh
    // meshes and materials, and basins share none of them.
    return [style](Transform* parent) {
        using namespace BasinTemplates;
        const Look look = LookOf(style);
        GameObject* root = GameObject::Create(look.name, parent);
        auto* basin = root->AddComponent<AquariumController>();
        const float w = MouthWidth, d = MouthDepth, mat = 0.03f;

        // The mouth through the table top, the inside below it and the rim around it.
        auto hole = std::make_shared<Material>(Shader::Find("basin_hole"));
        Part(root->transform(), "Mouth", Mesh::Quad(w, d), hole, Vec3(0, mat, 0), Vec3(90, 0, 0));
        auto body = std::make_shared<Material>(Shader::Find("basin"));
        body->Name = look.name;
        body->SetFloat("_Style", look.style);
        body->SetColor("_Color", look.tint);
        Part(root->transform(), "Inside", OpenBox(w, d, Floor, mat), body, Vec3(0.0f));
        // y is the centre of the rim, placed so that its underside rests at mat: for tin 0.03 +
        // 0.045 = 0.075, a rim from 0.03 to 0.12.
        const float rw = look.rimWidth, rh = look.rimHeight, y = mat + rh * 0.5f;
        // Front and back are longer by two rim widths and fill the corners; the sides span only
        // the depth, so the pieces meet without overlapping.
        Part(root->transform(), "RimFront", Mesh::Cube({w + 2 * rw, rh, rw}), body, {0, y, -(d + rw) * 0.5f});
        Part(root->transform(), "RimBack", Mesh::Cube({w + 2 * rw, rh, rw}), body, {0, y, (d + rw) * 0.5f});
        Part(root->transform(), "RimLeft", Mesh::Cube({rw, rh, d}), body, {-(w + rw) * 0.5f, y, 0});
        Part(root->transform(), "RimRight", Mesh::Cube({rw, rh, d}), body, {(w + rw) * 0.5f, y, 0});

        // The water, lying flat (the grid faces -z; turned, it faces up).
        auto water = std::make_shared<Material>(Shader::Find("water"));
        water->Name = "Water";
        water->SetColor("_WaterColor", look.water);
        water->SetVector("_Size", Vec4(w, d, 0, 0));
        // The sheet is 0.01 smaller than the mouth, leaving 0.005 to each wall so their surfaces
        // do not coincide.
        MeshRenderer* surface = Part(root->transform(), "Water", Mesh::Grid(w - 0.01f, d - 0.01f, 54, 42), water,
                                     Vec3(0, WaterLevel, 0), Vec3(90, 0, 0));
        auto* slosh = surface->gameObject()->AddComponent<Wobbble>();
        slosh->MaxWobble = 0.02f;
        slosh->WobbleSpeed = 1.2f;
        slosh->Recovery = 1.5f;

        GameObject* plane = GameObject::Create("DripPlane", root->transform());
        plane->tag = "DripPlane";
        plane->transform()->localPosition = Vec3(0, WaterLevel, 0);

        // The water volume: the shirt is in the water once its box reaches below the surface.
        auto* volume = root->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        // Centre and height are taken from the same two levels, so the box runs exactly from the
        // floor to the water surface.
        volume->center = Vec3(0, (WaterLevel + Floor) * 0.5f, 0);
        volume->size = Vec3(w, WaterLevel - Floor, d);
        root->layer = WaterLayer;

        basin->WaterRenderer = surface;
        basin->SplashParticles = Splash(root->transform(), plane->transform());
        basin->ColorWaterDuration = 1.2f;
        basin->WavesDuration = 0.9f;
        return basin;
    };
}

// The names repeat those in LookOf by hand. A new style needs its case there as well as a line
// here; without the case it would be built as tin.
void Register(TemplateRegistry& registry) {
    registry.AddBasin("basin_tin", Build(Style::Tin));
    registry.AddBasin("basin_wood", Build(Style::Wood));
    registry.AddBasin("basin_marble", Build(Style::Marble));
    registry.AddBasin("basin_copper", Build(Style::Copper));
    registry.AddBasin("basin_enamel", Build(Style::Enamel));
    registry.AddBasin("basin_cedar", Build(Style::Cedar));
    registry.AddBasin("basin_jade", Build(Style::Jade));
    registry.AddBasin("basin_rose", Build(Style::Rose));
}
}  // namespace BasinTemplates
