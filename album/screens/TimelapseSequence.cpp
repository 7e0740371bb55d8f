/*
 * Replays a recorded shirt in a fixed time: folding, tying the bands, dyeing, then opening. The
 * constructor shares the time out among the stages and puts the shirt in its starting state. Each
 * Advance moves one clock and offers it to all four Play methods in order; each checks its own
 * start and whether it is done, so a single long step still completes the stages it jumps over.
 */
#include "album/screens/TimelapseSequence.h"

#include "album/storage/TimelapseStore.h"
#include "platform/animation/Animator.h"
#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"

#include <algorithm>
#include <cmath>

namespace {
size_t StageIndex(TimelapseSequence::Stage stage) {
    return static_cast<size_t>(stage);
}
}  // namespace

TimelapseSequence::TimelapseSequence(const TimelapseRecord& record, TShirtController& shirt, FluidSimulation& fluid)
    : record_(record), shirt_(shirt), player_(record.Dye, fluid), dyeSteps_(record.Dye.StepCount()) {
    const ClothRecording& cloth = record.Cloth;
    // PlayFold reads the first two steps, so a shorter record gets no fold stage. Likewise,
    // PlayBands needs at least one tie time.
    lengths_[StageIndex(Stage::Fold)] = cloth.Fold.size() >= 2 ? FoldSeconds : 0;
    lengths_[StageIndex(Stage::Bands)] = !cloth.Bands.empty() && !shirt.RubberBandsAnimators.empty() ? BandsSeconds : 0;
    lengths_[StageIndex(Stage::Unfold)] = UnfoldSeconds;
    // The dye takes whatever the other stages leave, so time from a skipped stage goes to it and
    // the total stays PlaySeconds.
    lengths_[StageIndex(Stage::Dye)] =
        PlaySeconds - lengths_[StageIndex(Stage::Fold)] - lengths_[StageIndex(Stage::Bands)] - lengths_[StageIndex(Stage::Unfold)];
    for (float length : lengths_) length_ += length;

    shirt.SetFluidTexture(fluid.GetFluidTexture());
    shirt.ResetOverlay();
    if (cloth.BandColor) shirt.SetBandColor(*cloth.BandColor);
    // The fold where it began; a record without one was dyed folded.
    if (shirt.Fold) shirt.Fold->SetFold(cloth.Fold.empty() ? 1.0f : cloth.Fold.front().Progress);
    // With no fold stage to play, the shirt goes straight to its last recorded fold.
    folded_ = lengths_[StageIndex(Stage::Fold)] <= 0;
    if (folded_ && !cloth.Fold.empty() && shirt.Fold) shirt.Fold->SetFold(cloth.Fold.back().Progress);
}

float TimelapseSequence::StageStart(Stage stage) const {
    float start = 0;
    // Relies on the Stage values being numbered in the order of play.
    for (size_t i = 0; i < StageIndex(stage) && i < lengths_.size(); ++i) start += lengths_[i];
    return start;
}

float TimelapseSequence::StageLength(Stage stage) const {
    return stage == Stage::Done ? 0 : lengths_[StageIndex(stage)];
}

TimelapseSequence::Stage TimelapseSequence::CurrentStage() const {
    // A stage of length 0 ends where it starts, so it is never the current one.
    for (Stage stage : {Stage::Fold, Stage::Bands, Stage::Dye, Stage::Unfold})
        if (elapsed_ < StageStart(stage) + StageLength(stage)) return stage;
    return Stage::Done;
}

// Maps time within a stage to the recorded clock: from 10 to 30 over a length of 4, 1 into the
// stage gives 15.
float TimelapseSequence::Clock(float from, float to, float into, float length) {
    if (length <= 0) return to;
    return from + (to - from) * std::clamp(into / length, 0.0f, 1.0f);
}

void TimelapseSequence::Advance(float seconds) {
    // Negative time counts as none, and stopping at length_ lets the last step land exactly on the
    // end.
    elapsed_ = std::min(length_, elapsed_ + std::max(0.0f, seconds));
    PlayFold();
    PlayBands();
    PlayDye();
    PlayUnfold();
}

void TimelapseSequence::PlayFold() {
    if (folded_ || !shirt_.Fold) return;
    // From a moment before the player began to fold (the first step is the phase coming in) to the end.
    const std::vector<ClothRecording::FoldStep>& fold = record_.Cloth.Fold;
    // With steps at 2 and 9 and a lead of 1, play starts from 8, which skips the idle wait.
    const float from = std::max(fold[0].Clock, fold[1].Clock - FoldLeadSeconds);
    const float length = StageLength(Stage::Fold);
    shirt_.Fold->SetFold(record_.Cloth.FoldAt(Clock(from, fold.back().Clock, elapsed_, length)));
    folded_ = elapsed_ >= length;
}

void TimelapseSequence::PlayBands() {
    const float start = StageStart(Stage::Bands), length = StageLength(Stage::Bands);
    if (tight_ || length <= 0 || elapsed_ < start) return;
    const std::vector<float>& ties = record_.Cloth.Bands;
    const float last = std::max(ties.back(), record_.Cloth.Tightened.value_or(ties.back()));
    // The last TightenSeconds of the stage are kept for the pull, so the ties are squeezed into
    // the rest.
    const float into = elapsed_ - start, span = length - TightenSeconds;
    const float clock = Clock(ties.front(), last, into, span);
    const std::vector<Ref<Animator>>& bands = shirt_.RubberBandsAnimators;
    // tied_ carries over between calls, so each band is triggered once, and several may go in one
    // step. With ties at 10, 14 and 20, tightening at 22 and a span of 4, the clock reads 16 after
    // 2, and two bands are on.
    for (; tied_ < ties.size() && tied_ < bands.size() && ties[tied_] <= clock; ++tied_)
        if (bands[tied_]) bands[tied_]->SetTrigger("Tie");
    if (into < span) return;
    // Every band on: the bundle pulls tight.
    tight_ = true;
    for (const Ref<Animator>& band : bands)
        if (band) band->SetTrigger("Tighten");
    if (Animator* animator = shirt_.TShirtAnimator) {
        animator->SetTrigger("Tighten");
        animator->SetBool("IsTighten", true);
    }
}

void TimelapseSequence::PlayDye() {
    const float start = StageStart(Stage::Dye), length = StageLength(Stage::Dye);
    if (player_.Finished() || elapsed_ < start) return;
    const float share = length > 0 ? (elapsed_ - start) / length : 1.0f;
    // Rounding up with a cap keeps the count within the record, and the full share takes the exact
    // total, so no step is lost to rounding.
    const int due = share >= 1 ? dyeSteps_
                               : std::min(dyeSteps_, static_cast<int>(std::ceil(static_cast<float>(dyeSteps_) * share)));
    player_.Advance(due - player_.Done());
}

void TimelapseSequence::PlayUnfold() {
    const float start = StageStart(Stage::Unfold);
    if (opened_ || elapsed_ < start) return;
    if (!untied_) {
        untied_ = true;
        for (const Ref<Animator>& band : shirt_.RubberBandsAnimators)
            if (band) band->SetTrigger("Untie");
        shirt_.ApplyOverlay(OverlaySeconds);
    }
    // Tied bands get time to come off before the shirt opens; with none tied it opens at once.
    // UntieSeconds has to fit in the unfold stage, because elapsed_ goes no further than length_.
    if (tied_ > 0 && elapsed_ < start + UntieSeconds) return;
    opened_ = true;
    if (Animator* animator = shirt_.TShirtAnimator) {
        animator->SetFloat("Progress", 0);
        animator->SetTrigger("Release");
        animator->SetBool("IsTighten", false);
    }
}
