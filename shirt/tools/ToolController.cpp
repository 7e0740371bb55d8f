/*
 * Shows the dye and its flow on the bottle model: SetColor writes the tint into materials and
 * particles, and Move, called each frame, switches the pouring animation and the stream.
 */
#include "shirt/tools/ToolController.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

void ToolController::SetColor(const Color& color) {
    if (SetRendererColor && Renderer) Renderer->material()->SetColor("_Color", color);
    if (LiquidRenderer) LiquidRenderer->material()->SetColor("_BottomColor", color);
    if (Particles) {
        const float alpha = Particles->startColor.colorMin.a;
        Particles->startColor = ParticleColor::Single(Color(color.r, color.g, color.b, alpha));
    }
}

void ToolController::Move(bool, bool flowing, const Vec3&) {
    if (Animator) Animator->SetBool(InteractingParameter, flowing);
    if (!Particles) return;
    // A stream that is already emitting is not started again on each flowing frame.
    if (flowing && !Particles->isEmitting()) Particles->Play();
    if (!flowing && Particles->isPlaying()) Particles->Stop(true);
}
