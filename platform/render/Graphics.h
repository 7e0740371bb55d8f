#pragma once
// Drawing outside the scene's renderers: full-texture passes, copies, clears, render targets and
// read-back, and what is known about the graphics device.
//
//   Graphics::DrawPass(advect, *buffer);        // material's shader over every texel of buffer
//   Graphics::CopyTexture(*buffer, *velocity);  // exact texel copy
//   Graphics::SetRenderTarget(colour.get());    // then Texture2D::ReadPixels(...)
//
// All of it runs on the main thread with the window's context current; without a context every call
// does nothing (and reports it once).
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

class Material;
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;
struct RenderState;

// What a draw needs to know about the camera it is seen through.
struct RenderView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

// Scene lighting: one directional light and an ambient term.
namespace RenderSettings {
// Direction towards the light (normalised on use).
inline Vec3 lightDirection{-0.35f, 0.8f, -0.5f};
inline Color lightColor{0.62f, 0.6f, 0.56f, 1};
inline Color ambientColor{0.48f, 0.5f, 0.55f, 1};
}  // namespace RenderSettings

namespace Graphics {
// Name of the graphics interface in use ("OpenGLES3"), and the driver's own description.
std::string DeviceTypeName();
std::string DeviceVersion();
// True while a GL context is current.
bool HasContext();

// Where drawing goes: a render texture, or the window (nullptr). Sets the viewport to the whole target.
void SetRenderTarget(RenderTexture* target);
RenderTexture* ActiveRenderTarget();
// Maps drawing to the rectangle (x, y, width, height) of the active target, which may reach past its
// edges (a part of a larger picture); the next SetRenderTarget maps it to the whole target again.
void SetViewport(int x, int y, int width, int height);
// Binds a target for glReadPixels without changing the active target.
void BindReadTarget(RenderTexture* target);
// Size of the active target.
int TargetWidth();
int TargetHeight();
// The window's drawable size.
int WindowWidth();
int WindowHeight();

// Clears the active target (colour, and depth when it has a depth buffer and clearDepth).
void Clear(const Color& color, bool clearDepth = true);
void ClearDepth();
// Clears a render texture to a colour; the active target is unchanged.
void Clear(RenderTexture& target, const Color& color);

// Draws the material's shader over the whole target (a full-texture quad, texture coordinates 0..1 in
// vUv), with the shader's blend state and no depth test. The active target is unchanged afterwards.
void DrawPass(const Material& material, RenderTexture& target);
// Like DrawPass, with `source` bound to the material's "_MainTex" for the draw.
void Blit(Texture& source, RenderTexture& target, Material& material);
// Draws `source` scaled over the whole target with its own filtering.
void Blit(Texture& source, RenderTexture& target);
// Copies every texel of `source` into `target` unchanged (values converted to the target's format, so
// float targets keep values outside 0..1). Sizes differ: scales like Blit.
void CopyTexture(Texture& source, RenderTexture& target);

// Reads a render texture back into a new RGB24 texture (uploaded), or nothing without a context or
// when the render texture has no storage.
std::shared_ptr<Texture2D> ReadPixels(RenderTexture& source);
// Every texel of a render texture at full precision (floats stay unclamped), rows bottom first.
std::vector<Color> ReadColors(RenderTexture& source);

// A 1x1 white texture (unset texture properties sample it).
Texture& WhiteTexture();

// Draws a mesh with a material as seen through `view` into the active target (engine uniforms set).
void DrawMesh(const Mesh& mesh, const Mat4& model, const Material& material, const RenderView& view);

// Applies blending, depth and culling for a draw.
void ApplyState(const RenderState& state);
// Draws the full-texture quad with the current program (used by DrawPass; for custom passes).
void DrawFullTextureQuad();

// Number of draw calls since the last ResetStatistics (for benchmarks and tests).
int DrawCallCount();
void CountDrawCall();
void ResetStatistics();

// Called by Window when its context goes away: forgets GPU objects of that context.
void OnContextLost();
}  // namespace Graphics
