/*
 * Assembles a shirt as one root object whose components point at each other, with two particle
 * drips as children. Register hands the registry one builder per pair of outfit and tie; the shape
 * is looked up and the objects are made when a builder is run. The cloth renderer, animator and
 * fold program have to match, so all of them come from the same shape and are wired here before
 * the controller is returned.
 */
#include "art/models/ShirtTemplates.h"

#include "art/models/TemplateRegistry.h"
#include "platform/animation/Animator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "shirt/model/Fold.h"
#include "shirt/model/RubberBands.h"
#include "shirt/model/ShirtClothRenderer.h"
#include "shirt/model/TShirtController.h"

namespace {
std::shared_ptr<AnimatorController> ShirtController() {
    // Built on the first call and then shared by every shirt, while each shirt has an Animator of
    // its own.
    static const auto controller = ShirtClothRenderer::BuildController();
    return controller;
}

// Dye dripping off the wet shirt onto whatever is tagged "DripPlane" below it.
ParticleSystem* AddWashDrip(Transform* parent) {
    GameObject* obj = GameObject::Create("WashDrip", parent);
    obj->transform()->localPosition = Vec3(0, -0.05f, -0.2f);
    obj->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));
    auto* drip = obj->AddComponent<ParticleSystem>();
    drip->shape = ParticleSystem::Shape::Sphere;
    drip->radius = 0.55f;
    // At 14 drops a second, each living 0.6 to 1 second, about 11 are in the air at a time.
    drip->rateOverTime = 14;
    drip->startSpeed = ParticleRange(0.05f, 0.2f);
    drip->startSize = ParticleRange(0.05f, 0.09f);
    drip->startLifetime = ParticleRange(0.6f, 1.0f);
    drip->gravityModifier = 0.35f;
    drip->startColor = ParticleColor::TwoColors(Color(0.55f, 0.75f, 0.95f, 0.85f), Color(0.6f, 0.8f, 1.0f, 0.85f));
    drip->endSizeMultiplier = 0.6f;
    drip->collision.enabled = true;
    drip->collision.bounce = 0.1f;
    return drip;
}

// A grey, muddy drip shown after unfolding when the shirt is switched to fail.
GameObject* AddFailDrip(Transform* parent) {
    GameObject* obj = GameObject::Create("FailDrip", parent);
    obj->transform()->localPosition = Vec3(0, 0.05f, -0.3f);
    obj->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));
    auto* drip = obj->AddComponent<ParticleSystem>();
    drip->shape = ParticleSystem::Shape::Sphere;
    drip->radius = 0.7f;
    // Fewer drops over a wider area than the wash drip; lifetime, end size and collision keep the
    // particle system's defaults.
    drip->rateOverTime = 10;
    drip->startSpeed = ParticleRange(0.05f, 0.15f);
    drip->startSize = ParticleRange(0.06f, 0.1f);
    drip->gravityModifier = 0.3f;
    drip->startColor = ParticleColor::TwoColors(Color(0.45f, 0.42f, 0.4f, 0.9f), Color(0.55f, 0.5f, 0.45f, 0.9f));
    // Starts switched off, and the object rather than its particle system is returned, so that the
    // whole drip can be switched on later.
    obj->SetActive(false);
    return obj;
}
}  // namespace

namespace ShirtTemplates {
Template<TShirtController> Build(ShirtOutfit outfit, ShirtTie tie) {
    // Both kinds are captured by value because the builder outlives this call.
    return [outfit, tie](Transform* parent) {
        const ShirtShape& shape = ShirtShape::Of(outfit, tie);
        GameObject* root = GameObject::Create(ShirtKinds::TemplateId(outfit, tie), parent);
        root->layer = ShirtLayers::Cloth;
        auto* shirt = root->AddComponent<TShirtController>();
        auto* animator = root->AddComponent<Animator>();
        animator->controller = ShirtController();
        auto* cloth = root->AddComponent<ShirtClothRenderer>();
        cloth->sharedMesh = shape.Cloth;
        cloth->Program = shape.Program;
        // A new material for each shirt, so setting a texture or value on one does not change the
        // others.
        auto material = std::make_shared<Material>(Shader::Find("shirt"));
        material->Name = "Shirt";
        cloth->SetSharedMaterial(material);
        cloth->BindAnimator(animator);
        auto* collider = root->AddComponent<MeshCollider>();
        auto* fold = root->AddComponent<Fold>();
        fold->Animator = animator;
        fold->Renderer = cloth;
        fold->MeshCollider = collider;

        shirt->OverlayTexture = Texture2D::FromImage(*shape.Overlay);
        // Made from the same fold program as the cloth, so the bands belong to the folds this
        // shirt goes through.
        shirt->RubberBandsTemplate = RubberBands::BuildTemplate(shape.Program);
        shirt->TShirtRenderer = cloth;
        shirt->TShirtAnimator = animator;
        shirt->Fold = fold;
        shirt->WashDrip = AddWashDrip(root->transform());
        shirt->FailDrip = AddFailDrip(root->transform());
        return shirt;
    };
}

void Register(TemplateRegistry& registry) {
    // Every outfit is paired with every tie, so a new entry in either list adds a whole row of
    // templates, and needs items named with the matching "outfit_" or "tie_" prefix.
    for (ShirtOutfit outfit : ShirtKinds::Outfits)
        for (ShirtTie tie : ShirtKinds::Ties)
            registry.AddShirt(ShirtKinds::TemplateId(outfit, tie), Build(outfit, tie),
                              std::string("outfit_") + ShirtKinds::Id(outfit), std::string("tie_") + ShirtKinds::Id(tie));
}
}  // namespace ShirtTemplates
