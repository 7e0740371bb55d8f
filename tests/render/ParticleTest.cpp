/*
 * Steps a particle system through whole world frames and checks how many particles live, what
 * colour they have and where they end up. MakeBurst supplies a silent system whose only source is
 * one burst at time zero, which makes the counts exact; each test then changes the settings it is
 * about. Lifetimes are checked by counting frames, with 60 frames to the second.
 */
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {
class ParticleTest : public TestWorld {
protected:
    ParticleSystem* MakeBurst(int count) {
        ConstructionScope building(world());  // settings before Awake
        auto* go = world().CreateObject("fx", nullptr);
        auto* p = go->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->loop = false;
        p->rateOverTime = 0;
        p->bursts = {{0.0f, count}};
        p->startLifetime = 0.5f;
        return p;
    }
};
}  // namespace

TEST_F(ParticleTest, PlayEmitsAndStopEitherClearsOrLetsParticlesLiveOut) {
    auto* p = MakeBurst(20);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    Frames(1);
    EXPECT_EQ(p->particleCount(), 20);
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());

    p->Play();
    Frames(1);
    p->Stop(false);
    EXPECT_EQ(p->particleCount(), 20);
    EXPECT_TRUE(p->isPlaying()) << "still showing what it emitted";
    // 31 frames are about 0.517 seconds, just more than the 0.5 second lifetime.
    Frames(31);  // past the half-second lifetime
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeBurstsAgainEveryTimeTheObjectIsActivated) {
    ParticleSystem* p = nullptr;
    {
        // MakeBurst opens a scope of its own, but that ends before playOnAwake is changed; this
        // outer one holds Awake back until the remaining settings are in place.
        ConstructionScope building(world());
        p = MakeBurst(20);
        p->playOnAwake = true;
        p->gameObject()->SetActive(false);  // shown later, like confetti
    }
    Frames(1);
    EXPECT_FALSE(p->isPlaying());
    // The second round shows that the burst is armed again by activation and not used up by the
    // first showing.
    for (int shown = 0; shown < 2; ++shown) {
        p->gameObject()->SetActive(true);
        EXPECT_TRUE(p->isPlaying()) << "showing " << shown;
        Frames(1);
        EXPECT_EQ(p->particleCount(), 20) << "showing " << shown;
        Frames(70);  // the one-second cycle is over and the burst has lived out
        EXPECT_FALSE(p->isPlaying());
        p->gameObject()->SetActive(false);
    }
}

TEST_F(ParticleTest, StartColourIsOneColourOrARandomChoiceOfTwo) {
    auto* p = MakeBurst(200);
    const Color red(1, 0, 0, 0.5f), blue(0, 0, 1, 1);
    p->startColor = ParticleColor::Single(red);
    p->Emit(5);
    for (const auto& q : p->particles()) EXPECT_EQ(q.color, red);
    p->Clear();
    p->startColor = ParticleColor::TwoColors(red, blue);
    p->Emit(200);
    int reds = 0, blues = 0;
    for (const auto& q : p->particles()) {
        // Exact comparison on purpose: a blended colour would count as neither, and the sum would
        // fall short of 200.
        reds += q.color == red;
        blues += q.color == blue;
    }
    EXPECT_EQ(reds + blues, 200) << "never a blend of the two";
    // An even choice gives about 100 of each with a standard deviation near 7, so falling to 50 by
    // chance is practically impossible.
    EXPECT_GT(reds, 50);
    EXPECT_GT(blues, 50);
}

TEST_F(ParticleTest, CollisionPlaneKeepsFallingParticlesAboveIt) {
    auto* p = MakeBurst(50);
    p->transform()->localPosition = Vec3(0, 2, 0);
    p->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));  // forward points down
    p->startLifetime = 3.0f;
    p->gravityModifier = 1.0f;
    p->collision.enabled = true;
    p->collision.planePoint = Vec3(0, 0.5f, 0);
    // The plane given by a point, then by a scene object (which wins while it exists, and follows it).
    auto* floor = world().CreateObject("DripPlane", nullptr)->transform();
    floor->localPosition = Vec3(0, 0.2f, 0);
    struct Case {
        Transform* plane;
        float moveTo;  // where the plane object goes after the first second
        float floorY;
    };
    // In the first case planePoint alone sets the floor at 0.5. In the second the object starts at
    // 0.2 and rises to 1.0 halfway, so particles already resting on it have to be carried up.
    for (const Case& c : {Case{nullptr, 0, 0.5f}, Case{floor, 1.0f, 1.0f}}) {
        p->collision.SetPlane(0, c.plane);
        EXPECT_EQ(p->collision.GetPlane(0), c.plane);
        // Clears the previous case's particles, which live for 3 seconds and would otherwise be
        // counted with the new burst.
        p->Stop(true);
        p->Play();
        float lowest = 10;
        for (int i = 0; i < 120; ++i) {
            if (i == 60 && c.plane) c.plane->localPosition.y = c.moveTo;
            Frames(1);
            // With a plane object, heights count only from the frame of the move onwards, because
            // before it particles may rightly be as low as 0.2.
            if (i >= 60 || !c.plane)
                for (const auto& q : p->particles()) lowest = std::min(lowest, q.position.y);
        }
        // 120 frames are 2 of the 3 seconds of lifetime, so a missing particle would have been
        // removed by the collision.
        EXPECT_EQ(p->particleCount(), 50);
        EXPECT_GE(lowest, c.floorY - 1e-4f);
        EXPECT_LT(lowest, c.floorY + 0.01f) << "they reached the plane";
    }
    p->collision.SetPlane(1, floor);  // only plane 0 exists
    EXPECT_EQ(p->collision.GetPlane(1), nullptr);
    world().Destroy(floor->gameObject());
    Frames(1);
    EXPECT_EQ(p->collision.GetPlane(0), nullptr) << "a deleted plane object reads as none";
    Vec3 point, normal;
    p->collision.CurrentPlane(point, normal);
    // With the object gone, the plane falls back to planePoint, which was left untouched while the
    // object took precedence.
    EXPECT_EQ(point, Vec3(0, 0.5f, 0));
}
