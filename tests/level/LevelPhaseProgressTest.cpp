// The phase progress strip on its own: steps for the indicated phases, visible while the phase last marked
// has one.
#include "LevelScene.h"
#include "scenes/level/LevelHudBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"

namespace {
// Drives the progress strip by hand, without a level controller. MakeStrip builds the strip and
// one phase per flag, Setup then creates steps for the phases whose flag is set, and SetCurrent
// and SetCompleted change them. The strip stays hidden after Setup until a phase with a step
// becomes current.
class LevelPhaseProgressTest : public LevelScene {
protected:
    void MakeStrip(std::vector<bool> indicated) {
        ConstructionScope scope(world());
        GameObject* canvas = world().CreateObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        progress = LevelHudBuilder::BuildProgress(canvas->transform());
        for (bool shows : indicated) {
            phases.push_back(Make<TestPhase>("P" + std::to_string(phases.size())));
            phases.back()->ShowIndicator = shows;
        }
    }
    // Setup takes base-class pointers, and a vector of TestPhase pointers does not convert to that
    // by itself, so the elements are copied over.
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
    // Asserted before the lookups below, so that the pointers taken from them belong to existing
    // steps.
    ASSERT_EQ(progress->Indicators.size(), 2u);
    LevelPhaseIndicator* first = progress->Indicators[phases[0]];
    LevelPhaseIndicator* last = progress->Indicators[phases[2]];
    progress->SetCurrent(phases[0]);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(first->IsCurrent());
    EXPECT_FALSE(last->IsCurrent());  // a new step hides its marker
    // Completing a step also takes the current marker off it, before another phase has been made
    // current.
    progress->SetCompleted(phases[0]);
    EXPECT_TRUE(first->IsCompleted);
    EXPECT_EQ(first->IndicatorBackgroundImage->sprite, first->CompletedPhaseSprite);
    EXPECT_FALSE(first->IsCurrent());
    progress->SetCurrent(phases[1]);
    EXPECT_FALSE(Visible());
    progress->SetCurrent(phases[2]);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(last->IsCurrent());
    EXPECT_TRUE(first->IsCompleted);

    // A new set-up replaces the steps.
    progress->Setup(List());
    // The replaced steps are gone from the holder only after a frame; counting children earlier
    // could include them. The pointers first and last belong to the old set, so the step is looked
    // up again below.
    Frames(1);
    EXPECT_EQ(progress->IndicatorsHolder->transform()->children().size(), 2u);
    EXPECT_FALSE(progress->Indicators[phases[0]]->IsCompleted);
    // The last phase was current before, but a new set-up forgets that and hides the strip again.
    EXPECT_FALSE(Visible());
}
