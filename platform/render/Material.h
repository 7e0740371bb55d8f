#pragma once
// A shader with named properties (floats, colours, vectors, textures) that map to its uniforms.
//
// Copying a Material makes an instance with its own property values; the original is untouched. That
// is how a renderer gets its own material (Renderer::GetMaterial) while others keep the shared one.
// Properties may be set whether or not the shader uses them; unset ones read as the shader's
// default (#pragma default, else zero), and an unset
// texture samples as white. Colours, vectors and floats reach vec2/vec3/vec4/float/int/bool uniforms
// with as many components as the uniform has.
//
//   auto m = std::make_shared<Material>(Shader::Find("fluid_advect"));
//   m->SetFloat("_Dissipation", 1.0f);
//   m->SetTexture("_Velocity", velocity);
//   Graphics::DrawPass(*m, *buffer);
#include "platform/core/Math.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A material shared by everything that draws with it by default (sprites, particles), one per name
    // for the current GL context; `setup` runs when it is made.
    static std::shared_ptr<Material> Default(const std::string& name, const std::string& shader,
                                             const std::function<void(Material&)>& setup = {});
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string Name;

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetMatrix(std::string_view name, const Mat4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // The value set on this material, else the shader's default for that uniform (what it draws
    // with), else zero; so a tween "from the current value" starts where the picture is.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // True when the shader has a uniform of that name.
    bool HasProperty(std::string_view name) const;
    // True when the property was set on this material.
    bool IsSet(std::string_view name) const { return Find(name) >= 0; }

    // The shader's queue unless overridden (>= 0).
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Makes the program current and uploads every property and texture. Returns false (drawing nothing)
    // when there is no usable shader.
    bool Apply() const;

private:
    enum class PropertyKind { Value, Matrix, Texture };
    struct Property {
        std::string Name;
        PropertyKind Type = PropertyKind::Value;
        Vec4 Value{0.0f};
        Mat4 Matrix{1.0f};
        std::shared_ptr<Texture> Tex;
    };
    int Find(std::string_view name) const;
    Property& Slot(std::string_view name, PropertyKind kind);

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
    int renderQueue_ = -1;
    // Property index per shader uniform, rebuilt when properties are added or the shader changes.
    mutable std::vector<int> binding_;
    mutable bool bindingDirty_ = true;
    mutable uint64_t boundBuild_ = 0;
};
