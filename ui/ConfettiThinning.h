#pragma once
// Thins the confetti while the player reduces flashes: every burst of the particle systems on its object
// and below keeps a share of its paper (PlayerOptions::ReducedConfettiShare), and the authored amounts
// come back when the option goes off. It follows the option as it changes.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

class ConfettiThinning : public Behaviour {
public:
    void OnEnable() override;
    void OnDestroy() override;
    // The bursts as the option wants them now.
    void Apply();

private:
    struct Authored {
        Ref<ParticleSystem> system;
        std::vector<ParticleSystem::Burst> bursts;
        float rateOverTime = 0;
    };
    std::vector<Authored> authored_;
    bool recorded_ = false;
    bool listening_ = false;
    int token_ = 0;
};
