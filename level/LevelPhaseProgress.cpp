/*
 * Maps phases to their steps; whether a phase is in that map decides if the strip shows at all.
 */
#include "level/LevelPhaseProgress.h"

#include "level/LevelPhase.h"

void LevelPhaseProgress::Setup(const std::vector<LevelPhase*>& phases) {
    Clear();
    for (LevelPhase* phase : phases) {
        if (!phase->ShowIndicator) continue;
        Indicators[phase] =
            gameObject()->world().Instantiate(IndicatorTemplate, IndicatorsHolder->transform());
    }
    IndicatorsHolder->SetActive(false);
}

void LevelPhaseProgress::Clear() {
    Indicators.clear();
    // The loop runs over a copy, so destroying a child cannot disturb it.
    std::vector<Transform*> children = IndicatorsHolder->transform()->children();
    for (Transform* child : children) gameObject()->world().Destroy(child->gameObject());
}

bool LevelPhaseProgress::ShowIndicators(const LevelPhase* phase) {
    bool has = Indicators.count(phase) > 0;
    IndicatorsHolder->SetActive(has);
    return has;
}

void LevelPhaseProgress::SetCurrent(const LevelPhase* phase) {
    // The lookup must come first, because the map's operator[] would insert a null step for a
    // phase without one.
    if (ShowIndicators(phase)) Indicators[phase]->SetCurrent();
}

void LevelPhaseProgress::SetCompleted(const LevelPhase* phase) {
    if (ShowIndicators(phase)) Indicators[phase]->SetCompleted();
}
