/*
 * Keeps two decaying amplitudes, one for x and one for z, and feeds them to the material through a
 * shared sine. Update first decays and shows what has built up, then measures this frame's motion
 * and adds it, so a push shows from the next frame on. Start takes the first position and
 * rotation, which keeps the first Update from seeing a jump.
 */
#include "shirt/basin/Wobbble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

void Wobbble::Start() {
    rend = GetComponent<Renderer>();
    lastPos = transform()->position();
    lastRot = transform()->eulerAngles();
}

void Wobbble::Update() {
    const float dt = Time::deltaTime();
    time += dt;
    // The clamp lets a long frame settle the wobble to zero at most, never past it.
    const float recover = std::clamp(dt * Recovery, 0.0f, 1.0f);
    wobbleAmountToAddX += (0.0f - wobbleAmountToAddX) * recover;
    wobbleAmountToAddZ += (0.0f - wobbleAmountToAddZ) * recover;

    pulse = 2.0f * std::numbers::pi_v<float> * WobbleSpeed;
    wobbleAmountX = wobbleAmountToAddX * std::sin(pulse * time);
    wobbleAmountZ = wobbleAmountToAddZ * std::sin(pulse * time);
    if (rend) {
        rend->material()->SetFloat("_WobbleX", wobbleAmountX);
        rend->material()->SetFloat("_WobbleZ", wobbleAmountZ);
        // The water sloshes on after the basin stops, until it settles.
        if (std::max(std::abs(wobbleAmountX), std::abs(wobbleAmountZ)) > 1e-4f) gameObject()->world().MarkChanged();
    }

    const Vec3 position = transform()->position();
    const Vec3 rotation = transform()->eulerAngles();
    // A frame without time (a paused game) moves nothing.
    velocity = dt > 0 ? (lastPos - position) / dt : Vec3(0.0f);
    angularVelocity = rotation - lastRot;
    wobbleAmountToAddX +=
        std::clamp((velocity.x + angularVelocity.z * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);
    wobbleAmountToAddZ +=
        std::clamp((velocity.z + angularVelocity.x * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);
    lastPos = position;
    lastRot = rotation;
}
