#pragma once
// Assembles the level scene from the loaded game content: the managers (game inventory, economy, popup,
// toast, back button, event system, localization), the workshop and its camera, the level controller
// with its phases, the shirt and customer holders, and the level screen's interface.
#include "scenes/screens/CustomerScreens.h"
#include "scenes/level/LevelHudBuilder.h"
#include "scenes/level/PaintPhaseScene.h"
#include "platform/core/Scene.h"

class Camera;
class DayEndPhase;
class DayProgressBar;
class EndPhase;
class MoneyHolder;
class SelfieFrame;
class SelfieTool;
class AlbumScreen;
class CollectionsPopup;
class ConfirmationPopup;
class AutoDisposeMessage;
class Economy;
class GameContent;
class InputBlocker;
class TovanInventory;
class CustomerPhase;
class DayStartPhase;
class FoldPhase;
class LevelPhase;
class ProgressBar;
class Settings;
class VipCustomerPhase;
class VipOutiftChoicePhase;
class VipRewardsPhase;
class ShopUI;
class TieRubberBandsPhase;
class SelfiePhase;
class UnfoldPhase;
class WashPhase;
class Tutorial;

class LevelSceneBuilder {
public:
    struct Scene {
        ::Camera* Camera = nullptr;
        ::LevelController* LevelController = nullptr;
        TovanInventory* Inventory = nullptr;
        ::Economy* Economy = nullptr;
        ConfirmationPopup* Popup = nullptr;
        AutoDisposeMessage* Toast = nullptr;
        ::InputBlocker* InputBlocker = nullptr;
        LevelHudBuilder::Hud Hud;
        CustomerScreens::Screens Screens;
        ::DayStartPhase* DayStart = nullptr;
        ::CustomerPhase* Customer = nullptr;
        // The VIP customer's arrival and choice, the work phases of every level, the VIP rewards, the
        // end of a level and of a day.
        std::vector<LevelPhase*> Phases;
        ::VipCustomerPhase* VipCustomer = nullptr;
        ::VipOutiftChoicePhase* VipChoice = nullptr;
        ::VipRewardsPhase* VipRewards = nullptr;
        ::FoldPhase* FoldPhase = nullptr;
        TieRubberBandsPhase* BandsPhase = nullptr;
        ::WashPhase* WashPhase = nullptr;
        ::UnfoldPhase* UnfoldPhase = nullptr;
        ::SelfiePhase* SelfiePhase = nullptr;
        GameObject* EndLevelConfetti = nullptr;  // shown by the unfold, put away by the selfie
        ::Tutorial* Tutorial = nullptr;
        ProgressBar* WorkProgress = nullptr;  // the fold and band phases' bar
        ::EndPhase* EndPhase = nullptr;
        ::DayEndPhase* DayEndPhase = nullptr;
        ::SelfieFrame* SelfieFrame = nullptr;
        ::MoneyHolder* Money = nullptr;  // the balance, top right of the level screen
        ::DayProgressBar* DayProgress = nullptr;
        ::SelfieTool* SelfieTool = nullptr;
        PaintPhaseScene::Parts Paint;
        ::ShopUI* Shop = nullptr;
        CollectionsPopup* Collections = nullptr;
        AlbumScreen* Album = nullptr;  // from the customer screen's album button
        ::Settings* Settings = nullptr;
    };

    // Builds the scene inside the world's construction scope (so references are wired before any
    // creation hook runs). Needs content (GameContent::Current() by default). Tests make the dye
    // simulation's textures smaller.
    static Scene Build(World& world, const GameContent* content = nullptr, int fluidTextureSize = 512);
};
