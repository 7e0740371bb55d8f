#pragma once
// The level-end photo card: the selfie with its likes and the money it earned, the three rating bars
// that fill one after another (a star on each full one), the stars at the top, then the replay,
// double-money and (after a delay) skip controls. The level end runs ShowSelfie and binds the controls.
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Animator;
class Button;
class CanvasGroup;
class GreyOutEffect;
class HapticPlay;
class ISoundPlay;
class LevelSeries;
class ProgressionController;
class ProgressBar;
class SkipRVLoader;
class TextGraphic;
class UiImage;
struct Sprite;

class SelfieFrame : public Behaviour {
public:
    static constexpr const char* StarTrigger = "Star";

    // What the selfie earned, as the selfie tool scored it.
    struct Result {
        std::shared_ptr<Sprite> Selfie;
        int Likes = 0;
        int Money = 0;
        float Creativity = 0;
        float Skills = 0;
        float Colors = 0;
    };

    // Configuration.
    float AfterBarFillWaitTime = 0.15f;
    float AfterStarFillWaitTime = 0.2f;
    float ButtonsWaitTime = 0.2f;
    float LikesWobbleDuration = 0.5f;
    float ReplayButtonAppearDelay = 0.6f;
    float ReplayButtonFadeDuration = 0.3f;
    GameObject* SelfieHolder = nullptr;
    UiImage* SelfieImage = nullptr;
    GameObject* LikesHolder = nullptr;
    TextGraphic* LikesText = nullptr;
    GameObject* MoneyHolder = nullptr;
    TextGraphic* MoneyText = nullptr;
    // The unlock progression bar, refreshed (animated) over the catalogue's levels with the current
    // global level index; may be none.
    ProgressionController* ItemProgress = nullptr;
    const ::LevelSeries* LevelSeries = nullptr;
    std::vector<Animator*> TopStars;
    std::vector<Animator*> ProgressBarStars;
    std::vector<ProgressBar*> ProgressBars;
    Button* ReplayButton = nullptr;
    Button* RVButton = nullptr;
    GreyOutEffect* RVButtonGreyOut = nullptr;
    Button* SkipButton = nullptr;
    SkipRVLoader* LoadingIndicator = nullptr;
    HapticPlay* PhotoEnterHaptic = nullptr;
    HapticPlay* StarFillHaptic = nullptr;
    HapticPlay* TopStarsAppearHaptic = nullptr;
    ISoundPlay* ProgressBar100Sound = nullptr;
    std::vector<ISoundPlay*> TopStarsSounds;

    void Awake() override;
    // The card from the photo to the controls; ends once the skip control is shown.
    Routine ShowSelfie(bool isRvReady, Result selfie, int currentGlobalLevelIndex);
    void HideSelfie();

private:
    Routine ShakeScale(GameObject* holder);
    CanvasGroup& ReplayLook();
};
