#include "devtools/AutoplayBot.h"

#include <cmath>
#include <cstdio>

#include "catalogue/AquariumInventoryItem.h"
#include "catalogue/BandInventoryItem.h"
#include "inventory/screens/CollectionsPopup.h"
#include "inventory/screens/EnterToolsCollectionButton.h"
#include "inventory/progress/Inventory.h"
#include "album/screens/SelfieFrame.h"
#include "device/AdPlaceholder.h"
#include "device/AdsSdk.h"
#include "inventory/screens/RvSingleRewardScreen.h"
#include "inventory/screens/SingleRewardScreen.h"
#include "level/DayEndPhase.h"
#include "level/EndPhase.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "inventory/screens/ShopUI.h"
#include "inventory/screens/ItemElement.h"
#include "level/LevelController.h"
#include "level/CustomerPhase.h"
#include "level/DayStartPhase.h"
#include "level/FoldPhase.h"
#include "level/LevelControls.h"
#include "level/PaintPhase.h"
#include "catalogue/Level.h"
#include "inventory/screens/ToolSelector.h"
#include "platform/physics/Physics.h"
#include "shirt/model/TShirtController.h"
#include "level/SelfiePhase.h"
#include "level/UnfoldPhase.h"
#include "level/WashPhase.h"
#include "level/VipCustomerPhase.h"
#include "level/VipOutiftChoicePhase.h"
#include "level/VipRewardsPhase.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/TieSelector.h"
#include "inventory/progress/TovanInventory.h"
#include "shirt/tools/MoveTool.h"
#include "level/TieRubberBandsPhase.h"
#include "platform/render/Camera.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Settings.h"
#include "ui/TabButton.h"
#include "ui/TabGroup.h"

void AutoplayBot::Start() {
    Input::Attach(gameObject()->world());
    Inventory* inventory = Inventory::Instance();
    if (!inventory) {
        GiveUp("an inventory to record completed levels (none in the scene)", 0);
        return;
    }
    inventory_ = inventory;
    completedToken_ = inventory->OnLevelCompleted.AddListener([this](int) { OnLevelCompleted(); });
    money_ = inventory->GetCurrentMoney();
    moneyToken_ = inventory->OnMoneyChanged.AddListener([this](int money) {
        const long long change = static_cast<long long>(money) - money_;
        money_ = money;
        (change > 0 ? levelAwarded_ : levelSpent_) += change > 0 ? change : -change;
    });
    if (Levels <= 0) Finish();
}

void AutoplayBot::OnDestroy() {
    if (Inventory* inventory = inventory_.Get()) {
        inventory->OnLevelCompleted.RemoveListener(completedToken_);
        inventory->OnMoneyChanged.RemoveListener(moneyToken_);
    }
    // Cut short (the frame limit, a closed window): still say how far it got.
    if (!summarised_)
        Say(Text::Format("autoplay: stopped after {0} of {1} levels", LevelsPlayed, Levels));
}

void AutoplayBot::Say(const std::string& line, bool problem) {
    if (Print) {
        Print(line, problem);
        return;
    }
    std::FILE* out = problem ? stderr : stdout;
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
}

void AutoplayBot::OnLevelCompleted() {
    if (Done || !StuckOn.empty()) return;
    LevelController* controller = LevelController::Instance();
    std::string id = controller && controller->CurrentLevel ? controller->GetCurrentLevelId() : "?";
    CompletedLevelIds.push_back(id);
    MoneyAwarded += levelAwarded_;
    MoneySpent += levelSpent_;
    std::string line = Text::Format("autoplay: level {0} ({1}) done, {2} coins awarded", CompletedLevelIds.size(), id,
                                    levelAwarded_);
    if (levelSpent_) line += Text::Format(", {0} spent", levelSpent_);
    if (LevelNote) line += LevelNote();
    levelAwarded_ = levelSpent_ = 0;
    Say(line);
    // A VIP customer comes on top of the level she follows: N levels are N of the catalogue's.
    if (!controller || !controller->IsVip) ++LevelsPlayed;
    if (LevelsPlayed >= Levels) Finish();
}

void AutoplayBot::Finish() {
    Done = true;
    summarised_ = true;
    std::string line = Text::Format("autoplay: {0} of {0} levels done in {1:0.0} s of game time ({2} frames), {3} coins awarded",
                                    LevelsPlayed, Time::time(), Time::frameCount(), MoneyAwarded);
    if (MoneySpent) line += Text::Format(", {0} spent", MoneySpent);
    Say(line);
    if (LingerSeconds > 0)
        lingerLeft_ = LingerSeconds;
    else
        gameObject()->world().quitRequested = true;
}

void AutoplayBot::Wait(const void* progressMark, std::string what) {
    if (progressMark != mark_ || CompletedLevelIds.size() != markLevels_) {
        mark_ = progressMark;
        markLevels_ = CompletedLevelIds.size();
        markTime_ = 0;
    }
    markTime_ += Time::deltaTime();
    if (markTime_ >= StuckSeconds) GiveUp(std::move(what), markTime_);
}

void AutoplayBot::GiveUp(std::string what, float seconds) {
    StuckOn = std::move(what);
    summarised_ = true;
    Say(Text::Format("autoplay: stuck for {0:0} s of game time waiting for {1}; {2} of {3} levels done",
                     seconds, StuckOn, LevelsPlayed, Levels),
        true);
    if (OnStuck) OnStuck();
    gameObject()->world().quitRequested = true;
}

bool AutoplayBot::TryTap(Button* button, const std::string& what, std::string& why) {
    if (!button || !button->gameObject()->activeInHierarchy()) {
        why = "the " + what + " (not shown)";
        return false;
    }
    RectTransform* rect = RectTransform::Of(button->gameObject());
    Rect screen = rect->ScreenRect();
    const bool settled = button == lastButton_ && std::abs(screen.x - lastRect_.x) < 0.5f &&
                         std::abs(screen.y - lastRect_.y) < 0.5f && screen.size() == lastRect_.size();
    lastButton_ = button;
    lastRect_ = screen;
    const Vec2 at = screen.center();
    const Rect onScreen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!onScreen.Contains(at)) {
        why = "the " + what + " to come on screen";
        return false;
    }
    if (!button->IsInteractable() || CanvasGroup::For(button->gameObject()).alpha < 0.99f) {
        why = "the " + what + " to be shown and enabled";
        return false;
    }
    if (!settled) {
        why = "the " + what + " to stop moving";
        return false;
    }
    GameObject* top = EventSystem::RaycastTopmost(gameObject()->world(), at);
    Button* hit = top ? top->GetComponentInParent<Button>() : nullptr;
    if (hit != button) {
        why = "the " + what + " (covered by " +
              (top ? top->name() : std::string("nothing that takes presses")) + ")";
        return false;
    }
    Input::ScriptTap(at);
    return true;
}

void AutoplayBot::Update() {
    if (Done && lingerLeft_ >= 0) {
        lingerLeft_ -= Time::deltaTime();
        if (lingerLeft_ <= 0) {
            lingerLeft_ = -1;
            gameObject()->world().quitRequested = true;
        }
    }
    if (Done || !StuckOn.empty()) return;
    World& world = gameObject()->world();
    std::string why;
    // A question on screen: answer no, or take its only answer.
    if (ConfirmationPopup* popup = ConfirmationPopup::Instance(); popup && popup->Shown) {
        Button* button = popup->NegativeButton && popup->NegativeButton->gameObject()->activeInHierarchy()
                             ? popup->NegativeButton.Get()
                             : popup->PositiveButton.Get();
        if (Time::time() - lastTapTime_ >= RetapSeconds && TryTap(button, "answer of the question", why))
            lastTapTime_ = Time::time();
        Wait(popup, why.empty() ? "the question to close" : why);
        return;
    }
    // An advert or prompt stand-in on screen: close it once it has run (a rewarded one pays only then).
    if (AdPlaceholder* ad = world.FindObjectOfType<AdPlaceholder>(); ad && ad->IsPresenting()) {
        if (ad->Remaining() <= 0 && Time::time() - lastTapTime_ >= RetapSeconds &&
            TryTap(ad->CloseButton, "advert's close button", why))
            lastTapTime_ = Time::time();
        Wait(ad, why.empty() ? "the advert to close" : why);
        return;
    }
    if (ShopUI* shop = world.FindObjectOfType<ShopUI>(); shop && shop->Shown) {
        VisitShop(*shop);
        return;
    }
    shopVisited_ = false;
    LevelController* controller = LevelController::Instance();
    if (!controller || controller->CurrentPhaseIndex < 0) {
        Wait(controller, "the level to start");
        return;
    }
    LevelPhase* phase = controller->GetCurrentPhase();
    const std::string where = phase->name() + " of " + controller->GetCurrentLevelId();
    if (!phase->HasEnteredPhase) {
        Wait(phase, where + " to begin");
        return;
    }
    if (VisitScreens(where)) return;
    if (EndScreens(phase, where)) return;
    if (VipCustomer(phase, where)) return;
    if (Gesture(phase, where)) return;
    if (auto* paint = dynamic_cast<PaintPhase*>(phase); paint && Pour(paint, where)) return;
    // The start button of the day banner or the customer screen, else the confirm button when it is out
    // for the player; otherwise the phase passes by itself.
    LevelControls* controls = world.FindObjectOfType<LevelControls>();
    Button* confirm = controls ? controls->ConfirmButton : nullptr;
    std::string button = "confirm button";
    if (auto* day = dynamic_cast<DayStartPhase*>(phase); day && day->DayStartUI) {
        confirm = day->DayStartUI->GetComponentInChildren<Button>();
        button = "day's start button";
    } else if (auto* customer = dynamic_cast<CustomerPhase*>(phase)) {
        confirm = customer->StartGameButtonGO ? customer->StartGameButtonGO->GetComponent<Button>() : nullptr;
        button = "customer's start button";
    }
    if (lastTapMark_ == phase && Time::time() - lastTapTime_ < RetapSeconds) {
        Wait(phase, where + " to end after a tap on the " + button);
        return;
    }
    if (TryTap(confirm, button, why)) {
        lastTapMark_ = phase;
        lastTapTime_ = Time::time();
        Wait(phase, where + " to end after a tap on the " + button);
        return;
    }
    Wait(phase, where + " to pass by itself, or " + why);
}

bool AutoplayBot::Gesture(LevelPhase* phase, const std::string& where) {
    if (auto* wash = dynamic_cast<WashPhase*>(phase)) return Wash(wash, where);
    if (dynamic_cast<UnfoldPhase*>(phase) || dynamic_cast<SelfiePhase*>(phase)) {
        Wait(phase, where + " to end after a tap on the shirt");
        if (Input::HasPendingEvents() || Time::time() - lastGestureTime_ < RetapSeconds) return true;
        if (Camera* camera = Camera::main(); camera && LevelController::Instance()->TShirtHolder) {
            const Vec3 at = camera->WorldToScreenPoint(LevelController::Instance()->TShirtHolder->transform()->position());
            Input::ScriptTap({at.x, at.y});
            lastGestureTime_ = Time::time();
        }
        return true;
    }
    const bool fold = dynamic_cast<FoldPhase*>(phase) != nullptr;
    const bool bands = dynamic_cast<TieRubberBandsPhase*>(phase) != nullptr;
    if (!fold && !bands) return false;
    Wait(phase, where + (fold ? " to end after strokes across the shirt" : " to end after taps on the shirt"));
    LevelController* controller = LevelController::Instance();
    Camera* camera = Camera::main();
    // One gesture at a time, each once the last has been played out and the shirt had a moment.
    const float pause = fold ? 0.1f : 0.45f;
    if (!camera || !controller->TShirtHolder || Input::HasPendingEvents() ||
        Time::time() - lastGestureTime_ < pause)
        return true;
    const Vec3 at = camera->WorldToScreenPoint(controller->TShirtHolder->transform()->position());
    const Vec2 shirt(at.x, at.y);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const int n = strokes_++;
    if (fold) {
        // Strokes left and right across the shirt, a little higher or lower each time.
        const float reach = w * 0.26f, lift = h * 0.03f * static_cast<float>(n % 3 - 1);
        const Vec2 from = shirt + Vec2(n % 2 ? reach : -reach, lift), to = shirt + Vec2(n % 2 ? -reach : reach, -lift);
        Input::ScriptDrag(from, to, 18);
    } else {
        Input::ScriptTap(shirt + Vec2(w * 0.02f * static_cast<float>(n % 3 - 1), 0));
    }
    lastGestureTime_ = Time::time();
    return true;
}

bool AutoplayBot::VisitScreens(const std::string& where) {
    World& world = gameObject()->world();
    std::string why;
    auto tap = [&](Button* button, const std::string& what) {
        if (Time::time() - lastTapTime_ < RetapSeconds && lastTapMark_ == button) return false;
        if (!TryTap(button, what, why)) return false;
        lastTapMark_ = button;
        lastTapTime_ = Time::time();
        return true;
    };
    auto buttonNamed = [&world](const char* name) -> Button* {
        GameObject* o = world.FindObject(name);
        return o ? o->GetComponent<Button>() : nullptr;
    };
    if (Settings* settings = world.FindObjectOfType<Settings>(); settings && settings->Shown) {
        settingsVisit_ = 2;
        Button* close = nullptr;
        if (GameObject* root = settings->gameObject())
            for (Button* b : root->GetComponentsInChildren<Button>())
                if (b->name() == "Close") close = b;
        if (tap(close, "settings' close button")) Say("autoplay: looked at the settings");
        Wait(settings, why.empty() ? "the settings to close" : why);
        return true;
    }
    if (CollectionsPopup* popup = world.FindObjectOfType<CollectionsPopup>(); popup && popup->Shown) {
        if (VisitCollections()) return true;
        Button* close = nullptr;
        for (Button* b : popup->gameObject()->GetComponentsInChildren<Button>())
            if (b->name() == "Close") close = b;
        tap(close, "collections' close button");
        Wait(popup, why.empty() ? "the collections to close" : why);
        return true;
    }
    LevelController* controller = LevelController::Instance();
    LevelPhase* phase = controller ? controller->GetCurrentPhase() : nullptr;
    // The collections from the customer screen's tools button, once it is out, when a tool box gave a
    // tool not seen yet.
    auto* enter = world.FindObjectOfType<EnterToolsCollectionButton>();
    const IDisplayableInventoryItem* tool = enter ? enter->FirstUnviewedTool() : nullptr;
    if (dynamic_cast<CustomerPhase*>(phase) && tool && enter->gameObject()->activeInHierarchy()) {
        collectionsTarget_ = tool;
        claimTapTime_ = -1;
        if (tap(enter->GetComponent<Button>(), "tools button")) {
            Wait(enter, "the collections to open");
            return true;
        }
        Wait(enter, where + ", or " + why);
        return true;
    }
    // The settings once, at the start of the first fold (the level screen is up then, nothing covers it).
    if (settingsVisit_ != 0 || !dynamic_cast<FoldPhase*>(phase)) return false;
    if (tap(buttonNamed("EnterSettings"), "settings button")) settingsVisit_ = 1;
    Wait(&settingsVisit_, why.empty() ? "the settings to open" : why);
    return true;
}

// In the collections: the target tool's tab, then its card (claimed, or selected); true while there is
// something to do.
bool AutoplayBot::VisitCollections() {
    const IDisplayableInventoryItem* target = collectionsTarget_;
    if (!target) return false;
    World& world = gameObject()->world();
    std::string why;
    auto* popup = world.FindObjectOfType<CollectionsPopup>();
    const char* tabName = IsKind<AquariumInventoryItem>(target) ? "aquariums_tab"
                          : IsKind<BandInventoryItem>(target)   ? "bands_tab"
                                                                : "bottles_tab";
    TabGroup* group = popup->TabGroup;
    if (!group || !group->SelectedTab) {
        Wait(popup, "the collections' tabs");
        return true;
    }
    if (group->SelectedTab->name() != tabName) {
        for (TabButton* tab : group->TabButtons)
            if (tab->name() == tabName && Time::time() - lastTapTime_ >= RetapSeconds &&
                TryTap(tab->Button, tabName, why))
                lastTapTime_ = Time::time();
        Wait(popup, why.empty() ? std::string("the ") + tabName + " to show" : why);
        return true;
    }
    ItemElement* card = nullptr;
    for (ItemElement* c : world.FindObjectsOfType<ItemElement>())
        if (c->GetItem() == target && c->gameObject()->activeInHierarchy()) card = c;
    const ItemElement::State state = card ? card->GetState() : ItemElement::State::Locked;
    if (!card || state == ItemElement::State::Selected || state == ItemElement::State::Locked) {
        if (card && state == ItemElement::State::Selected)
            Say("autoplay: selected " + target->GetUniqueId() + " in the collections");
        collectionsTarget_ = nullptr;
        return false;
    }
    if (state == ItemElement::State::Claimable && claimTapTime_ >= 0) {
        // Asked for the advert; without one (none ready) the bot leaves the tool for the player.
        if (Time::time() - claimTapTime_ >= RetapSeconds) collectionsTarget_ = nullptr;
        Wait(popup, "the claim advert to start");
        return true;
    }
    if (Time::time() - lastTapTime_ >= RetapSeconds && TryTap(card->Button, "card of " + target->GetUniqueId(), why)) {
        lastTapTime_ = Time::time();
        if (state == ItemElement::State::Claimable) claimTapTime_ = Time::time();
    }
    Wait(popup, why.empty() ? "the tap on " + target->GetUniqueId() : why);
    return true;
}

std::vector<Vec2> AutoplayBot::StrokeAcrossShirt(PaintPhase* phase, size_t band, size_t bands) const {
    LevelController* controller = LevelController::Instance();
    // The shirt as the dye finds it: where rays straight down meet its cloth.
    const Vec3 centre = controller->TShirtHolder->transform()->position();
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    RaycastHit hit;
    for (int i = -12; i <= 12; ++i)
        for (int j = -12; j <= 12; ++j) {
            const Vec3 from = centre + Vec3(0.15f * static_cast<float>(i), 6.0f, 0.15f * static_cast<float>(j));
            if (!Physics::Raycast(Ray(from, Vec3(0, -1, 0)), hit, Physics::Infinity, 1 << ShirtLayers::Cloth)) continue;
            minX = std::min(minX, hit.point.x), maxX = std::max(maxX, hit.point.x);
            minZ = std::min(minZ, hit.point.z), maxZ = std::max(maxZ, hit.point.z);
        }
    std::vector<Vec2> fingers;
    if (minX > maxX) return fingers;
    // A band across the shirt for each colour, with a little wave, and a short hold at its start while
    // the bottle gets going.
    const float z = minZ + (maxZ - minZ) * (static_cast<float>(band) + 0.5f) / static_cast<float>(std::max<size_t>(bands, 1));
    const float y = centre.y;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float x = glm::mix(minX + 0.15f * (maxX - minX), maxX - 0.15f * (maxX - minX), t);
        const float wave = 0.12f * (maxZ - minZ) / static_cast<float>(std::max<size_t>(bands, 1)) * std::sin(t * 6.28f);
        auto finger = phase->PointerToPourAt({x, y, z + wave});
        if (!finger) return {};
        for (int hold = 0; hold < (i == 0 ? 12 : 1); ++hold) fingers.push_back(*finger);
    }
    return fingers;
}

bool AutoplayBot::Pour(PaintPhase* phase, const std::string& where) {
    LevelController* controller = LevelController::Instance();
    ToolSelector* selector = phase->ToolSelector;
    const Level* level = controller->CurrentLevel;
    if (!selector || !level || !controller->TShirtController) return false;
    if (phase->HasCompleted) return false;
    if (paintMark_ != phase || paintLevels_ != CompletedLevelIds.size()) {
        paintMark_ = phase;
        paintLevels_ = CompletedLevelIds.size();
        pouredColors_ = 0;
        stroke_.clear();
        strokeDown_ = false;
    }
    // Colours of a level that asks for none: the first one offered.
    std::vector<const PaintToolData*> colors = level->RequiredColors;
    if (colors.empty() && !selector->AvailableTools.empty()) colors.push_back(selector->AvailableTools.front());
    // A stroke under way: one finger position a frame, then up.
    if (!stroke_.empty() || strokeDown_) {
        Wait(phase, where + " to take a stroke of dye across the shirt");
        if (Input::HasPendingEvents()) return true;
        if (!strokeDown_) {
            Input::ScriptPointerDown(stroke_.front());
            strokeDown_ = true;
        } else if (stroke_.size() > 1) {
            stroke_.erase(stroke_.begin());
            Input::ScriptPointerMove(stroke_.front());
        } else {
            Input::ScriptPointerUp(stroke_.front());
            stroke_.clear();
            strokeDown_ = false;
            ++pouredColors_;
            lastGestureTime_ = Time::time();
        }
        return true;
    }
    if (pouredColors_ >= colors.size()) return false;
    const PaintToolData* color = colors[pouredColors_];
    if (selector->SelectedTool != color) {
        std::string why;
        Button* button = nullptr;
        for (size_t i = 0; i < selector->AvailableTools.size() && i < selector->ButtonsForAvailableTools.size(); ++i)
            if (selector->AvailableTools[i] == color) button = selector->ButtonsForAvailableTools[i]->Button;
        if (Time::time() - lastTapTime_ >= 0.5f && TryTap(button, "colour button", why)) lastTapTime_ = Time::time();
        Wait(phase, where + " to pick a colour: " + (why.empty() ? "the tap to take effect" : why));
        return true;
    }
    Wait(phase, where + " to begin a stroke across the shirt");
    if (Input::HasPendingEvents() || Time::time() - lastGestureTime_ < 0.3f) return true;
    stroke_ = StrokeAcrossShirt(phase, pouredColors_, colors.size());
    if (stroke_.empty()) Wait(phase, where + " to find the shirt under the bottle");
    return true;
}

bool AutoplayBot::Wash(WashPhase* phase, const std::string& where) {
    MoveTool* tool = phase->MoveTool;
    const bool down = !tool || !tool->HasReachedEnd();
    Wait(phase, where + (down ? " to take the shirt into the water after a swipe down" : " to end after a swipe up"));
    if (!tool || tool->HasReachedStartingBack() || !tool->gameObject()->activeInHierarchy() ||
        Input::HasPendingEvents() || Time::time() - lastGestureTime_ < 0.4f)
        return true;
    // Straight down the middle of the screen, then back up, a little further than the tool needs.
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float reach = h * (tool->MoveDistance + 0.08f);
    const Vec2 top(w * 0.5f, h * 0.62f), bottom(w * 0.5f, h * 0.62f - reach);
    Input::ScriptDrag(down ? top : bottom, down ? bottom : top, 24);
    lastGestureTime_ = Time::time();
    return true;
}

void AutoplayBot::TapAndWait(Button* button, const std::string& what, const void* mark, const std::string& waitingFor) {
    std::string why;
    if (lastTapMark_ != button || Time::time() - lastTapTime_ >= RetapSeconds) {
        if (TryTap(button, what, why)) {
            lastTapMark_ = button;
            lastTapTime_ = Time::time();
        }
    }
    Wait(mark, waitingFor + (why.empty() ? "" : ", or " + why));
}

bool AutoplayBot::EndScreens(LevelPhase* phase, const std::string& where) {
    World& world = gameObject()->world();
    const bool advert = AdsSdk::Instance().IsRewardedAdReady();
    // The reward screens come up over the end of the level, the tool-box offer after the item.
    // A player looks at what was won for a moment before tapping on.
    auto looked = [this](const void* screen) {
        if (screen != screenMark_) {
            screenMark_ = screen;
            screenSince_ = Time::time();
        }
        return Time::time() - screenSince_ >= LookSeconds;
    };
    if (auto* box = world.FindObjectOfType<RvSingleRewardScreen>(); box && box->ShowingReward) {
        if (!looked(box)) {
            Wait(box, "the tool-box offer to be looked at");
            return true;
        }
        Button* button = advert ? box->ClaimButton : box->SkipButton;
        TapAndWait(button, advert ? "tool box's claim button" : "tool box's skip text", box,
                   "the tool-box offer to close");
        return true;
    }
    for (auto* reward : world.FindObjectsOfType<SingleRewardScreen>()) {
        if (!reward->ShowingReward || dynamic_cast<RvSingleRewardScreen*>(reward)) continue;
        if (!looked(reward)) {
            Wait(reward, "the reward screen to be looked at");
            return true;
        }
        TapAndWait(reward->ScreenButton, "reward screen", reward, "the reward screen to close");
        return true;
    }
    if (auto* end = dynamic_cast<EndPhase*>(phase)) {
        if (end->ControlUsed) {
            Wait(phase, where + " to award the level");
            return true;
        }
        SelfieFrame* frame = end->SelfieFrame;
        TapAndWait(advert ? frame->RVButton : frame->SkipButton, advert ? "double-money button" : "skip text",
                   phase, where + " to end after a tap on the card");
        return true;
    }
    if (auto* vip = dynamic_cast<VipRewardsPhase*>(phase)) {
        if (vip->Claimed) {
            Wait(phase, where + " to pay the VIP bonus");
            return true;
        }
        if (!looked(vip)) {
            Wait(phase, where + " to be looked at");
            return true;
        }
        TapAndWait(vip->GiftBoxButton, "gift box", phase, where + " to open after a tap on the gift box");
        return true;
    }
    if (auto* dayEnd = dynamic_cast<DayEndPhase*>(phase)) {
        if (!dayEnd->ControlUsed && !looked(dayEnd)) {
            Wait(phase, where + " to be looked at");
            return true;
        }
        if (dayEnd->ControlUsed) {
            Wait(phase, where + " to pay the tips");
            return true;
        }
        TapAndWait(advert ? dayEnd->WatchButton : dayEnd->SkipButton, advert ? "tip jar's button" : "skip text",
                   phase, where + " to end after a tap on the tip jar");
        return true;
    }
    return false;
}

bool AutoplayBot::VipCustomer(LevelPhase* phase, const std::string& where) {
    if (auto* vip = dynamic_cast<VipCustomerPhase*>(phase)) {
        const bool advert = AdsSdk::Instance().IsRewardedAdReady();
        TapAndWait(advert ? vip->StartButton : vip->SkipButton, advert ? "VIP job's start button" : "VIP skip text", phase,
                   where + " to end after a tap on her offer");
        return true;
    }
    auto* choice = dynamic_cast<VipOutiftChoicePhase*>(phase);
    if (!choice || !choice->OutfitSelector || !choice->TieSelector) return false;
    // An outfit first, then a tie pattern that makes a shirt with it (each other time a different one);
    // the confirm button after each is the usual one.
    const auto& outfits = choice->OutfitSelector->ButtonsForAvailableItems;
    const auto& ties = choice->TieSelector->ButtonsForAvailableItems;
    if (!choice->Outfit && !outfits.empty()) {
        const size_t pick = CompletedLevelIds.size() % outfits.size();
        TapAndWait(outfits[pick]->Button, "outfit card", phase, where + " to take the outfit");
        return true;
    }
    if (choice->Outfit && !choice->Tie && !ties.empty()) {
        const TovanInventory* inventory = TovanInventory::TieInstance();
        size_t pick = 0;
        for (size_t i = 0; i < ties.size(); ++i)
            if (inventory && inventory->GetTShirtControllerForOutfitAndTie(choice->Outfit, choice->TieSelector->AvailableItems[i])) {
                pick = i;
                break;
            }
        TapAndWait(ties[pick]->Button, "tie pattern card", phase, where + " to take the tie pattern");
        return true;
    }
    return false;
}

// In the shop: buys the first upgrade that money can pay for (once a visit), waits for its animation,
// then starts the new day or leaves.
void AutoplayBot::VisitShop(ShopUI& shop) {
    std::string why;
    if (!shopVisited_) {
        shopVisited_ = true;
        boughtInShop_ = false;
    }
    if (!shop.ShopPanel || !shop.ShopPanel->activeInHierarchy()) {
        Wait(&shop, "the shop's panel to show");
        return;
    }
    if (Time::time() - lastTapTime_ < RetapSeconds && lastTapMark_ == &shop) {
        Wait(&shop, "the shop to answer a tap");
        return;
    }
    if (!boughtInShop_) {
        for (ShopCategoryUI* card : gameObject()->world().FindObjectsOfType<ShopCategoryUI>())
            if (card->AttachedAction() == ShopCategoryUI::Action::Buy) {
                if (TryTap(card->BuyButton, "upgrade " + card->CardName(), why)) {
                    boughtInShop_ = true;
                    lastTapMark_ = &shop;
                    lastTapTime_ = Time::time();
                    Say(Text::Format("autoplay: bought {0} in the shop", card->CardName()));
                }
                Wait(&shop, why.empty() ? "the upgrade to be bought" : why);
                return;
            }
        boughtInShop_ = true;  // nothing affordable
    }
    GameObject* leave = shop.ShowStartNewDay ? shop.StartNewDayButton : shop.BackButton;
    Button* button = leave ? leave->GetComponentInChildren<Button>() : nullptr;
    if (TryTap(button, shop.ShowStartNewDay ? "start-new-day button" : "shop's back button", why)) {
        lastTapMark_ = &shop;
        lastTapTime_ = Time::time();
    }
    Wait(&shop, why.empty() ? "the shop to close" : why);
}
