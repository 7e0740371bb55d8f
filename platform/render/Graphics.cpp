/*
 * Carries out drawing outside the scene renderers on top of GL ES: it picks the framebuffer,
 * clears it, draws full-screen passes and reads pixels back. One static state object holds the
 * active target, the quad, the built-in materials and the draw counter. Copies and blits bind
 * their source to a material and go through DrawPass, which switches targets, applies the
 * material, draws the quad and switches back. The quad and the materials are built on first use
 * and again when the context generation changes.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Gl.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/core/Time.h"
#include "platform/render/Window.h"

namespace Graphics {
namespace {
struct GraphicsState {
    // Borrowed, not owned; nullptr stands for the window. Whoever sets a target must keep it alive
    // while it is active.
    RenderTexture* target = nullptr;
    // The all-ones start value matches no generation in practice, so the first use builds the
    // quad.
    uint64_t quadGeneration = ~0ull;
    GLuint quadVao = 0, quadVbo = 0;
    std::unique_ptr<Material> blit, copy;
    uint64_t materialGeneration = ~0ull;
    int drawCalls = 0;
    bool reportedNoContext = false;
};
GraphicsState& Gfx() {
    static GraphicsState s;
    return s;
}

// Gate for the calls that draw or read. The flag is not reset, so a run without a context logs one
// line instead of one per call.
bool Ready() {
    if (HasContext()) return true;
    if (!Gfx().reportedNoContext) {
        Gfx().reportedNoContext = true;
        Gl::LogError("Graphics: no OpenGL ES context; nothing is drawn");
    }
    return false;
}

// The blit and copy materials of the current context (nothing when their shaders are missing).
Material* BuiltIn(bool exact) {
    // Both materials are rebuilt together when the generation differs from the remembered one,
    // because their shaders belong to a single context. A missing shader leaves a material without
    // one, which the last line turns into nullptr so that callers skip the draw.
    GraphicsState& s = Gfx();
    if (s.materialGeneration != Gl::ContextGeneration()) {
        s.materialGeneration = Gl::ContextGeneration();
        s.blit = std::make_unique<Material>(Shader::Find("blit"));
        s.copy = std::make_unique<Material>(Shader::Find("copy"));
    }
    Material* m = exact ? s.copy.get() : s.blit.get();
    return m && m->GetShader() ? m : nullptr;
}

// Non-owning handle for a texture borrowed for one draw.
std::shared_ptr<Texture> Borrow(Texture& t) {
    // The aliasing constructor with an empty owner gives a pointer with no reference count:
    // dropping it deletes nothing, and it does not keep the texture alive. It must therefore be
    // gone from the material before the texture can be destroyed.
    return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), &t);
}
}  // namespace

std::string DeviceTypeName() {
    return "OpenGLES3";
}

std::string DeviceVersion() {
    if (!HasContext()) return "";
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, and building a std::string from null is undefined, hence the
    // two fallbacks.
    return std::string(v ? v : "") + " (" + (r ? r : "") + ")";
}

bool HasContext() {
    return Gl::IsContextAlive(Gl::ContextGeneration());
}

// Records the target even without a context, but touches GL only with one. A target that yields no
// framebuffer is replaced by the window, so callers that must not hit the window compare
// ActiveRenderTarget() with what they asked for.
void SetRenderTarget(RenderTexture* target) {
    GraphicsState& s = Gfx();
    s.target = target;
    if (!HasContext()) return;
    GLuint fbo = 0;
    if (target) {
        fbo = target->Framebuffer();
        if (!fbo) s.target = nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // The size comes from the recorded target, so this has to follow the fallback above; otherwise
    // the window would get the viewport of a texture that is not bound.
    glViewport(0, 0, TargetWidth(), TargetHeight());
}

RenderTexture* ActiveRenderTarget() {
    return Gfx().target;
}

void SetViewport(int x, int y, int width, int height) {
    if (HasContext()) glViewport(x, y, width, height);
}

void BindReadTarget(RenderTexture* target) {
    if (!HasContext()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target ? target->Framebuffer() : 0);
}

int TargetWidth() {
    return Gfx().target ? Gfx().target->Width() : WindowWidth();
}
int TargetHeight() {
    return Gfx().target ? Gfx().target->Height() : WindowHeight();
}
int WindowWidth() {
    return Window::Width();
}
int WindowHeight() {
    return Window::Height();
}

void Clear(const Color& color, bool clearDepth) {
    if (!Ready()) return;
    // glClear obeys the scissor box and the write masks, so state left by an earlier draw could
    // limit the clear to a part of the target or to some channels.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    const bool hasDepth = Gfx().target ? Gfx().target->HasDepth() : true;
    if (clearDepth && hasDepth) {
        // A preceding draw with DepthWrite off leaves the depth mask false, and the depth clear
        // would then change nothing.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
}

void ClearDepth() {
    if (!Ready()) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Clear(RenderTexture& target, const Color& color) {
    RenderTexture* previous = ActiveRenderTarget();
    SetRenderTarget(&target);
    // Without storage the target falls back to the window, which is not what was asked to be cleared.
    if (ActiveRenderTarget() == &target) Clear(color, true);
    SetRenderTarget(previous);
}

// Sets blending, depth and culling in full for each draw, so a draw does not inherit these from
// the one before it.
void ApplyState(const RenderState& st) {
    switch (st.Blend) {
        case BlendMode::Off:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage accumulates: source alpha 0.5 over target
            // alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha would
            // give 0.25 + 0.25 = 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour weighted by source alpha and keeps the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    // GL writes no depth while the depth test is disabled. A state that passes everywhere but
    // still writes depth therefore needs the test enabled with GL_ALWAYS.
    if (st.ZTest == DepthTest::Always && !st.DepthWrite) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(st.ZTest == DepthTest::Less ? GL_LESS
                                                : (st.ZTest == DepthTest::LessEqual ? GL_LEQUAL : GL_ALWAYS));
    }
    glDepthMask(st.DepthWrite ? GL_TRUE : GL_FALSE);
    if (st.Cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(st.Cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

void DrawMesh(const Mesh& mesh, const Mat4& model, const Material& material, const RenderView& view) {
    // Apply makes the program current, and the glUniform calls below write to the current program,
    // so it must come first. The location checks skip uniforms the shader lacks, along with the
    // matrix work for them.
    if (!Ready() || !material.Apply()) return;
    const Shader& shader = *material.GetShader();
    const Shader::EngineUniforms& u = shader.Engine();
    if (u.model >= 0) glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    if (u.view >= 0) glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(view.view));
    if (u.projection >= 0) glUniformMatrix4fv(u.projection, 1, GL_FALSE, glm::value_ptr(view.projection));
    if (u.viewProjection >= 0) {
        const Mat4 vp = view.projection * view.view;
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    }
    if (u.normalMatrix >= 0) {
        // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by
        // 2, the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched
        // tangent (2, -1, 0). The model's 3x3 part must be invertible.
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(n));
    }
    if (u.cameraPosition >= 0) glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.position));
    if (u.lightDirection >= 0) {
        const Vec3 l = glm::normalize(RenderSettings::lightDirection);
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(l));
    }
    const Color& lc = RenderSettings::lightColor;
    const Color& ac = RenderSettings::ambientColor;
    if (u.lightColor >= 0) glUniform3f(u.lightColor, lc.r, lc.g, lc.b);
    if (u.ambientColor >= 0) glUniform3f(u.ambientColor, ac.r, ac.g, ac.b);
    if (u.time >= 0) glUniform1f(u.time, World::Current() ? World::Current()->time : 0.0f);
    RenderState state = shader.State();
    // The view mirrors z (screen right = +x with forward = +z), which turns clockwise fronts into
    // clockwise window-space fronts.
    glFrontFace(GL_CW);
    ApplyState(state);
    mesh.Draw();
}

// Expects a current context and an applied program. The vertex array remembers the buffer and the
// attribute layout, so later calls just bind it and draw.
void DrawFullTextureQuad() {
    GraphicsState& s = Gfx();
    if (s.quadGeneration != Gl::ContextGeneration()) {
        s.quadGeneration = Gl::ContextGeneration();
        // x, y, z, u, v for a strip over clip space.
        const float quad[] = {-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, -1, 1, 0, 0, 1, 1, 1, 0, 1, 1};
        glGenVertexArrays(1, &s.quadVao);
        glGenBuffers(1, &s.quadVbo);
        glBindVertexArray(s.quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Each vertex takes 5 floats, 20 bytes: the position at offset 0 goes to attribute 0, the
        // texture coordinates at offset 12 to attribute 2.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    }
    glBindVertexArray(s.quadVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    CountDrawCall();
}

void DrawPass(const Material& material, RenderTexture& target) {
    if (!Ready()) return;
    RenderTexture* previous = ActiveRenderTarget();
    SetRenderTarget(&target);
    // If the target had no framebuffer, the window is active now, and the pass is skipped rather
    // than drawn over it. The previous target comes back on either path.
    if (ActiveRenderTarget() == &target && material.Apply()) {
        ApplyState(material.GetShader()->State());
        DrawFullTextureQuad();
    }
    SetRenderTarget(previous);
    Gl::CheckErrors("Graphics::DrawPass");
}

void Blit(Texture& source, RenderTexture& target, Material& material) {
    // The old handle keeps the material's own texture alive while the borrowed one takes its slot.
    // IsSet is asked before SetTexture because setting the property creates it.
    std::shared_ptr<Texture> old = material.GetTexture("_MainTex");
    const bool wasSet = material.IsSet("_MainTex");
    material.SetTexture("_MainTex", Borrow(source));
    DrawPass(material, target);
    if (wasSet)
        material.SetTexture("_MainTex", old);
    else
        material.SetTexture("_MainTex", nullptr);
}

void Blit(Texture& source, RenderTexture& target) {
    if (!Ready()) return;
    if (Material* m = BuiltIn(false)) Blit(source, target, *m);
}

void CopyTexture(Texture& source, RenderTexture& target) {
    if (!Ready()) return;
    // Equal sizes use the copy shader, for example 256x256 into 256x256; 256x256 into 128x128 uses
    // the blit shader instead.
    const bool sameSize = source.Width() == target.Width() && source.Height() == target.Height();
    if (Material* m = BuiltIn(sameSize)) Blit(source, target, *m);
}

std::shared_ptr<Texture2D> ReadPixels(RenderTexture& source) {
    // A texture without storage has nothing to read (and must not fall through to the window's pixels).
    if (!Ready() || !source.Framebuffer()) return nullptr;
    auto tex = std::make_shared<Texture2D>(source.Width(), source.Height(), TextureFormat::RGB24);
    RenderTexture* previous = ActiveRenderTarget();
    SetRenderTarget(&source);
    // Reads from the active target, which is why source is made active first and the previous one
    // restored afterwards.
    tex->ReadPixels({0, 0, source.Width(), source.Height()}, 0, 0);
    tex->Apply();
    SetRenderTarget(previous);
    return tex;
}

std::vector<Color> ReadColors(RenderTexture& source) {
    std::vector<Color> out;
    if (!Ready() || !source.Framebuffer()) return out;
    const int w = source.Width(), h = source.Height();
    // Widening to size_t first keeps the product out of int arithmetic. A 2x2 texture needs 16
    // floats, which become 4 colours below.
    std::vector<float> rgba(static_cast<size_t>(w) * h * 4);
    BindReadTarget(&source);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (source.IsFloat()) {
        glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, rgba.data());
    } else {
        std::vector<uint8_t> bytes(rgba.size());
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        // Maps bytes to 0..1, so 255 becomes 1.0 and 51 becomes 0.2, the same scale as float
        // targets.
        for (size_t i = 0; i < bytes.size(); ++i) rgba[i] = bytes[i] / 255.0f;
    }
    // Only the read binding was changed; setting the active target again restores it. This also
    // sets the viewport back to the whole target, so a rectangle from SetViewport has to be set
    // again.
    SetRenderTarget(ActiveRenderTarget());
    Gl::CheckErrors("Graphics::ReadColors");
    out.reserve(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < rgba.size(); i += 4)
        out.emplace_back(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    return out;
}

Texture& WhiteTexture() {
    // Lives for the whole run (deleting it at exit could outlive the context).
    static Texture2D* white = [] {
        // Runs once, on the first call; later calls return the same object, so references to it
        // stay valid.
        auto* t = new Texture2D(1, 1, TextureFormat::RGBA32);
        t->Fill(Color::White());
        t->Name = "White";
        return t;
    }();
    return *white;
}

int DrawCallCount() {
    return Gfx().drawCalls;
}
void CountDrawCall() {
    ++Gfx().drawCalls;
}
void ResetStatistics() {
    Gfx().drawCalls = 0;
}

// Drops the names without glDelete calls, since the objects went with their context. The
// impossible generations make the next use rebuild the quad and the materials, and releasing the
// materials also lets go of their shaders before the cache is cleared.
void OnContextLost() {
    GraphicsState& s = Gfx();
    s.target = nullptr;
    s.blit.reset();
    s.copy.reset();
    s.materialGeneration = ~0ull;
    s.quadGeneration = ~0ull;
    s.quadVao = s.quadVbo = 0;
    Shader::ClearCache();
}
}  // namespace Graphics
