/*
 * Poses the customer, takes the pictures and then scores the shirt, leaving the outcome in the
 * public fields. Those fields keep the previous result until the captures have ended, so readers
 * must wait for the routine.
 */
#include "level/SelfieTool.h"

#include "catalogue/Level.h"
#include "inventory/progress/Economy.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "level/SelfieScore.h"
#include "platform/core/Random.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/model/TShirtController.h"

Routine SelfieTool::TakeSelfie() {
    if (GirlController* girl = LevelController ? LevelController->GirlController.Get() : nullptr)
        girl->SetPose(GirlPose::Selfie);
    // One frame passes even with PoseSeconds at 0, so the pose can take effect before the capture.
    co_await NextFrame{};
    if (PoseSeconds > 0) co_await WaitSeconds(PoseSeconds);
    std::vector<Routine> captures;
    if (Screenshot) captures.push_back(Screenshot->CaptureScreenshot());
    if (SmallScreenshot) captures.push_back(SmallScreenshot->CaptureScreenshot());
    // Both captures are awaited together rather than in turn; a screenshot that is not configured
    // is left out.
    co_await WhenAll(std::move(captures));
    Selfie = Screenshot ? Screenshot->ScreenshotSprite : nullptr;
    Likes = Random::Range(MinLikes, MaxLikes);

    // Empty lists for a missing level or shirt, so scoring still runs; without an economy the
    // reward passed is 0.
    static const std::vector<const PaintToolData*> kNone;
    static const std::vector<Color> kNoColors;
    const Level* level = LevelController ? LevelController->CurrentLevel : nullptr;
    TShirtController* shirt = LevelController ? LevelController->TShirtController.Get() : nullptr;
    Economy* economy = Economy::Instance();
    const SelfieScore score = SelfieScore::Of(level ? level->RequiredColors : kNone,
                                              shirt ? shirt->UsedColors : kNoColors,
                                              economy ? economy->GetLevelReward() : 0);
    Creativity = score.Creativity;
    Skills = score.Skills;
    Colors = score.Colors;
    Stars = score.Stars;
    Money = score.Money;
}
