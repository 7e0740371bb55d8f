#include "fluid/FluidTestSupport.h"

#include "platform/core/Time.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <cstring>
#include <functional>

namespace {
constexpr float kDt = 1.0f / 60.0f;
const Color kRed{0.9f, 0.1f, 0.15f, 1};
const Color kBlue{0.1f, 0.2f, 0.9f, 1};

bool IsZero(const Field& f) {
    for (const Color& c : f.Texels)
        if (c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0) return false;
    return true;
}

bool AllWhite(const Field& f) {
    for (const Color& c : f.Texels)
        if (!IsWhite(c)) return false;
    return true;
}

float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Bit for bit: the pressure is signed, and a -0 where +0 belongs is a different result.
bool SameBits(const Field& a, const Field& b) {
    return a.Texels.size() == b.Texels.size() &&
           std::memcmp(a.Texels.data(), b.Texels.data(), a.Texels.size() * sizeof(Color)) == 0;
}

// The frame step done the plain way: every pass draws into its field's buffer, which is then copied
// back, and the materials read the slots SetMaterialProperties gave them. The simulation swaps
// textures instead and must come to exactly the same fields.
void CopyBackStep(FluidSimulation& f, float dt) {
    auto& t = f.Textures;
    auto drawInto = [&](Material& m, TextureType buffer, TextureType field) {
        Graphics::DrawPass(m, *t[buffer]);
        Graphics::CopyTexture(*t[buffer], *t[field]);  // VELOCITY_LINEAR is VELOCITY's own texture
    };
    if (f.AdvectVelocity) {
        f.AdvectVelocityMat->SetFloat("_Timestep", dt);
        drawInto(*f.AdvectVelocityMat, VELOCITY_BUFFER, VELOCITY);
    }
    for (; !f.Impulses.empty(); f.Impulses.pop()) {
        const VelocityImpulse& i = f.Impulses.front();
        f.AddVelocity->SetVector("_Center", {i.ImpulseCenter, 0, 0});
        f.AddVelocity->SetFloat("_Radius", i.ImpulseRadius);
        f.AddVelocity->SetFloat("_Random", Time::time());
        f.AddVelocity->SetFloat("_Strength", i.ImpulseStrength);
        drawInto(*f.AddVelocity, VELOCITY_BUFFER, VELOCITY);
    }
    for (; !f.Splats.empty(); f.Splats.pop()) {
        const ColorSplat& s = f.Splats.front();
        f.AddSplat->SetVector("_Center", {s.SplatCenter, 0, 0});
        f.AddSplat->SetFloat("_Radius", s.SplatRadius);
        f.AddSplat->SetFloat("_Random", Time::time());
        f.AddSplat->SetVector("_Color", s.SplatColor.ToVec4());
        drawInto(*f.AddSplat, COLOR_BUFFER, COLOR);
    }
    if (f.ApplyPreassure) {
        f.Divergence->SetFloat("_Timestep", dt);
        Graphics::DrawPass(*f.Divergence, *t[DIVERGENCE]);
        if (f.ClearPreassureEachStep) Graphics::DrawPass(*f.Clear, *t[PRESSURE]);
        for (int i = 0; i < f.PoisonIterations; ++i) drawInto(*f.Jacobi, PRESSURE_BUFFER, PRESSURE);
        f.Gradient->SetFloat("_Timestep", dt);
        drawInto(*f.Gradient, VELOCITY_BUFFER, VELOCITY);
    }
    if (f.AdvectColor) {
        f.AdvectColorMat->SetFloat("_Timestep", dt);
        drawInto(*f.AdvectColorMat, COLOR_BUFFER, COLOR);
    }
}

// How far the dye reaches from `center` along +x, in texture coordinates.
float DyeReach(const Field& colour, Vec2 center) {
    float reach = 0;
    for (int x = 0; x < colour.Size; ++x) {
        float u = (x + 0.5f) / colour.Size;
        if (u >= center.x && !IsWhite(colour.AtUv({u, center.y}), 0.02f)) reach = u - center.x;
    }
    return reach;
}
}  // namespace

TEST_F(FluidTest, SetUpMakesEightTexturesWithTheirFilteringAndAWhiteCanvas) {
    FluidSimulation* fluid = MakeFluid(16);
    ASSERT_TRUE(fluid->SupportsFloatTextures);
    EXPECT_FLOAT_EQ(fluid->Epsilon, 1.0f / 16);
    for (int slot = 0; slot < TEXTURE_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        const auto& t = fluid->Textures[slot];
        ASSERT_TRUE(t && t->IsCreated());
        EXPECT_EQ(t->Width(), 16);
        EXPECT_EQ(t->Height(), 16);
        EXPECT_EQ(t->DepthBits(), 0);
        EXPECT_EQ(t->Format(), RenderTexture::SupportsFormat(RenderTextureFormat::RGBA16F)
                                   ? RenderTextureFormat::RGBA16F
                                   : RenderTextureFormat::RGBA32F);
        EXPECT_EQ(t->GetWrapMode(), WrapMode::Clamp);
        const bool filtered = slot != DIVERGENCE && slot != PRESSURE && slot != PRESSURE_BUFFER;
        EXPECT_EQ(t->GetFilterMode(), filtered ? FilterMode::Bilinear : FilterMode::Point);
        if (slot == COLOR)
            EXPECT_TRUE(AllWhite(Read(*fluid, COLOR)));
        else
            EXPECT_TRUE(IsZero(Read(*fluid, static_cast<TextureType>(slot))));
    }
    EXPECT_EQ(fluid->GetFluidTexture(), fluid->Textures[COLOR]);
    EXPECT_EQ(fluid->Textures[VELOCITY_LINEAR], fluid->Textures[VELOCITY]);
    EXPECT_EQ(fluid->AdvectVelocityMat->GetShader(), fluid->AdvectColorMat->GetShader());
    EXPECT_EQ(fluid->Clear->GetColor("_Color"), Color::Clear());
    EXPECT_EQ(fluid->AddSplat->GetTexture("_Noise"), fluid->NoiseTexture);
    EXPECT_EQ(fluid->Jacobi->GetTexture("_Pressure"), fluid->Textures[PRESSURE]);
    EXPECT_EQ(
        (std::vector<std::string>{"ZQ::FluidSimulation::Awake::Start", "ZQ::FluidSimulation::Awake::End"}),
        sdk_.Breadcrumbs);
}

TEST_F(FluidTest, ResetClearsPaintAndVelocityButKeepsTheColourTexture) {
    FluidSimulation* fluid = MakeFluid(16);
    auto colour = fluid->GetFluidTexture();
    fluid->AddImpulse({{0.5f, 0.5f}, 0.4f, 2.0f});
    fluid->AddColor({{0.5f, 0.5f}, 0.3f, kRed});
    fluid->Step(kDt);
    ASSERT_FALSE(AllWhite(Read(*fluid, COLOR)));
    ASSERT_GT(MaxSpeed(Read(*fluid, VELOCITY)), 0.0f);

    fluid->Reset();
    EXPECT_TRUE(AllWhite(Read(*fluid, COLOR)));
    for (TextureType slot : {VELOCITY, VELOCITY_LINEAR, PRESSURE, DIVERGENCE})
        EXPECT_TRUE(IsZero(Read(*fluid, slot))) << slot;
    EXPECT_EQ(fluid->GetFluidTexture(), colour);
    EXPECT_EQ(fluid->Clear->GetColor("_Color"), Color::Clear());
}

TEST_F(FluidTest, AllQueuedDropsLandInTheNextStepInOrder) {
    FluidSimulation* fluid = MakeFluid(32, [](FluidSimulation& f) { f.AdvectColor = false; });
    // Two drops on the same spot: the later colour dominates at its core. A third drop elsewhere.
    fluid->AddColor({{0.3f, 0.3f}, 0.15f, kRed});
    fluid->AddColor({{0.3f, 0.3f}, 0.15f, kBlue});
    fluid->AddColor({{0.75f, 0.7f}, 0.15f, kRed});
    fluid->AddImpulse({{0.3f, 0.3f}, 0.2f, 1.0f});
    fluid->AddImpulse({{0.75f, 0.7f}, 0.2f, 1.0f});
    fluid->Step(kDt);
    EXPECT_TRUE(fluid->Splats.empty());
    EXPECT_TRUE(fluid->Impulses.empty());
    Field colour = Read(*fluid, COLOR);
    const Color mixed = colour.AtUv({0.3f, 0.3f});
    EXPECT_LT(Distance(mixed, kBlue), Distance(mixed, kRed));
    EXPECT_GT(mixed.b, 0.5f);
    EXPECT_LT(Distance(colour.AtUv({0.75f, 0.7f}), kRed), 0.15f);
    EXPECT_TRUE(IsWhite(colour.AtUv({0.05f, 0.95f})));
}

TEST_F(FluidTest, ADropFadesIntoTheClothWithoutAHardOutline) {
    // Noise at its maximum everywhere pushes the drop's wet halo out furthest and makes it round, so the
    // fade is smooth texel to texel: it must reach white before the pass stops drawing the drop.
    Image full(4, 4, 4);
    std::fill(full.Pixels.begin(), full.Pixels.end(), uint8_t{255});
    FluidSimulation* fluid = MakeFluid(128, [&](FluidSimulation& f) {
        f.NoiseTexture = Texture2D::FromImage(full);
        f.AdvectColor = false;
        f.ApplyPreassure = false;
    });
    const Vec2 center{0.5f, 0.5f};
    const float radius = 0.15f;
    fluid->AddColor({center, radius, kBlue});
    fluid->Step(kDt);
    Field colour = Read(*fluid, COLOR);
    auto distance = [&](int x, int y) {
        return glm::length(Vec2((x + 0.5f) / colour.Size, (y + 0.5f) / colour.Size) - center) / radius;
    };
    float worstStep = 0;
    for (int y = 0; y + 1 < colour.Size; ++y)
        for (int x = 0; x + 1 < colour.Size; ++x) {
            if (distance(x, y) < 1.8f) continue;
            worstStep = std::max({worstStep, Distance(colour.At(x, y), colour.At(x + 1, y)),
                                  Distance(colour.At(x, y), colour.At(x, y + 1))});
            if (distance(x, y) > 2.4f) {
                EXPECT_TRUE(IsWhite(colour.At(x, y))) << x << "," << y;
            }
        }
    EXPECT_LT(worstStep, 0.15f);
}

TEST_F(FluidTest, PressureStartsFromZeroOrFromLastFrame) {
    // A frame with a drop leaves pressure behind; the next frame without Jacobi iterations either clears
    // it or keeps it, and the gradient pass still runs against whatever is there.
    for (bool clearEachStep : {true, false}) {
        SCOPED_TRACE(clearEachStep);
        FluidSimulation* fluid = MakeFluid(32, [&](FluidSimulation& f) {
            f.ClearPreassureEachStep = clearEachStep;
            f.AdvectVelocity = false;
        });
        fluid->AddImpulse({{0.5f, 0.5f}, 0.3f, 1.0f});
        fluid->Step(kDt);
        Field pressure = Read(*fluid, PRESSURE);
        Field velocity = Read(*fluid, VELOCITY);
        ASSERT_FALSE(IsZero(pressure));

        fluid->PoisonIterations = 0;
        fluid->Step(kDt);
        Field after = Read(*fluid, PRESSURE);
        Field velocityAfter = Read(*fluid, VELOCITY);
        if (clearEachStep) {
            EXPECT_TRUE(IsZero(after));
            EXPECT_EQ(velocityAfter.Texels, velocity.Texels);
        } else {
            EXPECT_EQ(after.Texels, pressure.Texels);
            // The old pressure's gradient was subtracted once more.
            EXPECT_NE(velocityAfter.Texels, velocity.Texels);
        }
        Destroy(fluid->gameObject());
        Frames(1);
    }
}

TEST_F(FluidTest, ProjectionRemovesMostOfTheDivergence) {
    auto divergenceAfterOneDrop = [&](bool project) {
        FluidSimulation* fluid = MakeFluid(32, [&](FluidSimulation& f) {
            f.ApplyPreassure = project;
            f.AdvectVelocity = false;
        });
        fluid->AddImpulse({{0.5f, 0.5f}, 0.15f, 1.0f});
        fluid->Step(kDt);
        float d = MaxDivergence(Read(*fluid, VELOCITY));
        Destroy(fluid->gameObject());
        Frames(1);
        return d;
    };
    const float before = divergenceAfterOneDrop(false);
    const float after = divergenceAfterOneDrop(true);
    ASSERT_GT(before, 0.0f);
    EXPECT_LT(after, before * 0.25f) << before << " -> " << after;
}

TEST_F(FluidTest, ColourStaysWhereItFellWithoutColourAdvection) {
    for (bool advect : {false, true}) {
        SCOPED_TRACE(advect);
        FluidSimulation* fluid = MakeFluid(32, [&](FluidSimulation& f) { f.AdvectColor = advect; });
        fluid->AddImpulse({{0.5f, 0.5f}, 0.3f, 1.5f});
        fluid->AddColor({{0.5f, 0.5f}, 0.2f, kRed});
        fluid->Step(kDt);
        Field landed = Read(*fluid, COLOR);
        EXPECT_FALSE(IsWhite(landed.AtUv({0.5f, 0.5f})));
        for (int i = 0; i < 10; ++i) fluid->Step(kDt);
        Field later = Read(*fluid, COLOR);
        if (advect)
            EXPECT_NE(later.Texels, landed.Texels);
        else
            EXPECT_EQ(later.Texels, landed.Texels);
        Destroy(fluid->gameObject());
        Frames(1);
    }
}

TEST_F(FluidTest, LongevityIsTheShareOfTheFieldKeptPerStep) {
    FluidSimulation* fluid = MakeFluid(16, [](FluidSimulation& f) { f.ColorLongevity = 0.5f; });
    fluid->Step(0.1f);
    for (const Color& c : Read(*fluid, COLOR).Texels) ASSERT_NEAR(c.r, 0.5f, 1e-3f);
}

TEST_F(FluidTest, WithoutFloatTargetsDropsAreStampedLargerAndImpulsesDiscarded) {
    const Vec2 center{0.4f, 0.5f};
    FluidSimulation* still = MakeFluid(64, [](FluidSimulation& f) {
        f.AdvectColor = false;
        f.ApplyPreassure = false;
    });
    still->AddColor({center, 0.1f, kBlue});
    still->Step(kDt);
    const float floatReach = DyeReach(Read(*still, COLOR), center);

    RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA16F, false);
    RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA32F, false);
    FluidSimulation* fallback = MakeFluid(64);
    ASSERT_FALSE(fallback->SupportsFloatTextures);
    EXPECT_EQ(fallback->Textures[COLOR]->Format(), RenderTextureFormat::RGBA8);
    fallback->AddImpulse({center, 0.3f, 2.0f});
    fallback->AddColor({center, 0.1f, kBlue});
    fallback->Step(kDt);
    EXPECT_TRUE(fallback->Impulses.empty());
    EXPECT_TRUE(fallback->Splats.empty());
    EXPECT_TRUE(IsZero(Read(*fallback, VELOCITY)));
    const float fallbackReach = DyeReach(Read(*fallback, COLOR), center);
    EXPECT_NEAR(fallbackReach / floatReach, 2.0f, 0.35f) << floatReach << " vs " << fallbackReach;
    // Nothing flows afterwards.
    Field stamped = Read(*fallback, COLOR);
    fallback->Step(kDt);
    EXPECT_EQ(Read(*fallback, COLOR).Texels, stamped.Texels);
}

TEST_F(FluidTest, SwappingTexturesGivesExactlyTheFieldsOfCopyingBack) {
    // Dyeing with the game's settings, without colour advection (an odd number of colour passes in
    // some frames) and with pressure carried over; two drops in some frames, none in others.
    const std::function<void(FluidSimulation&)> configs[] = {
        [](FluidSimulation& f) { f.UseClothSettings(); },
        [](FluidSimulation& f) { f.AdvectColor = false; },
        [](FluidSimulation& f) { f.ClearPreassureEachStep = false; },
    };
    for (size_t c = 0; c < std::size(configs); ++c) {
        SCOPED_TRACE(c);
        FluidSimulation* fluid = MakeFluid(32, configs[c]);
        FluidSimulation* reference = MakeFluid(32, configs[c]);
        const auto colour = fluid->GetFluidTexture();
        for (int frame = 0; frame < 6; ++frame) {
            for (FluidSimulation* f : {fluid, reference}) {
                if (frame < 4) {
                    f->AddImpulse({{0.4f + 0.05f * frame, 0.5f}, 0.2f, 0.8f});
                    f->AddColor({{0.4f + 0.05f * frame, 0.5f}, 0.12f, kRed});
                }
                if (frame % 2) f->AddColor({{0.6f, 0.3f}, 0.1f, kBlue});
            }
            const float dt = frame == 3 ? 0.05f : kDt;
            fluid->Step(dt);
            CopyBackStep(*reference, dt);
            for (TextureType slot : {COLOR, VELOCITY, PRESSURE})
                ASSERT_TRUE(SameBits(Read(*fluid, slot), Read(*reference, slot)))
                    << "frame " << frame << " slot " << slot;
            Frames(1);
        }
        EXPECT_EQ(fluid->GetFluidTexture(), colour);
        EXPECT_EQ(fluid->AddSplat->GetTexture("_Field"), colour);
        EXPECT_FALSE(AllWhite(Read(*fluid, COLOR)));
        for (FluidSimulation* f : {fluid, reference}) Destroy(f->gameObject());
        Frames(1);
    }
}

TEST_F(FluidTest, OneFrameDrawsOnePassForEachStepOfTheMethod) {
    // Velocity advection, one pass per impulse and per splat, divergence, the pressure clear, 50 Jacobi
    // iterations, the gradient and colour advection; the colour ends in its own texture, which takes
    // one copy when the number of colour passes is odd.
    struct Case {
        int splats;
        bool advectColor;
        int passes;
    } cases[] = {{1, true, 57}, {2, true, 59}, {0, true, 57}, {1, false, 57}, {0, false, 55}};
    for (const Case& c : cases) {
        FluidSimulation* fluid = MakeFluid(16, [&](FluidSimulation& f) { f.AdvectColor = c.advectColor; });
        fluid->AddImpulse({{0.5f, 0.5f}, 0.2f, 1.0f});
        for (int i = 0; i < c.splats; ++i) fluid->AddColor({{0.5f, 0.5f}, 0.2f, kRed});
        Graphics::ResetStatistics();
        fluid->Step(kDt);
        EXPECT_EQ(Graphics::DrawCallCount(), c.passes)
            << c.splats << " splats, colour advection " << c.advectColor;
        Destroy(fluid->gameObject());
        Frames(1);
    }
}

TEST_F(FluidTest, DestroyReleasesTexturesAndMaterials) {
    FluidSimulation* fluid = MakeFluid(16);
    auto textures = fluid->Textures;
    sdk_.Breadcrumbs.clear();
    Destroy(fluid->gameObject());
    Frames(1);
    for (const auto& t : textures) EXPECT_FALSE(t->IsCreated());
    EXPECT_EQ((std::vector<std::string>{"ZQ::FluidSimulation::OnDestroy::Start",
                                        "ZQ::FluidSimulation::OnDestroy::End"}),
              sdk_.Breadcrumbs);
}

TEST_F(FluidTest, LongFramesStayFinite) {
    FluidSimulation* fluid = MakeFluid(32);
    for (int i = 0; i < 20; ++i) {
        fluid->AddImpulse({{0.5f, 0.5f}, 0.3f, 3.0f});
        fluid->AddColor({{0.5f, 0.5f}, 0.2f, kRed});
        fluid->Step(i % 2 ? 1.0f / 3.0f : 0.0f);
    }
    for (TextureType slot : {VELOCITY, PRESSURE, COLOR})
        for (const Color& c : Read(*fluid, slot).Texels)
            ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) << slot;
    for (const Color& c : Read(*fluid, COLOR).Texels) ASSERT_TRUE(c.r >= -0.01f && c.r <= 1.01f);
}

TEST_F(FluidTest, WithClothSettingsDyeCreepsThenSettles) {
    FluidSimulation* fluid = MakeFluid(32, [](FluidSimulation& f) { f.UseClothSettings(); });
    fluid->AddImpulse({{0.5f, 0.5f}, 0.3f, 0.6f});
    fluid->AddColor({{0.5f, 0.5f}, 0.2f, kRed});
    fluid->Step(kDt);
    Field landed = Read(*fluid, COLOR);
    for (int i = 0; i < 30; ++i) fluid->Step(kDt);
    EXPECT_NE(Read(*fluid, COLOR).Texels, landed.Texels);  // it crept
    for (int i = 0; i < 150; ++i) fluid->Step(kDt);
    Field settled = Read(*fluid, COLOR);
    fluid->Step(kDt);
    EXPECT_EQ(Read(*fluid, COLOR).Texels, settled.Texels);  // and then stopped
    EXPECT_TRUE(IsWhite(settled.At(0, 0)));
}
