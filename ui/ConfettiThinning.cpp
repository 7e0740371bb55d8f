/*
 * Scales particle bursts and emission rates by the share that the ReduceFlashes option calls for.
 * The first Apply records the authored amounts and later ones compute from that record, so
 * repeated switching doesn't compound. OnEnable subscribes once and the subscription lasts until
 * OnDestroy, so changes arrive even while the component is disabled.
 */
#include "ui/ConfettiThinning.h"

#include <algorithm>
#include <cmath>

#include "ui/PlayerOptions.h"

void ConfettiThinning::OnEnable() {
    if (!listening_) {
        token_ = PlayerOptions::Changed().AddListener([this](PlayerOptions::Option option) {
            if (option == PlayerOptions::Option::ReduceFlashes) Apply();
        });
        listening_ = true;
    }
    Apply();
}

void ConfettiThinning::OnDestroy() {
    if (listening_) PlayerOptions::Changed().RemoveListener(token_);
    listening_ = false;
}

void ConfettiThinning::Apply() {
    if (!recorded_) {
        for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true))
            authored_.push_back({system, system->bursts, system->rateOverTime});
        recorded_ = true;
    }
    const float share = PlayerOptions::ReduceFlashes() ? PlayerOptions::ReducedConfettiShare : 1.0f;
    for (Authored& a : authored_) {
        ParticleSystem* system = a.system.Get();
        if (!system) continue;
        // A burst that had particles keeps at least one: at a share of 0.25, 10 becomes 3 and 1
        // stays 1.
        for (size_t i = 0; i < a.bursts.size() && i < system->bursts.size(); ++i)
            system->bursts[i].count = a.bursts[i].count > 0
                                          ? std::max(1, static_cast<int>(std::lround(a.bursts[i].count * share)))
                                          : 0;
        system->rateOverTime = a.rateOverTime * share;
    }
}
