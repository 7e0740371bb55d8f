#pragma once
// Gives a renderer its picture when it is created: "_Diffuse" and "_MainTex" of the renderer's own
// material instance (the shared material is left alone). The workshop's textured props use it.
#include <memory>

#include "platform/core/Scene.h"

class GameObject;
class Texture2D;

class SetTextureOnAwake : public Behaviour {
public:
    std::shared_ptr<Texture2D> Texture;  // none: the material keeps what it has

    // Adds the component to `object` with `texture`. Inside a construction scope the picture goes on when
    // the object is created; outside one (the creation hook has run already) it goes on at once.
    static SetTextureOnAwake* Add(GameObject* object, std::shared_ptr<Texture2D> texture);

    void Awake() override;

private:
    void Apply();
    bool awake_ = false;
};
