/*
 * Moves the dye by drawing full-texture passes, with each material reading the textures bound to
 * it beforehand. Awake has to come first: it makes the texture objects and the Clear material,
 * whose presence the later calls test. PrepareFields then fills and binds the rest, and Step
 * records the waiting impulses and splats before FloatStep or FallbackStep consumes them.
 * Materials keep the texture they were given, so a velocity or pressure swap rebinds its readers,
 * while colour tracks its current texture in colorInBuffer_ until SettleColor brings it back to
 * COLOR.
 */
#include "shirt/dye/FluidSimulation.h"

#include "device/Breadcrumbs.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "shirt/dye/FluidNoiseTexture.h"
#include "shirt/dye/FluidRecording.h"

namespace {
std::shared_ptr<Shader> LoadIfUnset(const std::shared_ptr<Shader>& shader, const char* name) {
    return shader ? shader : Shader::Find(name);
}

Vec4 Center(const Vec2& c) {
    return {c.x, c.y, 0.0f, 0.0f};
}
}  // namespace

// Whatever was queued before waking is dropped here. Texture sizes and Epsilon are derived from
// TextureSize at this point, so a later change to it does not reach them; 512 gives an Epsilon of
// 1/512, about 0.00195.
void FluidSimulation::Awake() {
    Breadcrumbs::Add("ZQ::FluidSimulation::Awake::Start");
    SupportsFloatTextures = RenderTexture::SupportsFormat(RenderTextureFormat::RGBA16F) ||
                            RenderTexture::SupportsFormat(RenderTextureFormat::RGBA32F);
    Impulses = {};
    Splats = {};
    Epsilon = 1.0f / static_cast<float>(TextureSize);

    ClearShader = LoadIfUnset(ClearShader, ClearShaderName);
    if (!Recording) Recording = std::make_shared<FluidRecording>();
    Clear = std::make_shared<Material>(ClearShader);
    Clear->SetColor("_Color", Color::Clear());

    RenderTextureFormat format = RenderTextureFormat::Default;
    if (SupportsFloatTextures)
        format = RenderTexture::SupportsFormat(RenderTextureFormat::RGBA16F) ? RenderTextureFormat::RGBA16F
                                                                             : RenderTextureFormat::RGBA32F;
    for (int slot = 0; slot < TEXTURE_COUNT; ++slot) {
        if (slot == VELOCITY_LINEAR) continue;
        // A side of 512 cells gives 256 packed texels, and an odd 513 gives (513 + 1) / 2 = 257,
        // so the last row and column of cells still have a texel.
        const int side = IsPacked(static_cast<TextureType>(slot)) ? PackedSize(TextureSize) : TextureSize;
        auto texture = std::make_shared<RenderTexture>(side, side, 0, format);
        // Filtered: the two velocity textures (the impulse pass samples whichever is current) and the two
        // colour textures (the shirt shows COLOR; a splat samples whichever is current).
        const bool filtered =
            slot == VELOCITY || slot == VELOCITY_BUFFER || slot == COLOR || slot == COLOR_BUFFER;
        texture->SetFilterMode(filtered ? FilterMode::Bilinear : FilterMode::Point);
        texture->SetWrapMode(WrapMode::Clamp);
        // Only the GPU holds the dye poured so far: it must survive a rebuilt GL context.
        texture->KeepContentsAcrossContextLoss();
        Textures[slot] = std::move(texture);
    }
    Textures[VELOCITY_LINEAR] = Textures[VELOCITY];
    // The shirt shows the colour from the first frame on; the rest waits for the dye to run.
    Textures[COLOR]->Create();
    Fill(COLOR, Color::White());
    Breadcrumbs::Add("ZQ::FluidSimulation::Awake::End");
}

void FluidSimulation::OnEnable() {
    PrepareFields();
}

void FluidSimulation::PrepareFields() {
    if (fieldsPrepared_ || !Clear) return;
    // Set before the work is done because SetMaterialProperties, called at the end, returns at
    // once while the flag is false.
    fieldsPrepared_ = true;
    AdvectShader = LoadIfUnset(AdvectShader, AdvectShaderName);
    DivergenceShader = LoadIfUnset(DivergenceShader, DivergenceShaderName);
    JacobiShader = LoadIfUnset(JacobiShader, JacobiShaderName);
    GradientShader = LoadIfUnset(GradientShader, GradientShaderName);
    AddSplatShader = LoadIfUnset(AddSplatShader, AddSplatShaderName);
    AddVelocityShader = LoadIfUnset(AddVelocityShader, AddVelocityShaderName);
    if (!NoiseTexture) NoiseTexture = FluidNoiseTexture::Shared();

    AdvectVelocityMat = std::make_shared<Material>(AdvectShader);
    AdvectColorMat = std::make_shared<Material>(AdvectShader);
    Divergence = std::make_shared<Material>(DivergenceShader);
    Jacobi = std::make_shared<Material>(JacobiShader);
    Gradient = std::make_shared<Material>(GradientShader);
    AddSplat = std::make_shared<Material>(AddSplatShader);
    AddVelocity = std::make_shared<Material>(AddVelocityShader);

    for (int slot = 0; slot < TEXTURE_COUNT; ++slot)
        if (slot != VELOCITY_LINEAR && slot != COLOR) {
            Textures[slot]->Create();
            Fill(static_cast<TextureType>(slot), Color::Clear());
        }
    SetMaterialProperties();
}

void FluidSimulation::OnDestroy() {
    Breadcrumbs::Add("ZQ::FluidSimulation::OnDestroy::Start");
    for (auto& texture : Textures)
        if (texture) texture->Release();
    // With Clear gone, Step, ResetTextures, PrepareFields and SetMaterialProperties return early,
    // so a late call does not draw into the released textures.
    for (auto* material : {&AdvectVelocityMat, &AdvectColorMat, &Divergence, &Jacobi, &Gradient, &AddSplat,
                           &AddVelocity, &Clear})
        material->reset();
    fieldsPrepared_ = false;
    Breadcrumbs::Add("ZQ::FluidSimulation::OnDestroy::End");
}

void FluidSimulation::UseClothSettings() {
    VelocityLongevity = 0.95f;
}

void FluidSimulation::Reset() {
    ResetTextures();
    SetMaterialProperties();
}

// Draws straight into the slot without a swap, which is allowed because the clear pass has no
// field bound to read.
void FluidSimulation::ClearTexture(TextureType slot, const Color& color) {
    Clear->SetColor("_Color", color);
    Graphics::DrawPass(*Clear, *Textures[slot]);
}

void FluidSimulation::Fill(TextureType slot, const Color& color) {
    // A plain clear of the target: the same texels as the clear pass, without a shader to run.
    Graphics::Clear(*Textures[slot], color);
}

void FluidSimulation::ResetTextures() {
    if (!Clear) return;
    // Fields not made yet start clear when they are.
    for (int slot = 0; slot < TEXTURE_COUNT; ++slot)
        if (slot != VELOCITY_LINEAR && (slot == COLOR || fieldsPrepared_))  // the velocity texture itself
            Fill(static_cast<TextureType>(slot), slot == COLOR ? Color::White() : Color::Clear());
    // The record has to start from cleared fields, so both are emptied together. With RecordSteps
    // off it is kept, and a replaying simulation can be reset without losing it.
    if (Recording && RecordSteps) Recording->Clear();
}

// The materials are handed the settings here, so a change to Density, Alpha or a longevity takes
// effect once this runs again. The switches and PoisonIterations are read during the step instead.
void FluidSimulation::SetMaterialProperties() {
    if (!Clear || !fieldsPrepared_) return;  // preparing the fields sets them
    AdvectVelocityMat->SetFloat("_Dissipation", VelocityLongevity);
    AdvectVelocityMat->SetTexture("_Velocity", Textures[VELOCITY]);
    AdvectVelocityMat->SetTexture("_Field", Textures[VELOCITY_LINEAR]);

    AdvectColorMat->SetFloat("_Dissipation", ColorLongevity);
    AdvectColorMat->SetTexture("_Velocity", Textures[VELOCITY]);
    AdvectColorMat->SetTexture("_Field", Textures[COLOR]);

    Divergence->SetFloat("_Density", Density);
    Divergence->SetFloat("_Epsilon", Epsilon);
    Divergence->SetFloat("_Rdx", Rdx);
    Divergence->SetTexture("_Velocity", Textures[VELOCITY]);

    Jacobi->SetFloat("_Epsilon", Epsilon);
    Jacobi->SetFloat("_Alpha", Alpha);
    Jacobi->SetFloat("_Beta", Beta);
    Jacobi->SetTexture("_Divergence", Textures[DIVERGENCE]);
    Jacobi->SetTexture("_Pressure", Textures[PRESSURE]);

    Gradient->SetFloat("_Density", Density);
    Gradient->SetFloat("_Epsilon", Epsilon);
    Gradient->SetFloat("_Rdx", Rdx);
    Gradient->SetTexture("_Velocity", Textures[VELOCITY]);
    Gradient->SetTexture("_Pressure", Textures[PRESSURE]);

    AddSplat->SetTexture("_Field", Textures[COLOR]);
    AddSplat->SetTexture("_Noise", NoiseTexture);
    AddVelocity->SetTexture("_Field", Textures[VELOCITY_LINEAR]);
    AddVelocity->SetTexture("_Noise", NoiseTexture);
}

void FluidSimulation::Update() {
    // The dye moves every frame it runs: every one of them is drawn.
    gameObject()->world().DrawEveryFrame();
    Step(Time::deltaTime() * TimeScale);
}

void FluidSimulation::Step(float dt) {
    if (!Clear) return;
    PrepareFields();
    Record(dt);
    if (SupportsFloatTextures)
        FloatStep(dt);
    else
        FallbackStep();
}

float FluidSimulation::Clock() const {
    return ClockOverride >= 0 ? ClockOverride : Time::time();
}

void FluidSimulation::Record(float dt) {
    if (!Recording || !RecordSteps) return;
    // Takes the queue by value and empties that copy, so the real queue is untouched when the step
    // comes to draw it.
    const auto pending = [](auto queue) {
        std::vector<typename decltype(queue)::value_type> out;
        for (; !queue.empty(); queue.pop()) out.push_back(queue.front());
        return out;
    };
    // Add keeps nothing before the first drop, so the settings are taken afresh until then and the
    // record ends up with those of the step in which the first drop fell.
    if (Recording->Empty()) Recording->Sim = FluidRecording::SettingsOf(*this);
    Recording->Add(dt, Clock(), pending(Impulses), pending(Splats));
}

// Exchanges pointers, not texels. Each material that reads velocity must be pointed at the new
// current texture: if AddVelocity kept the old one, its next pass would read the very texture it
// draws into, since that is now VELOCITY_BUFFER.
void FluidSimulation::SwapVelocity() {
    std::swap(Textures[VELOCITY], Textures[VELOCITY_BUFFER]);
    Textures[VELOCITY_LINEAR] = Textures[VELOCITY];
    AdvectVelocityMat->SetTexture("_Velocity", Textures[VELOCITY]);
    AdvectVelocityMat->SetTexture("_Field", Textures[VELOCITY_LINEAR]);
    AdvectColorMat->SetTexture("_Velocity", Textures[VELOCITY]);
    Divergence->SetTexture("_Velocity", Textures[VELOCITY]);
    Gradient->SetTexture("_Velocity", Textures[VELOCITY]);
    AddVelocity->SetTexture("_Field", Textures[VELOCITY_LINEAR]);
}

// Gradient is rebound at every swap along with Jacobi, so it has the newest pressure whether the
// number of iterations is odd or even.
void FluidSimulation::SwapPressure() {
    std::swap(Textures[PRESSURE], Textures[PRESSURE_BUFFER]);
    Jacobi->SetTexture("_Pressure", Textures[PRESSURE]);
    Gradient->SetTexture("_Pressure", Textures[PRESSURE]);
}

void FluidSimulation::DrawVelocity(const Material& material) {
    Graphics::DrawPass(material, *Textures[VELOCITY_BUFFER]);
    SwapVelocity();
}

// Flips a flag instead of swapping the slots, because COLOR must stay the same object for the
// shirt. From rest, the first pass reads COLOR and writes COLOR_BUFFER; the second goes the other
// way.
void FluidSimulation::DrawColor(Material& material) {
    material.SetTexture("_Field", Textures[colorInBuffer_ ? COLOR_BUFFER : COLOR]);
    Graphics::DrawPass(material, *Textures[colorInBuffer_ ? COLOR : COLOR_BUFFER]);
    colorInBuffer_ = !colorInBuffer_;
}

// One splat and the advection make two passes, which end in COLOR without a copy; two splats and
// the advection make three, which end in COLOR_BUFFER and need one. Must follow the step's last
// colour pass.
void FluidSimulation::SettleColor() {
    if (colorInBuffer_) Graphics::CopyTexture(*Textures[COLOR_BUFFER], *Textures[COLOR]);
    colorInBuffer_ = false;
    AdvectColorMat->SetTexture("_Field", Textures[COLOR]);
    AddSplat->SetTexture("_Field", Textures[COLOR]);
}

void FluidSimulation::DrawSplat(const ColorSplat& splat, float radius) {
    AddSplat->SetVector("_Center", Center(splat.SplatCenter));
    AddSplat->SetFloat("_Radius", radius);
    AddSplat->SetFloat("_Random", Clock());
    AddSplat->SetVector("_Color", splat.SplatColor.ToVec4());
    DrawColor(*AddSplat);
}

// The order matters: velocity is carried along first, then disturbed by the impulses, then
// corrected by the pressure solve, so the colour moves with the corrected velocity. Splats go in
// before that, so new dye is already carried in the step it lands.
void FluidSimulation::FloatStep(float dt) {
    if (AdvectVelocity) {
        AdvectVelocityMat->SetFloat("_Timestep", dt);
        DrawVelocity(*AdvectVelocityMat);
    }
    while (!Impulses.empty()) {
        const VelocityImpulse impulse = Impulses.front();
        Impulses.pop();
        AddVelocity->SetVector("_Center", Center(impulse.ImpulseCenter));
        AddVelocity->SetFloat("_Radius", impulse.ImpulseRadius);
        AddVelocity->SetFloat("_Random", Clock());
        AddVelocity->SetFloat("_Strength", impulse.ImpulseStrength);
        DrawVelocity(*AddVelocity);
    }
    while (!Splats.empty()) {
        const ColorSplat splat = Splats.front();
        Splats.pop();
        DrawSplat(splat, splat.SplatRadius);
    }
    if (ApplyPreassure) {
        Divergence->SetFloat("_Timestep", dt);
        Graphics::DrawPass(*Divergence, *Textures[DIVERGENCE]);
        // Starts the solve from zero pressure; without the clear it starts from the last step's
        // result.
        if (ClearPreassureEachStep) ClearTexture(PRESSURE, Color::Clear());
        for (int i = 0; i < PoisonIterations; ++i) {
            Graphics::DrawPass(*Jacobi, *Textures[PRESSURE_BUFFER]);
            SwapPressure();
        }
        // The gradient must be taken from the velocity the divergence was computed from, so no
        // other velocity pass may come between the two.
        Gradient->SetFloat("_Timestep", dt);
        DrawVelocity(*Gradient);
    }
    if (AdvectColor) {
        AdvectColorMat->SetFloat("_Timestep", dt);
        DrawColor(*AdvectColorMat);
    }
    SettleColor();
}

void FluidSimulation::FallbackStep() {
    // Velocity is not simulated here, so impulses are thrown away rather than left to pile up in
    // the queue.
    Impulses = {};
    while (!Splats.empty()) {
        const ColorSplat splat = Splats.front();
        Splats.pop();
        DrawSplat(splat, splat.SplatRadius * FallbackColorRadiusMultiplyer);
    }
    SettleColor();
}
