#pragma once
// The dye on the shirt: a 2-D fluid on the GPU in the shirt's texture space (stable fluids:
// semi-Lagrangian advection, divergence, Jacobi pressure iterations, gradient subtraction). Every step
// is a full-texture pass into a render texture, and a pass never reads the texture it writes.
//
// Velocity and pressure are read by nobody outside the simulation, so each lives in two textures that
// swap roles after every pass that updates it: Textures[VELOCITY] and Textures[PRESSURE] always hold
// the current field, the *_BUFFER slots the next pass's target, and VELOCITY_LINEAR is the current
// velocity texture itself (both velocity textures filter bilinearly). The colour is the one stable
// texture: the shirt shows it and the paint tool reads it back. Its passes alternate between COLOR and
// COLOR_BUFFER within a step and end in COLOR, with one copy when their number is odd. Filtering only
// matters for the shirt's view and the impulse and splat passes: every other read of a field is by
// texel, so a field reads the same from either of its textures.
//
// The pressure solve runs on a packed grid: the divergence and pressure textures hold a 2x2 block of
// cells in each texel, a quarter of the texels of the other fields, and every Jacobi fragment updates
// four cells. Each cell is computed exactly as on an unpacked grid (same neighbours, same clamping at
// the edges, same arithmetic), so the fields come out the same to the bit.
//
// The colour texture is white where no dye has landed.
//
// The paint tool queues colour splats and velocity impulses; the next frame step consumes all of them,
// in the order queued, impulses before splats. Without float render targets the simulation only stamps
// each splat (at FallbackColorRadiusMultiplyer times its radius) and discards the impulses.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <array>
#include <memory>
#include <queue>

class FluidRecording;

enum TextureType {
    VELOCITY = 0,
    VELOCITY_BUFFER = 1,
    VELOCITY_LINEAR = 2,
    DIVERGENCE = 3,
    PRESSURE = 4,
    PRESSURE_BUFFER = 5,
    COLOR = 6,
    COLOR_BUFFER = 7,
    TEXTURE_COUNT = 8,
};

struct VelocityImpulse {
    Vec2 ImpulseCenter{0.0f};  // texture coordinates 0..1
    float ImpulseRadius = 0;
    float ImpulseStrength = 0;
};

struct ColorSplat {
    Vec2 SplatCenter{0.0f};  // texture coordinates 0..1
    float SplatRadius = 0;
    Color SplatColor;
};

class FluidSimulation : public Behaviour {
public:
    // The pass shaders; the game's own ("fluid_*.glsl") are loaded for any left unset (the clear pass's on
    // waking, the others with the fields).
    std::shared_ptr<Shader> AdvectShader, DivergenceShader, JacobiShader, GradientShader, AddSplatShader,
        AddVelocityShader, ClearShader;

    int TextureSize = 512;
    float TimeScale = 1;
    float VelocityLongevity = 1;
    float ColorLongevity = 1;
    float Density = 1;
    int PoisonIterations = 50;
    float Alpha = -1;
    float Beta = 0.25f;
    float Rdx = 0.7f;
    bool AdvectVelocity = true;
    bool AdvectColor = true;
    bool ApplyPreassure = true;
    bool ClearPreassureEachStep = true;
    // Noise that shapes drops and impulses; the generated cloth noise when unset.
    std::shared_ptr<Texture> NoiseTexture;
    float FallbackColorRadiusMultiplyer = 2;
    // One texel in texture coordinates; set to 1 / TextureSize on creation.
    float Epsilon = 0;

    // Run-time state.
    std::array<std::shared_ptr<RenderTexture>, TEXTURE_COUNT> Textures;
    std::shared_ptr<Material> AdvectVelocityMat, AdvectColorMat, Divergence, Jacobi, Gradient, AddSplat,
        AddVelocity, Clear;
    std::queue<VelocityImpulse> Impulses;
    std::queue<ColorSplat> Splats;
    bool SupportsFloatTextures = false;
    // Every step since the last clear, from the first drop on, so that the dyeing can be played again
    // (made on waking). Steps run while RecordSteps is false (a replay) are not added.
    std::shared_ptr<FluidRecording> Recording;
    bool RecordSteps = true;
    // At 0 or above, the clock that seeds the drops' noise instead of the game's (a replay sets the
    // recorded one).
    float ClockOverride = -1;

    void AddImpulse(const VelocityImpulse& impulse) { Impulses.push(impulse); }
    void AddColor(const ColorSplat& splat) { Splats.push(splat); }
    // The slots of the pressure solve (DIVERGENCE, PRESSURE, PRESSURE_BUFFER) hold a packed grid: each
    // texel a 2x2 block of cells (channels r, g, b, a: the block's lower-left, lower-right, upper-left
    // and upper-right cell), so their textures are PackedSize(TextureSize) a side.
    static bool IsPacked(TextureType slot) {
        return slot == DIVERGENCE || slot == PRESSURE || slot == PRESSURE_BUFFER;
    }
    static int PackedSize(int cells) { return (cells + 1) / 2; }
    // The colour texture: the same object for the component's whole life.
    std::shared_ptr<RenderTexture> GetFluidTexture() const { return Textures[COLOR]; }

    // The values the game's scene gives the component (set before it wakes): velocity that loses a
    // twentieth per step and so dies down within about a second at 60 frames a second; dye creeps a
    // little after it lands and then settles into the cloth.
    void UseClothSettings();

    void Reset();
    // Clears every field: colour to white, all others to black.
    void ResetTextures();
    void SetMaterialProperties();

    // One frame step with a simulation time step of dt seconds (Update passes the frame time times
    // TimeScale); the fallback step when there are no float render targets.
    void Step(float dt);

    // Makes the fields, their passes' shaders and materials (once): the first time the component is
    // enabled, or at its first step. Until then only the colour exists, white, and ResetTextures and
    // SetMaterialProperties leave the rest to this.
    void PrepareFields();
    bool FieldsPrepared() const { return fieldsPrepared_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // The shader files of the passes.
    static constexpr const char* AdvectShaderName = "fluid_advect";
    static constexpr const char* DivergenceShaderName = "fluid_divergence";
    static constexpr const char* JacobiShaderName = "fluid_jacobi";
    static constexpr const char* GradientShaderName = "fluid_gradient";
    static constexpr const char* AddSplatShaderName = "fluid_add_splat";
    static constexpr const char* AddVelocityShaderName = "fluid_add_velocity";
    static constexpr const char* ClearShaderName = "fluid_clear";

private:
    void FloatStep(float dt);
    void FallbackStep();
    void DrawSplat(const ColorSplat& splat, float radius);
    // Draws a velocity pass into VELOCITY_BUFFER, which then becomes the current velocity.
    void DrawVelocity(const Material& material);
    void SwapVelocity();
    void SwapPressure();
    // Draws a colour pass from the texture holding the colour now into the other one.
    void DrawColor(Material& material);
    // Ends a step's colour passes with the colour in COLOR.
    void SettleColor();
    // The pressure's clear within a step is a pass like the others; a reset fills the fields directly.
    void ClearTexture(TextureType slot, const Color& color);
    void Fill(TextureType slot, const Color& color);
    float Clock() const;
    void Record(float dt);

    bool colorInBuffer_ = false;
    bool fieldsPrepared_ = false;
};
