/*
 * Casts rays and spheres at colliders placed by hand and compares hit point, distance, normal and
 * texture coordinate with values from plain geometry. FlatCloth and Down set up the usual scene, a
 * 2 x 2 sheet seen from above. The folded-mesh tests restart a ray just past each hit to reach the
 * layers beneath, and the skinned one bakes its pose into a mesh before a collider can use it. The
 * trigger test works through world frames, because enter and exit are noticed as the frames pass.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
class PhysicsTest : public TestWorld {
protected:
    // A 2 x 2 cloth lying flat at height y, texture u along +x and v along +z.
    MeshCollider* FlatCloth(const char* name, float y, int layer = 0) {
        auto mesh = Mesh::Grid(2, 2, 4, 4);
        auto* c = Make<MeshCollider>(name);
        c->transform()->localPosition = Vec3(0, y, 0);
        c->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));  // the grid's xy plane onto xz
        c->gameObject()->layer = layer;
        c->SetSharedMesh(mesh);
        return c;
    }
    static Ray Down(float x, float z, float y = 5) { return Ray(Vec3(x, y, z), Vec3(0, -1, 0)); }
};

constexpr float kEps = 1e-4f;
}  // namespace

TEST_F(PhysicsTest, RayOnATexturedQuadReportsPointNormalDistanceAndTextureCoordinate) {
    auto* cloth = FlatCloth("cloth", 1.0f);
    struct Case {
        float x, z;
        Vec2 uv;
    };
    // The sheet spans -1..1 on both axes, so u = (x + 1) / 2 and v = (z + 1) / 2: the point (-0.5,
    // 0.5) gives (0.25, 0.75).
    for (const Case& c :
         {Case{0, 0, {0.5f, 0.5f}}, Case{-0.5f, 0.5f, {0.25f, 0.75f}}, Case{0.9f, -0.9f, {0.95f, 0.05f}}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Down(c.x, c.z), hit)) << c.x << "," << c.z;
        EXPECT_EQ(hit.collider, cloth);
        EXPECT_NEAR(hit.distance, 4.0f, kEps);
        EXPECT_NEAR(hit.point.y, 1.0f, kEps);
        EXPECT_NEAR(hit.normal.y, 1.0f, kEps);  // faces the ray's origin
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, kEps) << c.x << "," << c.z;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, kEps) << c.x << "," << c.z;
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Down(1.5f, 0), hit));     // beside it
    // The surface is 4 below the start, beyond the limit of 3.
    EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, 3.0f));  // too short
    EXPECT_FALSE(Physics::Raycast(Down(0, 0, 0.5f), hit));  // starts below it
    // The sheet sits on layer 0 and the mask lets through layer 8 only.
    EXPECT_FALSE(Physics::Raycast(Down(0, 0), hit, Physics::Infinity, Physics::LayerMaskOf({8})));
}

TEST_F(PhysicsTest, CastingFromJustBelowAHitReachesEveryLayerOfAFoldedMesh) {
    // One mesh folded once along x = 0: the right half of the texture lies on top of the left half,
    // mirrored, 0.02 above it.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, 0, -1},
                       {-1, 0, 1},
                       {0, 0, -1},
                       {0, 0, 1},
                       {-1, 0.02f, -1},
                       {-1, 0.02f, 1},
                       {0, 0.02f, -1},
                       {0, 0.02f, 1}});
    mesh->SetUVs({{0, 0}, {0, 1}, {0.5f, 0}, {0.5f, 1}, {1, 0}, {1, 1}, {0.5f, 0}, {0.5f, 1}});
    // The two layers wind in opposite directions, as a real fold would, so a ray from above has to
    // hit triangles whichever way they face.
    mesh->SetTriangles({0, 1, 2, 2, 1, 3, 4, 6, 5, 6, 7, 5});
    auto* collider = Make<MeshCollider>("shirt");
    collider->SetSharedMesh(mesh);

    std::vector<Vec2> layers;
    RaycastHit hit;
    Ray ray = Down(-0.25f, 0.5f);
    // The limit of 5 ends the loop if a ray keeps finding the same surface, and the size check
    // then fails instead of the test hanging.
    while (Physics::Raycast(ray, hit) && layers.size() < 5) {
        layers.push_back(hit.textureCoord);
        // Starting exactly on the hit could find the same layer again. The step is tiny against
        // the gap of 0.02, so the lower layer cannot be skipped.
        ray = Ray(hit.point - Vec3(0, 0.00001f, 0), ray.direction);
    }
    ASSERT_EQ(layers.size(), 2u);
    // At x = -0.25 the upper layer has u = 0.5 + 0.25 / 2 = 0.625 and the lower one u = 0.5 - 0.25
    // / 2 = 0.375.
    EXPECT_NEAR(layers[0].x, 0.625f, kEps);  // the folded-over half first, mirrored about u = 0.5
    EXPECT_NEAR(layers[1].x, 0.375f, kEps);
    EXPECT_NEAR(layers[0].y, 0.75f, kEps);
    EXPECT_NEAR(layers[1].y, 0.75f, kEps);
}

TEST_F(PhysicsTest, SphereCastFindsAMeshTheThinRayMisses) {
    auto* cloth = FlatCloth("cloth", 0.0f);
    RaycastHit hit;
    ASSERT_FALSE(Physics::Raycast(Down(1.05f, 0.5f), hit));
    // The centre passes 0.05 outside the edge at x = 1, within the radius of 0.1. The contact lies
    // on the edge itself, so u is 1 and not the 1.025 that the centre's x would give.
    ASSERT_TRUE(Physics::SphereCast(Down(1.05f, 0.5f), 0.1f, hit));
    EXPECT_EQ(hit.collider, cloth);
    EXPECT_NEAR(hit.point.x, 1.0f, kEps);  // touches the edge
    EXPECT_NEAR(hit.textureCoord.x, 1.0f, kEps);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, kEps);
    // The centre stops where the sphere touches the edge: 5 - sqrt(0.1^2 - 0.05^2) above... at height h
    // with h^2 + 0.05^2 = 0.1^2.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.01f - 0.0025f), 1e-3f);
    // Over the middle it lands flat, one radius above the surface.
    ASSERT_TRUE(Physics::SphereCast(Down(0, 0), 0.25f, hit));
    EXPECT_NEAR(hit.distance, 4.75f, kEps);
    EXPECT_NEAR(hit.textureCoord.x, 0.5f, kEps);
    // The sphere's near side reaches x = 1.25, still clear of the edge.
    EXPECT_FALSE(Physics::SphereCast(Down(1.5f, 0), 0.25f, hit));
}

TEST_F(PhysicsTest, MeshColliderFollowsTheMeshsCurrentShapeAndScale) {
    auto* cloth = FlatCloth("cloth", 0.0f);
    RaycastHit hit;
    std::vector<Vec3> v = cloth->sharedMesh()->vertices();
    for (Vec3& p : v) p.z -= 0.5f;  // local -z is world +y after the rotation
    // The collider is not given the mesh again, so it has to pick up the new vertices from the
    // mesh it shares.
    cloth->sharedMesh()->SetVertices(v);
    ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit));
    EXPECT_NEAR(hit.point.y, 0.5f, kEps);
    cloth->transform()->localScale = Vec3(2, 2, 2);
    ASSERT_TRUE(Physics::Raycast(Down(1.5f, 0), hit));  // now 4 wide
    // The scale also doubles the offset stored in the vertices, from 0.5 to 1. World x = 1.5 is
    // local 0.75, hence u = 1.75 / 2 = 0.875.
    EXPECT_NEAR(hit.point.y, 1.0f, kEps);
    EXPECT_NEAR(hit.textureCoord.x, 0.875f, kEps);
}

TEST_F(PhysicsTest, PrimitiveCollidersAnswerRays) {
    auto* box = Make<BoxCollider>("box");
    box->size = Vec3(2, 1, 2);
    box->transform()->localPosition = Vec3(0, 1, 0);
    auto* ball = Make<SphereCollider>("ball");
    ball->transform()->localPosition = Vec3(5, 0, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Down(0.5f, 0), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, 1.5f, kEps);
    EXPECT_NEAR(hit.normal.y, 1.0f, kEps);
    // The box begins at y = 0.5, so this ray at height 0 passes under it and meets the ball, whose
    // default radius of 0.5 leaves a distance of 4.5.
    ASSERT_TRUE(
        Physics::Raycast(Ray(Vec3(0, 0, 0), Vec3(1, 0, 0)), hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_NEAR(hit.distance, 4.5f, kEps);
    // The ray enters and leaves the box but must report it once, and at height 1 it passes over
    // the ball.
    EXPECT_EQ(Physics::RaycastAll(Ray(Vec3(-5, 1, 0), Vec3(1, 0, 0))).size(), 1u);
}

TEST_F(PhysicsTest, TriggersRaiseEnterAndExitOnceEach) {
    auto* water = Make<BoxCollider>("water");
    water->isTrigger = true;
    water->size = Vec3(2);
    auto* shirt = Make<SphereCollider>("shirt");
    shirt->radius = 0.25f;
    shirt->transform()->localPosition = Vec3(0, 3, 0);
    std::vector<std::string> log;
    // The listeners share one log, so it records the order of calls as well as their number: the
    // water hears of the shirt before the shirt hears of the water.
    water->onTriggerEnter.AddListener([&](Collider* o) { log.push_back("enter " + o->name()); });
    water->onTriggerExit.AddListener([&](Collider* o) { log.push_back("exit " + o->name()); });
    shirt->onTriggerEnter.AddListener([&](Collider* o) { log.push_back("shirt entered " + o->name()); });

    // Down into the water and back up, a little each frame.
    for (float y = 3; y > -0.01f; y -= 0.25f) {
        // The water reaches up to y = 1 and the shirt's radius is 0.25, so most of these steps
        // happen while the two overlap, and none of those may raise a second enter.
        shirt->transform()->localPosition.y = y;
        Frames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter shirt", "shirt entered water"}));
    for (float y = 0; y < 3.01f; y += 0.25f) {
        shirt->transform()->localPosition.y = y;
        Frames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter shirt", "shirt entered water", "exit shirt"}));

    // Leaving by being switched off counts too.
    log.clear();
    shirt->transform()->localPosition.y = 0;
    Frames(1);
    shirt->gameObject()->SetActive(false);
    // The extra frame would show a repeated exit.
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter shirt", "shirt entered water", "exit shirt"}));

    // A listener that switches the other collider off on enter: the pair ends there, with one exit and
    // no enter after it.
    log.clear();
    shirt->gameObject()->SetActive(true);
    auto* towel = Make<SphereCollider>("towel");
    towel->radius = 0.25f;
    // Added after the logging listener, so "enter towel" is already written when the towel is
    // switched off. The towel's own enter listener must then stay silent, which is why the
    // expected log has no "towel entered water".
    water->onTriggerEnter.AddListener([&](Collider* o) {
        if (o == towel) towel->gameObject()->SetActive(false);
    });
    towel->onTriggerEnter.AddListener([&](Collider* o) { log.push_back("towel entered " + o->name()); });
    Frames(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter shirt", "shirt entered water", "enter towel", "exit towel"}));
}

TEST_F(PhysicsTest, ABakedSkinnedFoldGivesTheColliderBothLayers) {
    // A 2 x 1 cloth facing -z; its right half hangs on a hinge bone at x = 0 that folds it behind.
    SkinnedMeshRenderer* skin = nullptr;
    Transform* hinge = nullptr;
    {
        ConstructionScope building(world());
        skin = Make<SkinnedMeshRenderer>("shirt");
        hinge = world().CreateObject("hinge", skin->transform())->transform();
        hinge->localPosition = Vec3(0, 0, 0.02f);
        skin->sharedMesh = Mesh::Grid(2, 1, 4, 2);
        skin->bones = {skin->transform(), hinge};
        for (const Vec3& p : skin->sharedMesh->vertices()) {
            SkinnedMeshRenderer::BoneWeight w;
            // The column at x = 0 stays with the shirt's own bone; the small margin keeps rounding
            // from handing it to the hinge.
            w.bone = {p.x > 1e-4f ? 1 : 0, 0, 0, 0};
            skin->boneWeights.push_back(w);
        }
        // The rest pose has to be recorded before the hinge turns, since skinning moves vertices
        // by the difference from it.
        skin->BindToCurrentPose();
    }
    hinge->SetLocalEulerAngles(Vec3(0, 180, 0));
    Frames(1);
    auto baked = std::make_shared<Mesh>();
    skin->BakeMesh(*baked);
    auto* collider = skin->gameObject()->AddComponent<MeshCollider>();
    collider->SetSharedMesh(baked);

    RaycastHit hit;
    Ray ray(Vec3(-0.5f, 0.25f, -5), Vec3(0, 0, 1));
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.point.z, 0.0f, kEps);
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, kEps);
    ASSERT_TRUE(Physics::Raycast(Ray(hit.point + Vec3(0, 0, 0.00001f), ray.direction), hit));
    // The hinge sits at z = 0.02, so half a turn carries the cloth from 0.02 in front of it to
    // 0.02 behind, z = 0.04. It also maps x = 0.5 to -0.5, which brings u = 0.75 behind u = 0.25.
    EXPECT_NEAR(hit.point.z, 0.04f, kEps);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, kEps) << "the folded half, mirrored";
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, kEps);
}
