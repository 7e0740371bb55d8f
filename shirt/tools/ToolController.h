#pragma once
// The dye bottle model the paint tool moves over the shirt: the component at the root of every bottle
// template (art/models/BottleTemplates). It tints the body and the liquid with the dye, and while dye flows
// it sets the animator's bool "IsInteracting" (the bottle squeezes into a pour) and plays the stream.
// The bottle's position and rotation belong to the paint tool.
#include "catalogue/BottleInventoryItem.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "shirt/tools/IPaintBottle.h"

class Animator;
class ParticleSystem;
class Renderer;

class ToolController : public Behaviour, public IPaintBottle {
public:
    static constexpr const char* InteractingParameter = "IsInteracting";

    // Authored.
    const ::BottleInventoryItem* BottleInventoryItem = nullptr;
    Ref<::Renderer> Renderer;        // the body
    Ref<::Renderer> LiquidRenderer;  // the dye inside; may be none
    Ref<::Animator> Animator;        // with the bool "IsInteracting"; may be none
    Ref<ParticleSystem> Particles;   // the stream; may be none
    bool SetRendererColor = true;    // tint the body with the dye
    float ModelScale = 2.2f;
    Vec2 ModelStartPosition{0.6f, 0.45f};
    Vec3 ModelStartRotation{70, 0, 22};
    Vec3 ModelDrawRotation{140, 0, 22};
    Vec2 FingerOffset{0, 0.18f};
    Vec2 PaintOffset{-0.05f, 0.05f};

    float GetModelScale() const override { return ModelScale; }
    Vec2 GetModelStartPosition() const override { return ModelStartPosition; }
    Vec3 GetModelStartRotation() const override { return ModelStartRotation; }
    Vec3 GetModelDrawRotation() const override { return ModelDrawRotation; }
    Vec2 GetFingerOffset() const override { return FingerOffset; }
    Vec2 GetPaintOffset() const override { return PaintOffset; }

    // "_Color" on the body's material (when SetRendererColor), "_BottomColor" on the liquid's, and the
    // stream's start colour (keeping its alpha).
    void SetColor(const Color& color) override;
    // "IsInteracting" := flowing; the stream plays while flowing and stops, cleared, otherwise.
    void Move(bool onTarget, bool flowing, const Vec3& toolPosition) override;
};
