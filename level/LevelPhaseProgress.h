#pragma once
// The phase progress strip: one step per indicated phase of the level, visible exactly while the phase
// last marked has a step.
#include <map>
#include <vector>

#include "level/LevelPhaseIndicator.h"
#include "platform/core/Scene.h"

class LevelPhase;

class LevelPhaseProgress : public Behaviour {
public:
    GameObject* IndicatorsHolder = nullptr;
    Template<LevelPhaseIndicator> IndicatorTemplate;

    std::map<const LevelPhase*, LevelPhaseIndicator*> Indicators;

    void Setup(const std::vector<LevelPhase*>& phases);
    void Clear();
    bool ShowIndicators(const LevelPhase* phase);
    void SetCurrent(const LevelPhase* phase);
    void SetCompleted(const LevelPhase* phase);
};
