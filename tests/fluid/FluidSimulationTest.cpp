/*
 * Steps the dye simulation on small textures and compares the fields read back from them. A test
 * makes a simulation, switching off in its configure function the stages that would blur the
 * result, queues drops and impulses, calls Step itself and reads colour, velocity or pressure.
 * PlainStep performs the same frame in a simpler and slower way on a second simulation, and the
 * two must agree to the bit. Other tests cover set-up, reset, dye mixing, the way without float
 * textures, the number of passes and the release of textures.
 */
#include "fluid/FluidTestSupport.h"

#include "platform/core/Time.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {
const Color kRed{0.9f, 0.1f, 0.15f, 1};
const Color kBlue{0.1f, 0.2f, 0.9f, 1};

// Exact, and alpha counts too: a field that has merely faded, or one cleared to black with alpha
// 1, does not pass.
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

// The sum of the differences in red, green and blue, leaving alpha out. For colours in 0..1 it
// runs from 0 for equal ones to 3 between black and white.
float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The pressure solve's passes texel by texel on full-size fields, as they were before the grid was
// packed: the reference the packed passes must match to the bit.
constexpr const char* kPlainDivergence = R"(#include "fluid_common.glsl"
uniform sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;
uniform float _Density;
uniform float _Timestep;
void main() {
    Neighbours v = Around(_Velocity);
    float toGrid = SafeTimestep(_Timestep) / _Epsilon;
    float divergence = 0.5 * _Rdx * _Density * toGrid * ((v.r.x - v.l.x) + (v.t.y - v.b.y));
    fragColor = vec4(divergence, 0.0, 0.0, 1.0);
}
)";
// One Jacobi iteration: a texel becomes the sum of its four neighbours and _Alpha times its
// divergence, scaled by _Beta. The textures clamp, so at the border the missing neighbour is the
// border texel itself. All reads must see the previous iteration, which is why the result is drawn
// into another texture.
constexpr const char* kPlainJacobi = R"(#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Divergence;
uniform float _Alpha;
uniform float _Beta;
in vec2 vUv;
void main() {
    float l = textureOffset(_Pressure, vUv, ivec2(-1, 0)).x;
    float r = textureOffset(_Pressure, vUv, ivec2(1, 0)).x;
    float b = textureOffset(_Pressure, vUv, ivec2(0, -1)).x;
    float t = textureOffset(_Pressure, vUv, ivec2(0, 1)).x;
    float divergence = texture(_Divergence, vUv).x;
    fragColor = vec4((l + r + b + t + _Alpha * divergence) * _Beta, 0.0, 0.0, 1.0);
}
)";
// Takes the pressure's gradient out of the velocity. The scale turns round the factors of the
// divergence pass, which multiplied by _Rdx * _Density * timestep / _Epsilon, so both passes must
// use the same values. The 1e-6 keeps a zero density from dividing by zero.
constexpr const char* kPlainGradient = R"(#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;
uniform float _Density;
uniform float _Timestep;
void main() {
    Neighbours p = Around(_Pressure);
    vec4 velocity = TexelAt(_Velocity, ivec2(0));
    float scale = 0.5 * _Epsilon / (SafeTimestep(_Timestep) * max(_Rdx * _Density, 1e-6));
    velocity.xy -= scale * vec2(p.r.x - p.l.x, p.t.x - p.b.x);
    fragColor = velocity;
}
)";

// The frame step done the plain way: every pass draws into its field's buffer, which is then copied
// back, the other materials read the slots SetMaterialProperties gave them, and the pressure solve
// runs on full-size divergence and pressure textures of its own. The simulation swaps textures and
// packs the pressure grid instead, and must come to exactly the same fields.
struct PlainStep {
    // Full-size, in the same format as the velocity texture. Another precision would round
    // differently and spoil the comparison to the bit.
    std::shared_ptr<RenderTexture> divergence, pressure, pressureBuffer;
    std::shared_ptr<Material> div, jacobi, gradient;

    // Settings and the velocity texture are bound once, here. The simulation passed in must
    // therefore keep its settings and be advanced only through Step below: its own step swaps
    // textures, and the material would go on reading the one bound here.
    explicit PlainStep(FluidSimulation& f) {
        for (auto* t : {&divergence, &pressure, &pressureBuffer}) {
            *t = std::make_shared<RenderTexture>(f.TextureSize, f.TextureSize, 0,
                                                 f.Textures[VELOCITY]->Format());
            (*t)->SetFilterMode(FilterMode::Point);
            (*t)->SetWrapMode(WrapMode::Clamp);
            (*t)->Create();
            // A new texture has no defined content. When pressure is carried over between steps,
            // the first Jacobi iteration reads this one, so it has to start at zero.
            Graphics::DrawPass(*f.Clear, **t);
        }
        auto make = [](const char* name, const char* source) {
            std::string error;
            auto shader = Shader::FromSource(name, source, &error);
            // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used
            // in a function that has to return one.
            EXPECT_TRUE(shader) << error;
            return std::make_shared<Material>(shader);
        };
        div = make("plain_divergence.glsl", kPlainDivergence);
        jacobi = make("plain_jacobi.glsl", kPlainJacobi);
        gradient = make("plain_gradient.glsl", kPlainGradient);
        for (Material* m : {div.get(), gradient.get()}) {
            m->SetFloat("_Density", f.Density);
            m->SetFloat("_Epsilon", f.Epsilon);
            m->SetFloat("_Rdx", f.Rdx);
            m->SetTexture("_Velocity", f.Textures[VELOCITY]);
        }
        jacobi->SetFloat("_Alpha", f.Alpha);
        jacobi->SetFloat("_Beta", f.Beta);
        jacobi->SetTexture("_Divergence", divergence);
        jacobi->SetTexture("_Pressure", pressure);
        gradient->SetTexture("_Pressure", pressure);
    }

    // The order is part of the result. Impulses go in before the pressure solve so that it removes
    // the divergence they bring, and the dye is carried last, by the corrected velocity. dt goes
    // to each material that depends on time.
    void Step(FluidSimulation& f, float dt) {
        auto& t = f.Textures;
        // A pass cannot read a texture it is drawing into, so the result goes to the spare buffer
        // first. Copying it back keeps the field in the same texture, and the bindings made
        // earlier stay valid.
        auto drawInto = [&](Material& m, RenderTexture& buffer, RenderTexture& field) {
            Graphics::DrawPass(m, buffer);
            Graphics::CopyTexture(buffer, field);  // VELOCITY_LINEAR is VELOCITY's own texture
        };
        if (f.AdvectVelocity) {
            f.AdvectVelocityMat->SetFloat("_Timestep", dt);
            drawInto(*f.AdvectVelocityMat, *t[VELOCITY_BUFFER], *t[VELOCITY]);
        }
        // The entry is popped after the body, so the reference to the front holds while it is
        // drawn. Each impulse reads the field its predecessor left, so they add up in queue order.
        for (; !f.Impulses.empty(); f.Impulses.pop()) {
            const VelocityImpulse& i = f.Impulses.front();
            f.AddVelocity->SetVector("_Center", {i.ImpulseCenter, 0, 0});
            f.AddVelocity->SetFloat("_Radius", i.ImpulseRadius);
            // The shader's randomness comes from the clock, so both simulations have to take their
            // step at the same time to draw equal shapes.
            f.AddVelocity->SetFloat("_Random", Time::time());
            f.AddVelocity->SetFloat("_Strength", i.ImpulseStrength);
            drawInto(*f.AddVelocity, *t[VELOCITY_BUFFER], *t[VELOCITY]);
        }
        for (; !f.Splats.empty(); f.Splats.pop()) {
            const ColorSplat& s = f.Splats.front();
            f.AddSplat->SetVector("_Center", {s.SplatCenter, 0, 0});
            f.AddSplat->SetFloat("_Radius", s.SplatRadius);
            f.AddSplat->SetFloat("_Random", Time::time());
            f.AddSplat->SetVector("_Color", s.SplatColor.ToVec4());
            drawInto(*f.AddSplat, *t[COLOR_BUFFER], *t[COLOR]);
        }
        if (f.ApplyPreassure) {
            div->SetFloat("_Timestep", dt);
            Graphics::DrawPass(*div, *divergence);
            // Without this clear the last step's pressure is the first guess for the iterations.
            if (f.ClearPreassureEachStep) Graphics::DrawPass(*f.Clear, *pressure);
            for (int i = 0; i < f.PoisonIterations; ++i) drawInto(*jacobi, *pressureBuffer, *pressure);
            gradient->SetFloat("_Timestep", dt);
            drawInto(*gradient, *t[VELOCITY_BUFFER], *t[VELOCITY]);
        }
        if (f.AdvectColor) {
            f.AdvectColorMat->SetFloat("_Timestep", dt);
            drawInto(*f.AdvectColorMat, *t[COLOR_BUFFER], *t[COLOR]);
        }
    }
};

// How far the dye reaches from `center` along +x, in texture coordinates.
float DyeReach(const Field& colour, Vec2 center) {
    // Looks along the one row of texels through the centre and does not stop at the first white
    // one, so a gap in a ragged edge does not shorten the reach. Zero means no dye to the right of
    // the centre.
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
        // The pressure solve's fields hold 2x2 cells a texel.
        const int side = FluidSimulation::IsPacked(static_cast<TextureType>(slot)) ? 8 : 16;
        EXPECT_EQ(t->Width(), side);
        EXPECT_EQ(t->Height(), side);
        EXPECT_EQ(t->DepthBits(), 0);
        EXPECT_EQ(t->Format(), RenderTexture::SupportsFormat(RenderTextureFormat::RGBA16F)
                                   ? RenderTextureFormat::RGBA16F
                                   : RenderTextureFormat::RGBA32F);
        EXPECT_EQ(t->GetWrapMode(), WrapMode::Clamp);
        // The pressure fields hold four separate cells in the channels of one texel. Interpolating
        // between texels would mix cells of neighbouring blocks, so these are read unfiltered.
        const bool filtered = slot != DIVERGENCE && slot != PRESSURE && slot != PRESSURE_BUFFER;
        EXPECT_EQ(t->GetFilterMode(), filtered ? FilterMode::Bilinear : FilterMode::Point);
        if (slot == COLOR)
            EXPECT_TRUE(AllWhite(Read(*fluid, COLOR)));
        else
            EXPECT_TRUE(IsZero(Read(*fluid, static_cast<TextureType>(slot))));
    }
    EXPECT_EQ(fluid->GetFluidTexture(), fluid->Textures[COLOR]);
    // Two slots share one texture, so a pass that writes the velocity serves both.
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
    // Compared with the texture after the reset: it must be cleared in place, or whoever holds
    // this pointer would go on showing the old painting.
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
    // The same material clears the pressure. If filling the canvas left it white, the next
    // pressure clear would write ones in place of zeros.
    EXPECT_EQ(fluid->Clear->GetColor("_Color"), Color::Clear());
}

TEST_F(FluidTest, AllQueuedDropsLandInTheNextStepInOrder) {
    // Without colour advection the dye stays where it lands, so the points sampled below are those
    // the drops were aimed at.
    FluidSimulation* fluid = MakeFluid(32, [](FluidSimulation& f) { f.AdvectColor = false; });
    // Red soaked into one spot, then blue poured over it: the dyes mix, the later one a little ahead.
    // A red drop elsewhere.
    for (int i = 0; i < 3; ++i) fluid->AddColor({{0.3f, 0.3f}, 0.15f, kRed});
    for (int i = 0; i < 3; ++i) fluid->AddColor({{0.3f, 0.3f}, 0.15f, kBlue});
    fluid->AddColor({{0.75f, 0.7f}, 0.15f, kRed});
    fluid->AddImpulse({{0.3f, 0.3f}, 0.2f, 1.0f});
    fluid->AddImpulse({{0.75f, 0.7f}, 0.2f, 1.0f});
    fluid->Step(kDt);
    EXPECT_TRUE(fluid->Splats.empty());
    EXPECT_TRUE(fluid->Impulses.empty());
    Field colour = Read(*fluid, COLOR);
    const Color mixed = colour.AtUv({0.3f, 0.3f});
    // Equal amounts of both dyes were poured, so any lean towards blue comes from the order in
    // which the queue is emptied.
    EXPECT_LT(Distance(mixed, kBlue), Distance(mixed, kRed));
    // Neither covers the other: a purple, redder than the blue and bluer than the red.
    EXPECT_LT(mixed.r, 0.5f);
    EXPECT_GT(mixed.r, kBlue.r + 0.1f);
    EXPECT_LT(mixed.b, kBlue.b - 0.15f);
    EXPECT_GT(mixed.b, mixed.g + 0.2f);
    EXPECT_LT(Distance(colour.AtUv({0.75f, 0.7f}), kRed), 0.15f);
    EXPECT_TRUE(IsWhite(colour.AtUv({0.05f, 0.95f})));
}

// Dyes poured over one another on the same spot blend as dyes do on cotton, however long the second is
// poured; the same dye again keeps its own colour.
TEST_F(FluidTest, DyesPouredOverOneAnotherBlendLikeDyes) {
    const Color yellow = Color::FromHex(0xf2b51c), red = Color::FromHex(0xe8336f), blue = Color::FromHex(0x2f7de1);
    // Hue in degrees: 0 red, 120 green, 240 blue. The + 6 with fmod keeps the red sector from
    // going negative, and the 1e-6 keeps grey from dividing by zero. For the yellow (242, 181, 28)
    // red is largest, giving 60 * 153 / 214, about 43.
    auto hue = [](const Color& c) {
        const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = std::max(mx - mn, 1e-6f);
        const float h = 60 * (mx == c.r ? std::fmod((c.g - c.b) / d + 6, 6.0f) : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d);
        return h;
    };
    struct Case {
        const char* name;
        Color first, second;
        float hueLow, hueHigh;  // where the blend's hue must lie
    } cases[] = {
        {"red over yellow gives orange", yellow, red, 8, 38},
        {"blue over yellow gives green", yellow, blue, 75, 160},
        {"yellow over yellow stays yellow", yellow, yellow, hue(yellow) - 4, hue(yellow) + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FluidSimulation* fluid = MakeFluid(32, [](FluidSimulation& f) { f.AdvectColor = false; });
        for (int i = 0; i < 4; ++i) fluid->AddColor({{0.5f, 0.5f}, 0.2f, c.first});
        fluid->Step(kDt);
        // Twelve drops in as many steps against the four of the first dye: even poured for longer,
        // the second must blend with the first and not cover it.
        for (int frame = 0; frame < 12; ++frame) {
            fluid->AddColor({{0.5f, 0.5f}, 0.2f, c.second});
            fluid->Step(kDt);
        }
        const Color mixed = Read(*fluid, COLOR).AtUv({0.5f, 0.5f});
        EXPECT_GE(hue(mixed), c.hueLow);
        EXPECT_LE(hue(mixed), c.hueHigh);
        // The gap between the largest and smallest channel is 0 for grey. It is checked as well
        // because an almost grey colour can still have the right hue.
        EXPECT_GT(std::max({mixed.r, mixed.g, mixed.b}) - std::min({mixed.r, mixed.g, mixed.b}), 0.35f) << "a muddy blend";
    }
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
        // Measured from the texel's centre in units of the drop's radius: 1 is the nominal edge,
        // and at 128 texels a radius of 0.15 is about 19 texels.
        return glm::length(Vec2((x + 0.5f) / colour.Size, (y + 0.5f) / colour.Size) - center) / radius;
    };
    float worstStep = 0;
    for (int y = 0; y + 1 < colour.Size; ++y)
        for (int x = 0; x + 1 < colour.Size; ++x) {
            // Skips the body of the drop, where the colour may change quickly, and judges only the
            // outer fade.
            if (distance(x, y) < 1.8f) continue;
            worstStep = std::max({worstStep, Distance(colour.At(x, y), colour.At(x + 1, y)),
                                  Distance(colour.At(x, y), colour.At(x, y + 1))});
            if (distance(x, y) > 2.4f) {
                EXPECT_TRUE(IsWhite(colour.At(x, y))) << x << "," << y;
            }
        }
    // White and the full blue are 0.9 + 0.8 + 0.1 = 1.8 apart, so the largest step between
    // neighbouring texels is under a twelfth of that. A drop cut off before reaching white would
    // show a larger one.
    EXPECT_LT(worstStep, 0.15f);
}

TEST_F(FluidTest, PressureStartsFromZeroOrFromLastFrame) {
    // A frame with a drop leaves pressure behind; the next frame without Jacobi iterations either clears
    // it or keeps it, and the gradient pass still runs against whatever is there.
    for (bool clearEachStep : {true, false}) {
        SCOPED_TRACE(clearEachStep);
        FluidSimulation* fluid = MakeFluid(32, [&](FluidSimulation& f) {
            f.ClearPreassureEachStep = clearEachStep;
            // With advection off, the gradient pass is all that can change the velocity in a step
            // without impulses, which is what the comparisons below rely on.
            f.AdvectVelocity = false;
        });
        fluid->AddImpulse({{0.5f, 0.5f}, 0.3f, 1.0f});
        fluid->Step(kDt);
        Field pressure = Read(*fluid, PRESSURE);
        Field velocity = Read(*fluid, VELOCITY);
        ASSERT_FALSE(IsZero(pressure));

        // With no iterations, the pressure stays as the clear, or the lack of one, left it.
        fluid->PoisonIterations = 0;
        fluid->Step(kDt);
        Field after = Read(*fluid, PRESSURE);
        Field velocityAfter = Read(*fluid, VELOCITY);
        if (clearEachStep) {
            EXPECT_TRUE(IsZero(after));
            // A pressure of zero has no gradient, so the pass subtracts nothing and the field must
            // match exactly.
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
    // The same drop with and without the pressure solve; advection is off so that the solve is the
    // one difference between the two runs.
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
    // A limited number of Jacobi iterations leaves a remainder, so the test asks for less than a
    // quarter and not for zero.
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
        // Compared exactly: without advection and with no drops queued, ten more steps must not
        // alter one texel, not even by rounding.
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
    // The white canvas falls from 1 to 0.5 in one step of 0.1 s. The share is per step and not per
    // second, as otherwise the long step would not give exactly half.
    fluid->Step(0.1f);
    for (const Color& c : Read(*fluid, COLOR).Texels) ASSERT_NEAR(c.r, 0.5f, 1e-3f);
}

TEST_F(FluidTest, WithoutFloatTargetsDropsAreStampedLargerAndImpulsesDiscarded) {
    const Vec2 center{0.4f, 0.5f};
    // The measure for the comparison: flow and pressure are off, so its reach is the size of the
    // stamp alone.
    FluidSimulation* still = MakeFluid(64, [](FluidSimulation& f) {
        f.AdvectColor = false;
        f.ApplyPreassure = false;
    });
    still->AddColor({center, 0.1f, kBlue});
    still->Step(kDt);
    const float floatReach = DyeReach(Read(*still, COLOR), center);

    // Set before the next MakeFluid, because the simulation picks its texture format while it is
    // set up.
    RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA16F, false);
    RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA32F, false);
    FluidSimulation* fallback = MakeFluid(64);
    ASSERT_FALSE(fallback->SupportsFloatTextures);
    EXPECT_EQ(fallback->Textures[COLOR]->Format(), RenderTextureFormat::RGBA8);
    fallback->AddImpulse({center, 0.3f, 2.0f});
    fallback->AddColor({center, 0.1f, kBlue});
    fallback->Step(kDt);
    // Impulses have no velocity field to act on here, but they are still taken off the queue, or
    // they would pile up from step to step.
    EXPECT_TRUE(fallback->Impulses.empty());
    EXPECT_TRUE(fallback->Splats.empty());
    EXPECT_TRUE(IsZero(Read(*fallback, VELOCITY)));
    const float fallbackReach = DyeReach(Read(*fallback, COLOR), center);
    // The drop is stamped at about twice the radius. The tolerance covers the ragged edge and the
    // reach being known only to a texel, 1/64 of the width.
    EXPECT_NEAR(fallbackReach / floatReach, 2.0f, 0.35f) << floatReach << " vs " << fallbackReach;
    // Nothing flows afterwards.
    Field stamped = Read(*fallback, COLOR);
    fallback->Step(kDt);
    EXPECT_EQ(Read(*fallback, COLOR).Texels, stamped.Texels);
}

TEST_F(FluidTest, SwappingTexturesOnAPackedPressureGridGivesExactlyTheFieldsOfThePlainStep) {
    // Dyeing with the game's settings, without colour advection (an odd number of colour passes in
    // some frames), with pressure carried over, and on an odd side (the last blocks of the packed grid
    // half full); two drops in some frames, none in others.
    struct Config {
        int size;
        std::function<void(FluidSimulation&)> configure;
    } configs[] = {
        {32, [](FluidSimulation& f) { f.UseClothSettings(); }},
        {32, [](FluidSimulation& f) { f.AdvectColor = false; }},
        {32, [](FluidSimulation& f) { f.ClearPreassureEachStep = false; }},
        {31, [](FluidSimulation& f) { f.ClearPreassureEachStep = false; }},
    };
    for (size_t c = 0; c < std::size(configs); ++c) {
        SCOPED_TRACE(c);
        FluidSimulation* fluid = MakeFluid(configs[c].size, configs[c].configure);
        // Supplies PlainStep with equal textures, materials and queues; its own Step is not
        // called.
        FluidSimulation* reference = MakeFluid(configs[c].size, configs[c].configure);
        PlainStep plain(*reference);
        // Only the steps below: the frames between them just move the clock on.
        for (FluidSimulation* f : {fluid, reference}) f->SetEnabled(false);
        // The colour may pass through the buffer during a step but has to end in this texture,
        // which is checked after the last frame.
        const auto colour = fluid->GetFluidTexture();
        for (int frame = 0; frame < 6; ++frame) {
            for (FluidSimulation* f : {fluid, reference}) {
                if (frame < 4) {
                    // The last drop reaches the edge, where the packed grid clamps by hand.
                    const float x = frame == 3 ? 0.9f : 0.4f + 0.05f * frame;
                    f->AddImpulse({{x, 0.5f}, 0.2f, 0.8f});
                    f->AddColor({{x, 0.5f}, 0.12f, kRed});
                }
                // Odd frames get an extra blue drop. Frames 1 and 3 thus have two drops, 0, 2 and
                // 5 have one, and frame 4 has none.
                if (frame % 2) f->AddColor({{0.6f, 0.3f}, 0.1f, kBlue});
            }
            // One longer step in between, so that a pass still using the time step of the frame
            // before would give a different field.
            const float dt = frame == 3 ? 0.05f : kDt;
            fluid->Step(dt);
            plain.Step(*reference, dt);
            for (TextureType slot : {COLOR, VELOCITY})
                ASSERT_TRUE(SameBits(Read(*fluid, slot), Read(*reference, slot)))
                    << "frame " << frame << " slot " << slot;
            const Field pressure = ReadCells(*fluid, PRESSURE);
            // Two empty fields would agree as well, so the comparison means something only when
            // there is pressure.
            ASSERT_FALSE(IsZero(pressure));
            ASSERT_TRUE(SameBits(pressure, {reference->TextureSize, Graphics::ReadColors(*plain.pressure)}))
                << "frame " << frame << " pressure";
            // Moves the clock on for the next drops, once both simulations have taken this frame's
            // step at the same time.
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
        // One splat with advection: 1 + 1 + 1 for velocity, impulse and splat, 1 + 1 + 50 + 1 for
        // the pressure solve and 1 for colour advection make 57. Two splats make 58 and three
        // colour passes, so a copy brings it to 59. No splats with advection make 56 and one
        // colour pass, so the copy gives 57 again.
        int passes;
    } cases[] = {{1, true, 57}, {2, true, 59}, {0, true, 57}, {1, false, 57}, {0, false, 55}};
    for (const Case& c : cases) {
        FluidSimulation* fluid = MakeFluid(16, [&](FluidSimulation& f) { f.AdvectColor = c.advectColor; });
        fluid->AddImpulse({{0.5f, 0.5f}, 0.2f, 1.0f});
        for (int i = 0; i < c.splats; ++i) fluid->AddColor({{0.5f, 0.5f}, 0.2f, kRed});
        // After set-up, so that the passes that clear the new textures are not counted.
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
    // Copies of the shared pointers keep the texture objects alive after the simulation is gone.
    // OnDestroy therefore has to release them itself; dropping its references would leave them
    // created here.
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
        // Alternates between a step of zero and one of a third of a second, starting with zero.
        // The projection divides by the time step, so a zero used as it is would give infinities
        // that spread through the fields.
        fluid->Step(i % 2 ? 1.0f / 3.0f : 0.0f);
    }
    for (TextureType slot : {VELOCITY, PRESSURE, COLOR})
        for (const Color& c : Read(*fluid, slot).Texels)
            ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) << slot;
    // Allows a hundredth on either side for rounding; beyond that the red channel has to stay
    // within the range of a colour.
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
    // Equal in every texel, so the dye has come to a stop and is not just creeping more slowly.
    EXPECT_EQ(Read(*fluid, COLOR).Texels, settled.Texels);  // and then stopped
    EXPECT_TRUE(IsWhite(settled.At(0, 0)));
}
