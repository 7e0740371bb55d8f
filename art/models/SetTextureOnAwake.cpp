/*
 * Awake and Add can run in either order, so each tries to apply the picture and the later one
 * finds both the texture and the renderer.
 */
#include "art/models/SetTextureOnAwake.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

SetTextureOnAwake* SetTextureOnAwake::Add(GameObject* object, std::shared_ptr<Texture2D> texture) {
    auto* component = object->AddComponent<SetTextureOnAwake>();
    component->Texture = std::move(texture);
    // An Awake run inside AddComponent found no texture yet and changed nothing.
    if (component->awake_) component->Apply();
    return component;
}

void SetTextureOnAwake::Awake() {
    awake_ = true;
    Apply();
}

void SetTextureOnAwake::Apply() {
    Renderer* renderer = GetComponent<Renderer>();
    if (!Texture || !renderer) return;
    Material* material = renderer->material();
    material->SetTexture("_Diffuse", Texture);
    material->SetTexture("_MainTex", Texture);
}
