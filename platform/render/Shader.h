#pragma once
// A GLSL ES 3.00 program loaded from assets/shaders.
//
// File format: one file per shader. Lines before the first stage marker are shared by both stages.
//   #pragma vertex            starts the vertex stage
//   #pragma fragment          starts the fragment stage
//   #include "other.glsl"     pastes a file from the same folder (once per stage); a path that is
//                             absolute, has a ".." or leads out through a symbolic link is refused
//   #pragma blend off|alpha|premultiplied|additive
//   #pragma zwrite on|off     #pragma ztest less|lequal|always     #pragma cull back|front|off
//   #pragma queue background|geometry|transparent|overlay|<number>
//   #pragma default _Color 1 1 1 1   value of a property a material leaves unset (else zero)
// "#version 300 es" and highp precision are added; each stage also sees VERTEX or FRAGMENT defined.
// A file without a vertex stage is a full-texture pass: it gets the standard pass vertex stage, which
// passes the texture coordinate as `in vec2 vUv` (0..1 over the target).
//
// Vertex attributes, bound by name: aPosition (vec3), aNormal (vec3), aTexCoord (vec2), aColor (vec4).
// Material properties map to uniforms of the same name ("_MainTex" -> uniform sampler2D _MainTex).
// The renderer sets these when a shader declares them: uModel, uView, uProjection, uViewProjection
// (mat4), uNormalMatrix (mat3), uCameraPosition, uLightDirection (towards the light), uLightColor,
// uAmbientColor (vec3), uTime (float, seconds).
#include "platform/render/Gl.h"
#include "platform/core/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class BlendMode { Off, Alpha, Premultiplied, Additive };
enum class CullMode { Off, Back, Front };
enum class DepthTest { Always, Less, LessEqual };

namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct RenderState {
    BlendMode Blend = BlendMode::Off;
    bool DepthWrite = true;
    DepthTest ZTest = DepthTest::LessEqual;
    CullMode Cull = CullMode::Back;
    int Queue = RenderQueue::Geometry;
};

class Shader {
public:
    struct Uniform {
        std::string Name;
        GLint Location = -1;
        GLenum Type = 0;
        GLint Size = 1;
        int TextureUnit = -1;  // for samplers
        Vec4 Default{0.0f};    // for materials that leave the property unset
        bool Engine = false;   // set by the renderer, not by materials
    };
    // Locations of the uniforms the renderer sets (-1 when the shader does not use one).
    struct EngineUniforms {
        GLint model = -1, view = -1, projection = -1, viewProjection = -1, normalMatrix = -1;
        GLint cameraPosition = -1, lightDirection = -1, lightColor = -1, ambientColor = -1, time = -1;
    };

    // The shader "<name>.glsl" of the assets' shaders folder, loaded once per GL context. On a missing or
    // broken file logs an error (file name and driver log) and returns nothing; the caller goes on
    // without it.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Loads a shader file (its includes come from its own folder); on failure sets *error (if given),
    // logs it and returns nothing.
    static std::shared_ptr<Shader> Load(const std::filesystem::path& file, std::string* error = nullptr);
    // Builds a shader from source text in the file format above (includes resolve against includeFolder,
    // by default the assets' shaders folder). `name` is used in messages.
    static std::shared_ptr<Shader> FromSource(const std::string& name, std::string_view source,
                                              std::string* error = nullptr,
                                              const std::filesystem::path& includeFolder = {});
    // Forgets the shaders Find has loaded (they stay alive while referenced).
    static void ClearCache();

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    const RenderState& State() const { return state_; }
    // True while the program exists in the current context. A shader whose context was replaced (a
    // rebuilt GL context) is built again from its source in the new one first.
    bool IsValid() const;
    GLuint Program() const { return IsValid() ? program_ : 0; }
    // Counts the builds of this shader: uniform locations found for one build may not hold for the next.
    uint64_t Build() const { return builds_; }

    const std::vector<Uniform>& Uniforms() const { return uniforms_; }
    // Index into Uniforms(), or -1.
    int UniformIndex(std::string_view name) const;
    GLint Location(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return UniformIndex(name) >= 0; }
    const EngineUniforms& Engine() const { return engine_; }

private:
    Shader() = default;
    void Introspect();
    // Builds the program again in the current context from the text it was made from.
    bool Rebuild();

    std::string name_;
    std::string source_;
    std::filesystem::path includeFolder_;
    uint64_t builds_ = 1;
    RenderState state_;
    GLuint program_ = 0;
    uint64_t generation_ = 0;
    std::vector<Uniform> uniforms_;
    EngineUniforms engine_;
};
