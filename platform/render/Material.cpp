/*
 * Stores named values in a small list and sends them to the shader's uniforms when a draw applies
 * the material. Setters find or create a property by name; Apply looks names up once and keeps a
 * table from uniform to property index, so repeated draws avoid the string search. Adding a
 * property, assigning another material or changing the shader marks that table stale, while
 * changing a value does not.
 */
#include "platform/render/Material.h"

#include "platform/render/Graphics.h"

#include <map>

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

// The name alone is the key: shader and setup matter only when the entry is made, so a later call
// with the same name and another shader gets the existing material. In a new context the entry is
// replaced, while holders of the old pointer keep the old material.
std::shared_ptr<Material> Material::Default(const std::string& name, const std::string& shader,
                                            const std::function<void(Material&)>& setup) {
    struct Entry {
        uint64_t generation;
        std::shared_ptr<Material> material;
    };
    static std::map<std::string, Entry> cache;
    // References into a std::map survive insertions, so e stays valid even if setup requests
    // another default material.
    Entry& e = cache[name];
    if (!e.material || e.generation != Gl::ContextGeneration()) {
        e.generation = Gl::ContextGeneration();
        e.material = std::make_shared<Material>(Shader::Find(shader));
        e.material->Name = name;
        if (setup) setup(*e.material);
    }
    return e.material;
}

// The binding table is not copied; the new material starts out dirty and builds its own on the
// first Apply. Textures are shared with the original, not duplicated.
Material::Material(const Material& o)
    : Name(o.Name), shader_(o.shader_), properties_(o.properties_), renderQueue_(o.renderQueue_) {}

Material& Material::operator=(const Material& o) {
    if (this == &o) return *this;
    Name = o.Name;
    shader_ = o.shader_;
    properties_ = o.properties_;
    renderQueue_ = o.renderQueue_;
    // The table holds indexes into the replaced property list, so it must be rebuilt before the
    // next draw.
    bindingDirty_ = true;
    return *this;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    bindingDirty_ = true;
}

int Material::Find(std::string_view name) const {
    for (size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].Name == name) return static_cast<int>(i);
    return -1;
}

// The reference is valid until another property is added, since the vector may then move.
// Properties are not removed one by one, so existing indexes stay correct and only a new entry
// makes the table stale. Setting a name with another kind reuses its entry.
Material::Property& Material::Slot(std::string_view name, PropertyKind kind) {
    int i = Find(name);
    if (i < 0) {
        Property p;
        p.Name = std::string(name);
        properties_.push_back(std::move(p));
        bindingDirty_ = true;
        i = static_cast<int>(properties_.size()) - 1;
    }
    Property& p = properties_[static_cast<size_t>(i)];
    p.Type = kind;
    return p;
}

void Material::SetFloat(std::string_view name, float v) {
    // The value sits in x with the rest zero: setting 2 makes GetVector return (2, 0, 0, 0), and a
    // vec4 uniform receives the same.
    Slot(name, PropertyKind::Value).Value = Vec4(v, 0, 0, 0);
}
void Material::SetColor(std::string_view name, const Color& c) {
    Slot(name, PropertyKind::Value).Value = c.ToVec4();
}
void Material::SetVector(std::string_view name, const Vec4& v) {
    Slot(name, PropertyKind::Value).Value = v;
}
void Material::SetMatrix(std::string_view name, const Mat4& m) {
    Slot(name, PropertyKind::Matrix).Matrix = m;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    Slot(name, PropertyKind::Texture).Tex = std::move(t);
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}
Color Material::GetColor(std::string_view name) const {
    return Color(GetVector(name));
}
Vec4 Material::GetVector(std::string_view name) const {
    if (const int i = Find(name); i >= 0) return properties_[static_cast<size_t>(i)].Value;
    // Unset: what the material draws with, the shader's default.
    const int u = shader_ ? shader_->UniformIndex(name) : -1;
    return u < 0 ? Vec4(0.0f) : shader_->Uniforms()[static_cast<size_t>(u)].Default;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? nullptr : properties_[static_cast<size_t>(i)].Tex;
}

bool Material::HasProperty(std::string_view name) const {
    return shader_ && shader_->HasProperty(name);
}

int Material::GetRenderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->State().Queue : RenderQueue::Geometry;
}

bool Material::Apply() const {
    if (!shader_ || !shader_->IsValid()) return false;
    const auto& uniforms = shader_->Uniforms();
    // The table is also rebuilt when the uniform count or the shader's build number differs,
    // because its positions follow the shader's uniform list. An entry of -1 means the material
    // has not set that uniform.
    if (bindingDirty_ || binding_.size() != uniforms.size() || boundBuild_ != shader_->Build()) {
        binding_.assign(uniforms.size(), -1);
        for (size_t u = 0; u < uniforms.size(); ++u) binding_[u] = Find(uniforms[u].Name);
        bindingDirty_ = false;
        boundBuild_ = shader_->Build();
    }
    glUseProgram(shader_->Program());
    for (size_t u = 0; u < uniforms.size(); ++u) {
        const Shader::Uniform& uni = uniforms[u];
        const Property* p = binding_[u] >= 0 ? &properties_[static_cast<size_t>(binding_[u])] : nullptr;
        if (uni.Type == GL_SAMPLER_2D) {
            Texture* tex = p && p->Tex ? p->Tex.get() : nullptr;
            // White stands in both for an unset texture and for one whose Bind fails, so the unit
            // does not keep the texture of an earlier draw.
            if (!tex || !tex->Bind(uni.TextureUnit)) Graphics::WhiteTexture().Bind(uni.TextureUnit);
            continue;
        }
        // Unset properties get the shader's default, so no value leaks over from the last material drawn.
        if (!p && uni.Engine) continue;
        // Points at four consecutive floats, from which each case takes as many as its uniform
        // type needs.
        const float* v = p ? &p->Value.x : &uni.Default.x;
        switch (uni.Type) {
            case GL_FLOAT:
                glUniform1f(uni.Location, v[0]);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(uni.Location, 1, v);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uni.Location, 1, v);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(uni.Location, 1, v);
                break;
            case GL_INT:
            case GL_BOOL:
                // The cast drops the fraction, so 2.7 arrives as 2.
                glUniform1i(uni.Location, static_cast<int>(v[0]));
                break;
            case GL_FLOAT_MAT4:
                // Value has room for four floats and a mat4 needs sixteen, so a matrix is uploaded
                // only from a property that was set as one.
                if (p && p->Type == PropertyKind::Matrix)
                    glUniformMatrix4fv(uni.Location, 1, GL_FALSE, &p->Matrix[0][0]);
                break;
            default:
                break;
        }
    }
    return true;
}
