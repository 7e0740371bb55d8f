#include "scenes/level/LevelSceneBuilder.h"

#include <optional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "common/BehaviourRunDelayedExt.h"
#include "scenes/screens/CollectionsScreen.h"
#include "scenes/screens/CustomerScreens.h"
#include "scenes/parts/ProgressionWidget.h"
#include "content/GameContent.h"
#include "album/storage/CompletedLevelStorage.h"
#include "scenes/screens/EndScreensBuilder.h"
#include "art/sounds/GameSounds.h"
#include "scenes/level/PaintPhaseScene.h"
#include "scenes/screens/ShopScreenBuilder.h"
#include "scenes/screens/SettingsScreen.h"
#include "scenes/screens/VipScreens.h"
#include "scenes/level/WashSelfiePhases.h"
#include "art/models/WorkshopBackdrop.h"
#include "device/AdPlaceholder.h"
#include "device/AdsSdk.h"
#include "device/HapticManager.h"
#include "device/HapticPlay.h"
#include "device/LocalAdsSdk.h"
#include "device/NotificationsManager.h"
#include "device/SoundPlay.h"
#include "device/VibratePermission.h"
#include "inventory/screens/CollectionsPopup.h"
#include "inventory/progress/Economy.h"
#include "inventory/screens/MoneyHolder.h"
#include "inventory/progress/ShopNewDay.h"
#include "inventory/screens/ShopUI.h"
#include "inventory/progress/InventoryUpdater.h"
#include "inventory/progress/TovanInventory.h"
#include "level/DayEndPhase.h"
#include "level/DayProgressBar.h"
#include "level/EndPhase.h"
#include "level/ClientRequest.h"
#include "inventory/screens/ProgressionController.h"
#include "level/CustomerPhase.h"
#include "level/DayStartPhase.h"
#include "level/FoldPhase.h"
#include "level/SelfieTool.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "level/PaintPhase.h"
#include "shirt/dye/FluidSimulation.h"
#include "level/SelfiePhase.h"
#include "level/UnfoldPhase.h"
#include "level/VipCustomerPhase.h"
#include "level/VipOutiftChoicePhase.h"
#include "level/VipRewardsPhase.h"
#include "ui/GameplayBackground.h"
#include "level/WashPhase.h"
#include "level/LevelHud.h"
#include "level/LevelPhaseProgress.h"
#include "level/TieRubberBandsPhase.h"
#include "localization/GameLocalization.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/tools/FoldTool.h"
#include "shirt/camera/MainCameraZoomable.h"
#include "shirt/tools/RubberBandsTool.h"
#include "shirt/model/TShirtController.h"
#include "shirt/camera/Zoomable.h"
#include "ui/BackgroundController.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "ui/CanvasScaleController.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/AndroidBackButtonManager.h"
#include "ui/AutoDisposeMessage.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputBlocker.h"
#include "ui/MagnificationGestureDetector.h"
#include "ui/ProgressBar.h"
#include "ui/ItemIcons.h"
#include "ui/SpriteFlyier.h"
#include "ui/Settings.h"
#include "ui/Tutorial.h"
#include "ui/UiTheme.h"

namespace {
// The work phases every level plays, the VIP customer's arrival and choice before them and her rewards
// after them on a VIP level; a normal level's end and day end follow (MakeEndPhases).
constexpr const char* kPhases[] = {"VipCustomerPhase", "VipOutiftChoicePhase", "FoldPhase", "BandsPhase",
                                   "PaintPhase", "WashPhase", "UnfoldPhase", "SelfiePhase", "VipRewardsPhase"};

// An item's icon as the screens show it.
std::shared_ptr<Sprite> IconPicture(const ItemIcon& icon) {
    return ItemIcons::Get(icon.Sprite, 256);
}

// The customer screen frames her at the counter, a little from the right.
ZoomData CustomerFraming() {
    return {Vec3(-0.9f, 2.3f, -3.6f), Vec3(10, -6, 0), 50};
}

// The work phases bring the camera down over the shirt, so that it fills most of the picture's width
// with the bar and the colour strip below it: open for the fold, folded for the bands and the dye,
// following it down into the basin for the wash; the reveal shows the open shirt as large as it fits.
std::optional<ZoomData> WorkFraming(std::string_view kind, Vec3 shirt) {
    constexpr float kPitch = 58, kFov = 56;
    if (kind == "FoldPhase") return WorkshopBackdrop::LookingAt(shirt, 5.2f, kPitch, kFov, 0.06f);
    if (kind == "Reveal") return WorkshopBackdrop::LookingAt(shirt, 5.5f, kPitch, kFov, 0.03f);
    if (kind == "BandsPhase" || kind == "PaintPhase" || kind == "UnfoldPhase")
        return WorkshopBackdrop::LookingAt(shirt, 3.7f, kPitch, kFov, 0.06f);
    if (kind == "WashPhase") return WorkshopBackdrop::LookingAt(shirt - Vec3(0, 0.45f, 0), 4.3f, 64, kFov, 0.05f);
    return std::nullopt;
}

TShirtController* CurrentShirt(LevelController* controller) {
    return controller->TShirtController.Get();
}

// The fold phase with its tool: the player drags over the shirt to fold it.
FoldPhase* MakeFoldPhase(GameObject* phaseObject, LevelController* controller,
                         const LevelSceneBuilder::Scene& scene, HapticManager* haptics) {
    auto* phase = phaseObject->AddComponent<FoldPhase>();
    auto* tool = GameObject::Create("FoldTool", phaseObject->transform())->AddComponent<FoldTool>();
    tool->CurrentShirt = [controller] { return CurrentShirt(controller); };
    tool->FoldingSound = GameSounds::MakePlayer(tool->transform(), "fold");
    // About three relaxed back-and-forth thumb strokes fold the shirt far enough to finish by itself.
    tool->FoldDistance = 0.75f;
    tool->Haptics = haptics;
    phase->FoldTool = tool;
    phase->Tutorial = scene.Tutorial;
    phase->ProgressBar = scene.WorkProgress;
    return phase;
}

// The band phase with its tool: a tap ties the next band; the bands wait at the phase's spot over the
// shirt holder.
TieRubberBandsPhase* MakeBandsPhase(GameObject* phaseObject, LevelController* controller,
                                    const LevelSceneBuilder::Scene& scene) {
    auto* phase = phaseObject->AddComponent<TieRubberBandsPhase>();
    auto* tool =
        GameObject::Create("RubberBandsTool", phaseObject->transform())->AddComponent<RubberBandsTool>();
    tool->CurrentShirt = [controller] { return CurrentShirt(controller); };
    tool->Progress = scene.WorkProgress;
    tool->TriggerNextPhase = [phase] { phase->Finish(); };
    tool->TyingSound = GameSounds::MakePlayer(tool->transform(), "tie");
    auto* tied = tool->gameObject()->AddComponent<HapticPlay>();
    tied->Haptic = HapticType::MediumImpact;
    tool->HapticPlay = [tied] { tied->Play(); };
    phase->RubberBandsTool = tool;
    phase->Tutorial = scene.Tutorial;
    phase->ProgressBar = scene.WorkProgress;
    phase->RubberBandsHolder = GameObject::Create("RubberBandsHolder", phaseObject->transform());
    phase->RubberBandsHolder->transform()->localPosition = controller->TShirtHolder->transform()->position();
    return phase;
}
// The end of a level (the selfie card and the awards) and of a day (the tip jar), with their screens,
// the money display of the level screen and the day progress bar under the phase strip.
void MakeEndPhases(GameObject* level, LevelController* controller, LevelSceneBuilder::Scene& scene) {
    level->AddComponent<CompletedLevelStorage>();  // the album the end of each level adds to
    scene.Money = MoneyHolder::Create(scene.Hud.Canvas->transform(), {1, 1}, {-20, -64}, {220, 86});

    GameObject* endObject = GameObject::Create("EndPhase", level->transform());
    endObject->AddComponent<Zoomable>();
    auto* end = endObject->AddComponent<EndPhase>();
    SpriteFlyier* coins = nullptr;
    end->SelfieFrame = scene.SelfieFrame = EndScreensBuilder::BuildSelfieFrame(nullptr, controller->LevelSeries, scene.Money, &coins);
    end->MoneySpriteFlyer = coins;
    end->MoneyUI = scene.Money->gameObject();
    end->RewardScreen = EndScreensBuilder::BuildRewardScreen(nullptr, IconPicture);
    end->ToolBoxRewardScreen = EndScreensBuilder::BuildToolBoxScreen(nullptr, IconPicture);
    end->MoneyCountingSound = GameSounds::MakePlayer(endObject->transform(), "money_count");
    end->MoneyParticlesSound = GameSounds::MakePlayer(endObject->transform(), "money_particles");
    end->SelfieTool = scene.SelfieTool;
    end->WearScreenshot = scene.SelfiePhase->WearScreenshot;
    end->PaintedTexture = [controller]() -> std::shared_ptr<Texture2D> {
        return controller->FluidPaintTool ? controller->FluidPaintTool->GetPaintedTexture() : nullptr;
    };
    EndScreensBuilder::BindEndControls(scene.SelfieFrame, end);
    scene.EndPhase = end;

    GameObject* dayEndObject = GameObject::Create("DayEndPhase", level->transform());
    dayEndObject->AddComponent<Zoomable>();
    auto* dayEnd = dayEndObject->AddComponent<DayEndPhase>();
    EndScreensBuilder::BuildDayEndScreen(nullptr, dayEnd, scene.Money);
    scene.DayEndPhase = dayEnd;
    for (LevelPhase* phase : std::initializer_list<LevelPhase*>{end, dayEnd}) {
        scene.Phases.push_back(phase);
        controller->Phases.push_back(phase);
    }

    // The day's slots show while the customer (or the day banner) is on.
    DayProgressBar* days = scene.DayProgress = EndScreensBuilder::BuildDayProgressBar(scene.Hud.Canvas->transform());
    days->LevelSeries = controller->LevelSeries;
    days->HasNextBoxReward = [] { return Economy::Instance() && Economy::Instance()->GetNextBoxReward(); };
    auto arrival = [](LevelPhase* phase) {
        const std::string& name = phase->name();
        return name == "CustomerPhase" || name == "DayStartPhase" || name == "VipCustomerPhase";
    };
    controller->OnPhaseEntered.AddListener([days, controller, arrival](LevelPhase* phase) {
        const bool show = arrival(phase) && controller->CurrentDay && !controller->CurrentDay->DontShowDayUI;
        days->gameObject()->SetActive(show);
        // The VIP customer counts the level just served herself.
        if (!show || phase->name() == "VipCustomerPhase") return;
        const int index = controller->GetCurrentGlobalLevelIndex();
        days->StartRoutine(days->Refresh(controller->GetCurrentLevelInDayIndex(), controller->LevelSeries->GetDayIndex(index),
                                         static_cast<int>(controller->CurrentDay->Levels.size()), true));
    });
    controller->OnPhaseEnding.AddListener([days, arrival](LevelPhase* phase) {
        if (arrival(phase)) days->gameObject()->SetActive(false);
    });
}

}  // namespace

namespace {
// The strip behind the advert banner along the bottom edge, under every screen of the level: as tall
// as the banner the SDK reports, with a soft edge on top.
void BuildBannerStrip() {
    GameObject* root = GameObject::Create("BannerStrip");
    root->AddComponent<Canvas>()->sortingOrder = 40;
    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    root->AddComponent<CanvasScaleController>();
    RectTransform* strip = UiTheme::MakeRect(root->transform(), "Background", {0.5f, 0}, {0, 0}, {0, 0});
    strip->anchorMin = {0, 0};
    strip->anchorMax = {1, 0};
    strip->pivot = {0.5f, 0.5f};
    strip->sizeDelta = {0, 0};
    auto* image = strip->gameObject()->AddComponent<UiImage>();
    image->color = UiTheme::Darker(UiTheme::Palette::Ink, 0.1f);
    image->raycastTarget = false;
    RectTransform* edge = UiTheme::MakeRect(strip->transform(), "Edge", {0.5f, 1}, {0, 0}, {0, 6});
    edge->anchorMin = {0, 1};
    edge->anchorMax = {1, 1};
    edge->sizeDelta = {0, 6};
    auto* line = edge->gameObject()->AddComponent<UiImage>();
    line->color = UiTheme::Palette::Grape;
    line->raycastTarget = false;
    strip->gameObject()->SetActive(false);  // shown at the first banner report
    root->AddComponent<BackgroundController>()->backgroundImage = strip->gameObject();
}
}  // namespace

LevelSceneBuilder::Scene LevelSceneBuilder::Build(World& world, const GameContent* content, int fluidTextureSize) {
    if (!content) content = GameContent::Current();
    if (!content) throw std::logic_error("the level scene needs the game content loaded first");
    ConstructionScope scope(world);
    Scene scene;

    // Systems and managers.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<AndroidBackButtonManager>();
    managers->AddComponent<MagnificationGestureDetector>();
    scene.Inventory = managers->AddComponent<TovanInventory>();
    content->Wire(*scene.Inventory);
    scene.Economy = managers->AddComponent<Economy>();
    content->Wire(*scene.Economy);
    HapticManager* haptics = managers->AddComponent<HapticManager>();
    managers->AddComponent<VibratePermission>();  // links the plain vibration call; vibrates only when set
    GameSounds::BuildAudio(managers->transform());
    Quillwerk::Localization::GameLocalization::Build(world);
    // Starts after the localization service has chosen the language the reminders are written in.
    GameObject::Create("Notifications")->AddComponent<NotificationsManager>();
    if (auto* local = dynamic_cast<LocalAdsSdk*>(&AdsSdk::Instance()))
        if (!local->Presenter) local->Presenter = AdPlaceholder::Create();

    // The room, the holders and the controller with its phases.
    scene.Camera = WorkshopBackdrop::Build();
    // Phases without a framing of their own keep the camera where the scene starts it.
    scene.Camera->gameObject()->AddComponent<MainCameraZoomable>();
    GameObject* level = GameObject::Create("LevelController");
    LevelController* controller = level->AddComponent<LevelController>();
    scene.LevelController = controller;
    controller->LevelSeries = &content->Levels;
    controller->TShirtHolder = GameObject::Create("TShirtHolder");
    controller->TShirtHolder->transform()->SetPosition({0, WorkshopBackdrop::MatTop + 0.004f, 0.2f});
    controller->GirlHolder = GameObject::Create("GirlHolder");
    controller->GirlHolder->transform()->SetPosition({-1.5f, -1.0f, 3.1f});
    scene.Economy->LevelController = controller;
    SoundPlay* landing = GameSounds::MakePlayer(level->transform(), "landing");
    auto* jumpHaptic = level->AddComponent<HapticPlay>();
    jumpHaptic->Haptic = HapticType::SoftImpact;
    controller->LandingSound = [landing] { landing->Play(); };
    controller->TShirtJumpHaptic = [jumpHaptic] { jumpHaptic->Play(); };

    scene.Hud = LevelHudBuilder::Build(nullptr, controller);
    controller->LevelPhaseProgress = scene.Hud.Progress;
    LevelControls* controls = scene.Hud.Controls;
    // The in-play interface as one object, so the arrival screens can hide it.
    RectTransform* gameplayUi =
        UiTheme::MakeRect(scene.Hud.Canvas->transform(), "GameplayUI", {0.5f, 0.5f}, {0, 0}, {0, 0});
    gameplayUi->Stretch();
    for (Transform* t : {scene.Hud.Title->transform(), scene.Hud.Progress->transform(),
                         scene.Hud.HintPanel->transform(), controls->transform()})
        t->SetParent(gameplayUi->transform(), false);
    scene.Screens = CustomerScreens::Build(nullptr);
    BuildBannerStrip();
    const CustomerScreens::Screens& screens = scene.Screens;

    // The day banner and the customer's arrival.
    GameObject* dayObject = GameObject::Create("DayStartPhase", level->transform());
    dayObject->AddComponent<Zoomable>();
    scene.DayStart = dayObject->AddComponent<DayStartPhase>();
    GameObject* customerObject = GameObject::Create("CustomerPhase", level->transform());
    auto* framing = customerObject->AddComponent<Zoomable>();
    framing->HasCustomZoom = true;
    framing->ZoomData = CustomerFraming();
    scene.Customer = customerObject->AddComponent<CustomerPhase>();
    DayStartPhase* day = scene.DayStart;
    CustomerPhase* customer = scene.Customer;
    day->GameplayUI = customer->GameplayUI = gameplayUi->gameObject();
    day->MoneyUI = customer->MoneyUI = screens.MoneyUI;
    day->ShopCollectionUI = customer->ShopCollectionUI = screens.ShopCollectionUI;
    day->CustomerUI = customer->CustomerUI = screens.CustomerUI;
    day->GirlHolder = customer->GirlHolder = controller->GirlHolder;
    day->DayStartUI = screens.DayStartUI;
    day->DayText = screens.DayText;
    customer->ClientRequest = screens.Request;
    customer->LevelText = screens.LevelText;
    customer->TapToStartText = screens.TapToStartText;
    customer->StartGameButtonGO = screens.StartButton->gameObject();
    customer->TapToStartTextDelay = 1.2f;
    // The way to the next reward item, under the day, shown as she arrives.
    ProgressionController* progression =
        ProgressionWidget::Create(screens.CustomerUI->transform(), {0.5f, 1}, {0, -205});
    customer->RefreshProgression = [progression](const LevelSeries& series, int lastCompleted, bool animate) {
        progression->Refresh(series.GetLevels(), lastCompleted, animate);
    };
    for (LevelPhase* phase : std::initializer_list<LevelPhase*>{day, customer}) {
        phase->ShowIndicator = phase == customer;
        phase->SkipWhenRestart = true;
        phase->DontJump = true;
        controller->Phases.push_back(phase);
    }
    day->InstantEnterTransition = true;  // the banner takes over the screen at once
    // Each level shows its own time of day through the workshop's window.
    if (GameObject* window = world.FindObject(WorkshopBackdrop::WindowViewName))
        if (auto* view = window->GetComponent<GameplayBackground>())
            day->Screens.ChangeBackground = [view](int levelIndex) { view->ChangeBG(levelIndex); };
    screens.DayStartButton->onClick.AddListener([day] { day->StartDay(); });
    screens.StartButton->onClick.AddListener([customer] { customer->StartServingCustomer(); });
    for (Button* b : {screens.DayStartButton, screens.StartButton, screens.ShopButton, screens.ToolsButton})
        GameSounds::Theme(b);

    // The fold and band phases' bar, above the confirm button, and the gesture hints over the shirt.
    scene.WorkProgress = ProgressBar::Create(gameplayUi->transform(), "WorkProgress", {0.5f, 0}, {0, 360},
                                             {760, 84}, Color::FromHex(0x5CCB5F));
    scene.Tutorial = Tutorial::Create();
    scene.Tutorial->Target = controller->TShirtHolder->transform();
    VipCustomerPhase* vipCustomer = nullptr;
    VipRewardsPhase* vipRewards = nullptr;
    for (const char* name : kPhases) {
        const std::string_view kind(name);
        GameObject* phaseObject = GameObject::Create(name, level->transform());
        auto* zoom = phaseObject->AddComponent<Zoomable>();
        const Vec3 shirt = controller->TShirtHolder->transform()->position();
        if (std::optional<ZoomData> framing = WorkFraming(kind, shirt)) {
            zoom->HasCustomZoom = true;
            zoom->ZoomData = *framing;
        }
        LevelPhase* phase = nullptr;
        bool vipOnly = false;
        if (kind == "VipCustomerPhase") {
            zoom->HasCustomZoom = true;  // she is framed at the counter, as a customer is
            zoom->ZoomData = CustomerFraming();
            phase = vipCustomer = phaseObject->AddComponent<VipCustomerPhase>();
            vipCustomer->GameplayUI = gameplayUi->gameObject();
            vipCustomer->MoneyHolder = screens.MoneyUI;
            vipCustomer->GirlHolder = controller->GirlHolder;
            VipScreens::BuildCustomerScreen(nullptr, vipCustomer);
            vipCustomer->InstantEnterTransition = true;  // she walks in over the last customer's leaving
            vipCustomer->DontJump = true;
            vipCustomer->SkipWhenRestart = true;
            vipOnly = true;
        }
        if (kind == "VipOutiftChoicePhase") {
            auto* choice = phaseObject->AddComponent<VipOutiftChoicePhase>();
            VipScreens::BuildOutfitChoice(scene.Hud.Canvas->transform(), gameplayUi->transform(), choice, controls, IconPicture,
                                         &content->Outfits, &content->Ties);
            choice->DontJump = true;  // the table is empty until the two choices merge into her shirt
            scene.VipChoice = choice;
            phase = choice;
            vipOnly = true;
        }
        if (kind == "FoldPhase") phase = scene.FoldPhase = MakeFoldPhase(phaseObject, controller, scene, haptics);
        if (kind == "BandsPhase") phase = scene.BandsPhase = MakeBandsPhase(phaseObject, controller, scene);
        if (kind == "PaintPhase") {
            scene.Paint = PaintPhaseScene::Build(phaseObject, controller, controls, zoom->ZoomData, shirt,
                                                 gameplayUi->transform());
            // Her request again, smaller, by her head.
            ClientRequest* request = CustomerScreens::BuildRequest(gameplayUi->transform());
            RectTransform::Of(request->gameObject())->anchoredPosition = {-110, 430};
            request->transform()->localScale = Vec3(0.72f);
            scene.Paint.Phase->ClientRequest = request->gameObject();
            scene.Paint.Phase->SetupClientRequest = [request](const Level& l) { request->Setup(l, false); };
            scene.Paint.Simulation->TextureSize = fluidTextureSize;
            scene.Paint.Phase->Hint = scene.Hud.Hint;
            scene.Paint.Phase->HintPanel = scene.Hud.HintPanel;
            SoundPlay* enter = GameSounds::MakePlayer(phaseObject->transform(), "phase_enter");
            scene.Paint.Phase->EnterSound = [enter] { enter->Play(); };
            phase = scene.Paint.Phase;
            // The hint only tells: a finger on it still pours.
            auto* hintGroup = scene.Hud.HintPanel->AddComponent<CanvasGroup>();
            hintGroup->blocksRaycasts = false;
            hintGroup->interactable = false;
        }
        if (kind == "WashPhase") phase = scene.WashPhase = WashSelfiePhases::MakeWash(phaseObject, controller, scene);
        if (kind == "UnfoldPhase") phase = scene.UnfoldPhase = WashSelfiePhases::MakeUnfold(phaseObject, controller, scene, *WorkFraming("Reveal", shirt));
        if (kind == "SelfiePhase") phase = scene.SelfiePhase = WashSelfiePhases::MakeSelfie(phaseObject, controller, scene);
        if (kind == "VipRewardsPhase") {
            phase = vipRewards = phaseObject->AddComponent<VipRewardsPhase>();
            vipOnly = true;
        }
        phase->ShowIndicator = kind != "VipRewardsPhase";
        scene.Phases.push_back(phase);
        if (!vipOnly) controller->Phases.push_back(phase);
        controller->VipPhases.push_back(phase);
    }
    scene.SelfieTool = scene.SelfiePhase->SelfieTool;
    MakeEndPhases(level, controller, scene);
    scene.VipCustomer = vipCustomer;
    scene.VipRewards = vipRewards;
    // Her own curtain behind the counter marks a VIP job from her arrival to her rewards.
    const Vec3 counter = controller->GirlHolder->transform()->position();
    GameplayBackground* vipBackdrop = VipScreens::BuildBackdrop(level->transform(), counter + Vec3(0.3f, 2.2f, 1.6f));
    vipCustomer->Background = vipRewards->Background = vipBackdrop;
    vipCustomer->DayProgressBar = scene.DayProgress;
    VipScreens::BuildRewardsScreen(nullptr, vipRewards, scene.Money);
    vipRewards->SelfieTool = scene.SelfieTool;
    vipRewards->WearScreenshot = scene.SelfiePhase->WearScreenshot;
    vipRewards->PaintedTexture = scene.EndPhase->PaintedTexture;

    controls->ConfirmButton->onClick.AddListener([controller] {
        if (controller->CurrentPhaseIndex < 0) return;
        if (auto* phase = dynamic_cast<PaintPhase*>(controller->GetCurrentPhase())) phase->CompletePainting();
    });
    controls->ResetButton->onClick.AddListener([controller, controls] {
        // The paint phase wipes the shirt and stays; elsewhere the level starts over.
        if (controller->CurrentPhaseIndex >= 0)
            if (auto* phase = dynamic_cast<PaintPhase*>(controller->GetCurrentPhase())) {
                phase->ResetPainting();
                return;
            }
        controls->InstantHide();
        controller->RestartLevel();
    });
    // The level's buttons punch, buzz and click like every button of the game.
    GameSounds::Theme(controls->ConfirmButton);
    GameSounds::Theme(controls->ResetButton);
    auto* back = level->AddComponent<AndroidBackButtonHandler>();
    back->BackButtonAction.AddListener([controller] {
        if (controller->CurrentPhaseIndex >= 0) controller->HandleAndroidBackButton();
    });

    // The shop: its models in the room and its screen, opened by the day start and by the shop button
    // of the arrival screens.
    ShopScreenBuilder::Shop shop =
        ShopScreenBuilder::Build(world.FindObject("Workshop")->transform(), *content, controller);
    scene.Shop = shop.ShopUI;
    ShopUI* shopUi = shop.ShopUI;
    day->OpenShop = [shopUi](bool showStartNewDay) { shopUi->OpenShop(showStartNewDay); };
    // What the shop hides: the phases show their screens again themselves after a new day starts.
    shopUi->ObjectsToHide = {gameplayUi->gameObject(), screens.MoneyUI,    screens.ShopCollectionUI,
                             screens.DayStartUI,       screens.CustomerUI, controller->GirlHolder};
    shopUi->IsDayStartPhaseCurrent = [controller, day] {
        return controller->CurrentPhaseIndex >= 0 && controller->GetCurrentPhase() == day;
    };
    ShopScreenBuilder::WireEnterButton(screens.ShopButton, shopUi);
    // Every category starts each day on money, whether or not its card was ever shown.
    auto* newDay = managers->AddComponent<ShopNewDay>();
    newDay->LevelController = controller;
    newDay->LevelSeries = &content->Levels;
    for (const GameContent::ShopCategoryData& data : content->ShopCategories)
        newDay->Categories.push_back(&data.Category);

    // The collections, opened by the tools button of the day and customer screens (with its badge), and
    // the settings, from the top left of the level screen.
    managers->AddComponent<InventoryUpdater>()->LevelSeries = &content->Levels;
    scene.Collections = CollectionsScreen::Build(*content, controller).Popup;
    CollectionsPopup* collections = scene.Collections;
    scene.Screens.ToolsButton->onClick.RemoveAllListeners();
    scene.Screens.ToolsButton->onClick.AddListener([collections, controller] {
        controller->ReportToolsCollectionOpened();
        collections->Show();
    });
    CollectionsScreen::AttachEntryBadge(scene.Screens.ToolsButton, *content);
    scene.Settings = SettingsScreen::Build().Settings;
    SettingsScreen::BuildEnterButton(scene.Hud.Canvas->transform(), scene.Settings, {40, -390});

    scene.Popup = ConfirmationPopup::Create();
    scene.Toast = AutoDisposeMessage::Create();
    scene.InputBlocker = InputBlocker::Create();
    shopUi->InputBlocker = scene.InputBlocker;
    if (scene.SelfiePhase) scene.SelfiePhase->InputBlocker = scene.InputBlocker;
    InputBlocker* blocker = scene.InputBlocker;
    vipCustomer->InputBlocker = blocker;
    customer->FlashInputBlocker = [blocker](float in, float stay, float out) {
        blocker->Flash(in, stay, out);
    };
    auto* startHaptic = customerObject->AddComponent<HapticPlay>();
    startHaptic->Haptic = HapticType::MediumImpact;
    customer->StartLevelHaptic = [startHaptic] { startHaptic->Play(); };
    screens.Request->ShowSound = GameSounds::MakePlayer(screens.Request->transform(), "bubble");
    return scene;
}
