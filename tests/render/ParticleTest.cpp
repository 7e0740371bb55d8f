#include "platform/ParticleSystem.h"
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
    Frames(31);  // past the half-second lifetime
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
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
        reds += q.color == red;
        blues += q.color == blue;
    }
    EXPECT_EQ(reds + blues, 200) << "never a blend of the two";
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
    p->Play();
    float lowest = 10;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        for (const auto& q : p->particles()) lowest = std::min(lowest, q.position.y);
    }
    EXPECT_EQ(p->particleCount(), 50);
    EXPECT_GE(lowest, 0.5f - 1e-4f);
    EXPECT_LT(lowest, 0.51f) << "they reached the plane";
}
