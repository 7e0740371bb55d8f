// The phase progress strip on its own: steps for the indicated phases, visible while the phase last marked
// has one.
#include "LevelScene.h"

namespace {
class LevelPhaseProgressTest : public LevelScene {
protected:
    void MakeStrip(std::vector<bool> indicated) {
        ConstructionScope scope(world());
        GameObject* strip = world().CreateObject("Strip", nullptr);
        progress = strip->AddComponent<LevelPhaseProgress>();
        progress->IndicatorsHolder = world().CreateObject("Indicators", strip->transform());
        progress->IndicatorTemplate = [](Transform* parent) {
            GameObject* step = GameObject::Create("Step", parent);
            auto* indicator = step->AddComponent<LevelPhaseIndicator>();
            indicator->CurrentPhaseIndicatorImage = GameObject::Create("Marker", step->transform());
            return indicator;
        };
        for (bool shows : indicated) {
            phases.push_back(Make<TestPhase>("P" + std::to_string(phases.size())));
            phases.back()->ShowIndicator = shows;
        }
    }
    std::vector<LevelPhase*> List() { return {phases.begin(), phases.end()}; }
    bool Visible() { return progress->IndicatorsHolder->activeSelf(); }
};
}  // namespace

TEST_F(LevelPhaseProgressTest, WithoutIndicatedPhasesTheStripIsEmptyAndHidden) {
    MakeStrip({false, false});
    progress->Setup(List());
    EXPECT_TRUE(progress->Indicators.empty());
    EXPECT_TRUE(progress->IndicatorsHolder->transform()->children().empty());
    EXPECT_FALSE(Visible());
    progress->SetCurrent(phases[0]);
    EXPECT_FALSE(Visible());
}

TEST_F(LevelPhaseProgressTest, APhaseWithoutAStepHidesTheStripUntilTheNextIndicatedPhase) {
    MakeStrip({true, false, true});
    progress->Setup(List());
    EXPECT_FALSE(Visible());
    ASSERT_EQ(progress->Indicators.size(), 2u);
    LevelPhaseIndicator* first = progress->Indicators[phases[0]];
    LevelPhaseIndicator* last = progress->Indicators[phases[2]];
    EXPECT_FALSE(first->IsCurrent());  // a new step hides its marker
    progress->SetCurrent(phases[0]);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(first->IsCurrent());
    progress->SetCompleted(phases[0]);
    EXPECT_TRUE(first->IsCompleted);
    EXPECT_FALSE(first->IsCurrent());
    progress->SetCurrent(phases[1]);
    EXPECT_FALSE(Visible());
    progress->SetCurrent(phases[2]);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(last->IsCurrent());
    EXPECT_TRUE(first->IsCompleted);

    // A new set-up replaces the steps.
    progress->Setup(List());
    Frames(1);
    EXPECT_EQ(progress->IndicatorsHolder->transform()->children().size(), 2u);
    EXPECT_FALSE(progress->Indicators[phases[0]]->IsCompleted);
    EXPECT_FALSE(Visible());
}
