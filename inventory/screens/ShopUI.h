#pragma once
// The shop screen, on the shop's camera target: opening glides the main camera onto the workshop's
// shop framing and shows the panel of category cards; closing glides it back and gives every hidden
// object its former state; the start-new-day button leaves the camera to the next phase.
// The level flow is reached through two pieces of scene wiring (this library sits below it): the next
// phase, and whether the day-start phase is current.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "shirt/camera/ZoomData.h"

class AndroidBackButtonHandler;
class Camera;
class InputBlocker;
class ILevelPosition;
class ISoundPlay;
class LevelSeries;
class UiText;
class Zoomable;

class ShopUI : public Behaviour {
public:
    // Configuration and scene wiring.
    float ShopOpenCloseDuration = 0.6f;
    const ILevelPosition* LevelController = nullptr;
    const ::LevelSeries* LevelSeries = nullptr;
    GameObject* ShopPanel = nullptr;
    std::vector<GameObject*> ObjectsToHide;
    GameObject* BackButton = nullptr;
    GameObject* StartNewDayButton = nullptr;
    Ref<UiText> NewDayText;
    ISoundPlay* SwooshSound = nullptr;  // may be none
    ::AndroidBackButtonHandler* AndroidBackButtonHandler = nullptr;
    // The level flow: the next phase (TriggerNextPhase(false, true)), and whether the day-start phase
    // is the current one.
    std::function<void()> TriggerNextPhase;
    std::function<bool()> IsDayStartPhaseCurrent;
    ::InputBlocker* InputBlocker = nullptr;  // its white flash covers the camera's move; may be none
    // Builds the panel and sets the fields above that name its parts, on the first opening (the shop's
    // screen costs nothing until it is used); none when the panel is built with the scene.
    std::function<void()> BuildPanel;

    // Run-time state.
    Ref<Camera> MainCamera;
    ::Zoomable* Zoomable = nullptr;
    ZoomData ZoomBeforeShop;
    bool WhiteOut = false;
    std::vector<std::pair<GameObject*, bool>> StateOfObjectsToHideBeforeShowingShop;
    bool Shown = false;
    bool ShowStartNewDay = false;

    void Awake() override;

    void OpenShop(bool showStartNewDay);
    void CloseShop();
    void StartNewDay();
    void HandleAndroidBackButton();

private:
    Routine OpenRoutine();
    Routine CloseRoutine();
    void PlaySwoosh();
};
