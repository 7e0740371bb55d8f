// The level scene, built in steps that share one Parts record; Build at the end lists them in order:
//   BuildManagers, BuildController      the event system, the managers, the room and the level controller
//   BuildLevelScreen, BuildBannerStrip  the level screen, the day and customer screens, the banner strip
//   BuildArrivalPhases                  the day banner and the customer, each from its builder
//   BuildWorkPhases                     the work phases, each from its builder (scenes/level/phases)
//   BuildEndPhases                      the end card and the tip jar, each from its builder
//   BuildDayProgress, BuildVipStage     the day's slots; the VIP customer's curtain and rewards
//   WireLevelControls                   confirm, reset and back to the current phase
//   BuildShop, BuildCollectionsAndSettings, BuildOverlays
//   BuildStudio                         the free studio's button on the customer screen and its way out
#include "scenes/level/LevelSceneBuilder.h"

#include <optional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "common/BehaviourRunDelayedExt.h"
#include "scenes/screens/AlbumScreen.h"
#include "scenes/screens/CollectionsScreen.h"
#include "scenes/screens/CustomerScreens.h"
#include "content/GameContent.h"
#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StudioStorage.h"
#include "scenes/screens/EndScreensBuilder.h"
#include "art/sounds/GameSounds.h"
#include "scenes/level/PaintPhaseScene.h"
#include "scenes/screens/ShopScreenBuilder.h"
#include "scenes/screens/SettingsScreen.h"
#include "scenes/screens/VipScreens.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/parts/ScreenParts.h"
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
#include "level/DayProgressBar.h"
#include "level/ClientRequest.h"
#include "level/CustomerPhase.h"
#include "level/DayStartPhase.h"
#include "level/SelfieTool.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "level/SelfiePhase.h"
#include "level/VipCustomerPhase.h"
#include "level/VipRewardsPhase.h"
#include "ui/GameplayBackground.h"
#include "level/LevelHud.h"
#include "level/LevelPhaseProgress.h"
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
#include "shirt/camera/MainCameraZoomable.h"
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
#include "ui/Settings.h"
#include "ui/Tutorial.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

namespace {
// What the steps of the build share.
struct Parts {
    World& world;
    const GameContent& content;
    LevelSceneBuilder::Scene& scene;
    int fluidTextureSize = 512;
    GameObject* managers = nullptr;
    HapticManager* haptics = nullptr;
    LevelController* controller = nullptr;
    RectTransform* gameplayUi = nullptr;  // the in-play interface as one object, hidden by the arrival screens
};

// The event system and the managers: back button, pinch, inventory, economy, haptics, audio,
// localization, notifications and the advert stand-in's presenter.
void BuildManagers(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* managers = parts.managers = GameObject::Create("Managers");
    managers->AddComponent<AndroidBackButtonManager>();
    managers->AddComponent<MagnificationGestureDetector>();
    scene.Inventory = managers->AddComponent<TovanInventory>();
    parts.content.Wire(*scene.Inventory);
    scene.Economy = managers->AddComponent<Economy>();
    parts.content.Wire(*scene.Economy);
    parts.haptics = managers->AddComponent<HapticManager>();
    managers->AddComponent<VibratePermission>();  // links the plain vibration call; vibrates only when set
    GameSounds::BuildAudio(managers->transform());
    Quillwerk::Localization::GameLocalization::Build(parts.world);
    // Starts after the localization service has chosen the language the reminders are written in.
    GameObject::Create("Notifications")->AddComponent<NotificationsManager>();
    if (auto* local = dynamic_cast<LocalAdsSdk*>(&AdsSdk::Instance()))
        if (!local->Presenter) local->Presenter = AdPlaceholder::Create();
}

// The room and its camera, the level controller with the shirt and customer holders, the landing.
void BuildController(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    scene.Camera = WorkshopBackdrop::Build();
    // Phases without a framing of their own keep the camera where the scene starts it.
    scene.Camera->gameObject()->AddComponent<MainCameraZoomable>();
    GameObject* level = GameObject::Create("LevelController");
    LevelController* controller = parts.controller = level->AddComponent<LevelController>();
    scene.LevelController = controller;
    controller->LevelSeries = &parts.content.Levels;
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
}

// The strip behind the advert banner along the bottom edge, under every screen of the level: as tall
// as the banner the SDK reports, with a soft edge on top.
void BuildBannerStrip() {
    GameObject* root = GameObject::Create("BannerStrip");
    OwnCanvas::Add(root, CanvasOrder::BannerStrip);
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

// The level screen (its in-play part as one object), the day and customer screens, the banner strip.
void BuildLevelScreen(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    scene.Hud = LevelHudBuilder::Build(nullptr, parts.controller);
    parts.controller->LevelPhaseProgress = scene.Hud.Progress;
    RectTransform* gameplayUi = parts.gameplayUi =
        UiTheme::MakeRect(scene.Hud.Canvas->transform(), "GameplayUI", {0.5f, 0.5f}, {0, 0}, {0, 0});
    gameplayUi->Stretch();
    for (Transform* t : {scene.Hud.Title->transform(), scene.Hud.Progress->transform(),
                         scene.Hud.HintPanel->transform(), scene.Hud.Controls->transform()})
        t->SetParent(gameplayUi->transform(), false);
    scene.Screens = CustomerScreens::Build(nullptr);
    BuildBannerStrip();
}

// A phase's object under the level controller with its camera framing, as its builder is handed it.
PhaseSite SiteFor(Parts& parts, const char* name) {
    GameObject* object = GameObject::Create(name, parts.controller->transform());
    return {object,        object->AddComponent<Zoomable>(), parts.controller, parts.scene,
            parts.content, parts.haptics, parts.gameplayUi->transform(), parts.fluidTextureSize};
}

// The day banner and the customer's arrival, each from its builder.
void BuildArrivalPhases(Parts& parts) {
    for (const PhaseKind& kind : PhaseBuilders::ArrivalPhases()) {
        PhaseSite site = SiteFor(parts, kind.Name);
        LevelPhase* phase = kind.Build(site);
        phase->ShowIndicator = kind.ShowIndicator;
        phase->SkipWhenRestart = true;
        phase->DontJump = true;
        parts.controller->Phases.push_back(phase);
    }
}

// The fold and band phases' bar (above the confirm button), the gesture hints over the shirt, and the
// work phases, each from its builder.
void BuildWorkPhases(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    LevelController* controller = parts.controller;
    scene.WorkProgress = ProgressBar::Create(parts.gameplayUi->transform(), "WorkProgress", {0.5f, 0}, {0, 360},
                                             {760, 84}, Color::FromHex(0x5CCB5F));
    scene.Tutorial = Tutorial::Create();
    scene.Tutorial->Target = controller->TShirtHolder->transform();
    for (const PhaseKind& kind : PhaseBuilders::WorkPhases()) {
        PhaseSite site = SiteFor(parts, kind.Name);
        LevelPhase* phase = kind.Build(site);
        phase->ShowIndicator = kind.ShowIndicator;
        if (kind.Studio != InStudio::Only) {
            scene.Phases.push_back(phase);
            if (!kind.VipOnly) controller->Phases.push_back(phase);
            controller->VipPhases.push_back(phase);
        }
        if (kind.Studio != InStudio::No) controller->StudioPhases.push_back(phase);
    }
    scene.SelfieTool = scene.SelfiePhase->SelfieTool;
}

// The end of a level (the selfie card and the awards) and of a day (the tip jar), each from its builder,
// after the album they add to and the money display of the level screen they count into.
void BuildEndPhases(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    LevelController* controller = parts.controller;
    controller->gameObject()->AddComponent<CompletedLevelStorage>();  // the album the end of each level adds to
    controller->gameObject()->AddComponent<StudioStorage>();          // and the free studio's shirts
    scene.Money = MoneyHolder::Create(scene.Hud.Canvas->transform(), {1, 1}, {-20, -64}, {220, 86});
    for (const PhaseKind& kind : PhaseBuilders::EndPhases()) {
        PhaseSite site = SiteFor(parts, kind.Name);
        LevelPhase* phase = kind.Build(site);
        phase->ShowIndicator = kind.ShowIndicator;
        if (kind.Studio != InStudio::Only) {
            scene.Phases.push_back(phase);
            controller->Phases.push_back(phase);
        }
        if (kind.Studio != InStudio::No) controller->StudioPhases.push_back(phase);
    }
}

// The day progress bar under the phase strip: the day's slots show while the customer (or the day
// banner) is on.
void BuildDayProgress(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    LevelController* controller = parts.controller;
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

// Her own curtain behind the counter marks a VIP job from her arrival to her rewards; her rewards screen.
void BuildVipStage(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    VipCustomerPhase* vipCustomer = scene.VipCustomer;
    VipRewardsPhase* vipRewards = scene.VipRewards;
    const Vec3 counter = parts.controller->GirlHolder->transform()->position();
    GameplayBackground* vipBackdrop =
        VipScreens::BuildBackdrop(parts.controller->transform(), counter + Vec3(0.3f, 2.2f, 1.6f));
    vipCustomer->Background = vipRewards->Background = vipBackdrop;
    vipCustomer->DayProgressBar = scene.DayProgress;
    VipScreens::BuildRewardsScreen(nullptr, vipRewards, scene.Money);
    vipRewards->SelfieTool = scene.SelfieTool;
    vipRewards->WearScreenshot = scene.SelfiePhase->WearScreenshot;
}

// The level screen's confirm and reset buttons go to the current phase; the back button to the level.
void WireLevelControls(Parts& parts) {
    LevelController* controller = parts.controller;
    LevelControls* controls = parts.scene.Hud.Controls;
    controls->ConfirmButton->onClick.AddListener([controller] {
        if (controller->CurrentPhaseIndex >= 0) controller->GetCurrentPhase()->OnConfirmPressed();
    });
    controls->ResetButton->onClick.AddListener([controller, controls] {
        // A phase may take the reset itself (the paint phase wipes the shirt and stays); otherwise the
        // level starts over.
        if (controller->CurrentPhaseIndex >= 0 && controller->GetCurrentPhase()->OnResetPressed()) return;
        controls->InstantHide();
        controller->RestartLevel();
    });
    // The level's buttons punch, buzz and click like every button of the game.
    GameSounds::Theme(controls->ConfirmButton);
    GameSounds::Theme(controls->ResetButton);
    auto* back = controller->gameObject()->AddComponent<AndroidBackButtonHandler>();
    back->BackButtonAction.AddListener([controller] {
        if (controller->CurrentPhaseIndex >= 0) controller->HandleAndroidBackButton();
    });
}

// The shop: its models in the room and its screen, opened by the day start and by the shop button of
// the arrival screens.
void BuildShop(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    const CustomerScreens::Screens& screens = scene.Screens;
    LevelController* controller = parts.controller;
    DayStartPhase* day = scene.DayStart;
    ShopScreenBuilder::Shop shop =
        ShopScreenBuilder::Build(parts.world.FindObject("Workshop")->transform(), parts.content, controller);
    scene.Shop = shop.ShopUI;
    ShopUI* shopUi = shop.ShopUI;
    day->OpenShop = [shopUi](bool showStartNewDay) { shopUi->OpenShop(showStartNewDay); };
    // What the shop hides: the phases show their screens again themselves after a new day starts.
    shopUi->ObjectsToHide = {parts.gameplayUi->gameObject(), screens.MoneyUI,    screens.ShopCollectionUI,
                             screens.DayStartUI,             screens.CustomerUI, controller->GirlHolder};
    shopUi->IsDayStartPhaseCurrent = [day] { return day->IsCurrent(); };
    std::vector<const ShopCategory*> categories;
    for (const GameContent::ShopCategoryData& data : parts.content.ShopCategories)
        categories.push_back(&data.Category);
    ShopScreenBuilder::WireEnterButton(screens.ShopButton, shopUi, categories);
    // Every category starts each day on money, whether or not its card was ever shown.
    auto* newDay = parts.managers->AddComponent<ShopNewDay>();
    newDay->LevelController = controller;
    newDay->LevelSeries = &parts.content.Levels;
    newDay->Categories = std::move(categories);
}

// The collections, opened by the tools button of the day and customer screens (with its badge), and
// the settings, from the top left of the level screen.
void BuildCollectionsAndSettings(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    LevelController* controller = parts.controller;
    parts.managers->AddComponent<InventoryUpdater>()->LevelSeries = &parts.content.Levels;
    scene.Collections = CollectionsScreen::Build(parts.content, controller).Popup;
    CollectionsPopup* collections = scene.Collections;
    scene.Screens.ToolsButton->onClick.RemoveAllListeners();
    scene.Screens.ToolsButton->onClick.AddListener([collections, controller] {
        controller->ReportToolsCollectionOpened();
        collections->Show();
    });
    CollectionsScreen::AttachEntryBadge(scene.Screens.ToolsButton, parts.content);
    // The album of the finished shirts, from its button over the tools.
    scene.Album = AlbumScreen::Create();
    AlbumScreen* album = scene.Album;
    scene.Screens.AlbumButton->onClick.RemoveAllListeners();
    scene.Screens.AlbumButton->onClick.AddListener([album] { album->Show(); });
    GameSounds::Theme(scene.Screens.AlbumButton);
    scene.Settings = SettingsScreen::Build().Settings;
    SettingsScreen::BuildEnterButton(scene.Hud.Canvas->transform(), scene.Settings, {40, -390});
}

// The popup, the toast and the input blocker over everything, and the customer's start haptic and
// request bubble sound.
void BuildOverlays(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    CustomerPhase* customer = scene.Customer;
    scene.Popup = ConfirmationPopup::Create();
    scene.Toast = AutoDisposeMessage::Create();
    scene.InputBlocker = InputBlocker::Create();
    scene.Shop->InputBlocker = scene.InputBlocker;
    if (scene.SelfiePhase) scene.SelfiePhase->InputBlocker = scene.InputBlocker;
    InputBlocker* blocker = scene.InputBlocker;
    scene.VipCustomer->InputBlocker = blocker;
    customer->FlashInputBlocker = [blocker](float in, float stay, float out) {
        blocker->Flash(in, stay, out);
    };
    auto* startHaptic = customer->gameObject()->AddComponent<HapticPlay>();
    startHaptic->Haptic = HapticType::MediumImpact;
    customer->StartLevelHaptic = [startHaptic] { startHaptic->Play(); };
    scene.Screens.Request->ShowSound = GameSounds::MakePlayer(scene.Screens.Request->transform(), "bubble");
}
// The free studio: its button on the customer screen, shown once she is waiting and the studio is open
// to the player, and on the level screen while it is on, a way out (the back button's question).
void BuildStudio(Parts& parts) {
    LevelSceneBuilder::Scene& scene = parts.scene;
    LevelController* controller = parts.controller;
    CustomerPhase* customer = scene.Customer;
    Button* enter = scene.Screens.StudioButton;
    enter->onClick.RemoveAllListeners();
    enter->onClick.AddListener([customer] { customer->OpenStudio(); });
    GameSounds::Theme(enter);
    enter->gameObject()->SetActive(false);
    Button* leave = ScreenParts::PhraseButton(parts.gameplayUi->transform(), "LeaveStudio", "studio_leave",
                                              UiTheme::Palette::Teal, {1, 1}, {-20, -390}, {340, 144});
    if (UiText* label = leave->gameObject()->GetComponentInChildren<UiText>()) {
        label->autoSize = true;
        label->fontSizeMin = 24;
    }
    leave->onClick.AddListener([controller] { controller->HandleAndroidBackButton(); });
    leave->gameObject()->SetActive(false);
    controller->OnPhaseEntered.AddListener([controller, customer, enter, leave](LevelPhase* phase) {
        enter->gameObject()->SetActive(phase == customer && !controller->InStudio && controller->CanEnterStudio());
        leave->gameObject()->SetActive(controller->InStudio);
    });
    controller->OnPhaseEnding.AddListener([enter, leave](LevelPhase*) {
        enter->gameObject()->SetActive(false);
        leave->gameObject()->SetActive(false);
    });
}
}  // namespace

LevelSceneBuilder::Scene LevelSceneBuilder::Build(World& world, const GameContent* content, int fluidTextureSize) {
    if (!content) content = GameContent::Current();
    if (!content) throw std::logic_error("the level scene needs the game content loaded first");
    ConstructionScope scope(world);
    Scene scene;
    Parts parts{world, *content, scene, fluidTextureSize};
    BuildManagers(parts);
    BuildController(parts);
    BuildLevelScreen(parts);
    BuildArrivalPhases(parts);
    BuildWorkPhases(parts);
    BuildEndPhases(parts);
    BuildDayProgress(parts);
    BuildVipStage(parts);
    WireLevelControls(parts);
    BuildShop(parts);
    BuildCollectionsAndSettings(parts);
    BuildOverlays(parts);
    BuildStudio(parts);
    return scene;
}
