// The bot, in order: its reports (Start, OnLevelCompleted, Finish, Wait, GiveUp), the tap a player could
// make (TryTap), the frame's decision (Update), the screens around the phases (VisitScreens,
// VisitCollections, RewardScreens, VisitShop) and the hands it lends the phases' own steps (PhaseBot).
#include "devtools/AutoplayBot.h"

#include <cmath>
#include <cstdio>

#include "catalogue/AquariumInventoryItem.h"
#include "catalogue/BandInventoryItem.h"
#include "inventory/screens/CollectionsPopup.h"
#include "inventory/screens/EnterToolsCollectionButton.h"
#include "inventory/progress/Inventory.h"
#include "device/AdPlaceholder.h"
#include "device/AdsSdk.h"
#include "inventory/screens/RvSingleRewardScreen.h"
#include "inventory/screens/SingleRewardScreen.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "inventory/screens/ShopUI.h"
#include "inventory/screens/ItemElement.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "level/LevelPhase.h"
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

// Hooks the bot to the inventory, whose events drive the level count and the money totals. Without
// an inventory it gives up at once; StuckOn is then set, and Update does nothing from there on.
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
        // The event carries the new balance, so the change is the difference from the last one
        // seen: 100 to 130 adds 30 to the awarded sum, 130 to 80 adds 50 to the spent sum. The
        // subtraction is done in long long, where two int balances cannot overflow.
        const long long change = static_cast<long long>(money) - money_;
        money_ = money;
        (change > 0 ? levelAwarded_ : levelSpent_) += change > 0 ? change : -change;
    });
    // With no levels asked for, no completion would ever end the run, so it finishes here.
    if (Levels <= 0) Finish();
}

void AutoplayBot::OnDestroy() {
    // The listeners capture this bot and have to come off before it goes. The handle yields
    // nothing when Start found no inventory, and then there is nothing to remove.
    if (Inventory* inventory = inventory_.Get()) {
        inventory->OnLevelCompleted.RemoveListener(completedToken_);
        inventory->OnMoneyChanged.RemoveListener(moneyToken_);
    }
    // Cut short (the frame limit, a closed window): still say how far it got.
    if (!summarised_)
        Say(Text::Format("autoplay: stopped after {0} of {1} levels", LevelsPlayed, Levels));
}

// Print, when set, takes the lines instead of the console. Otherwise problems go to stderr, and
// each line is flushed so that it shows at once even when the output is piped.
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
    // Completions after the summary or after giving up are ignored, so the reported totals stay as
    // they were printed.
    if (Done || !StuckOn.empty()) return;
    LevelController* controller = LevelController::Instance();
    std::string id = controller && controller->CurrentLevel ? controller->GetCurrentLevelId() : "?";
    CompletedLevelIds.push_back(id);
    // Money from VIP customers goes into the totals although their levels are not counted.
    MoneyAwarded += levelAwarded_;
    MoneySpent += levelSpent_;
    // A VIP customer comes on top of the level she follows: N levels are N of the catalogue's, and the
    // lines number only those, so that the last level's number is the summary's count.
    const bool vip = controller && controller->IsVip;
    if (!vip) ++LevelsPlayed;
    std::string line = vip ? Text::Format("autoplay: VIP customer ({0}) done, {1} coins awarded", id, levelAwarded_)
                           : Text::Format("autoplay: level {0} ({1}) done, {2} coins awarded", LevelsPlayed, id,
                                          levelAwarded_);
    if (levelSpent_) line += Text::Format(", {0} spent", levelSpent_);
    if (LevelNote) line += LevelNote();
    // Cleared only after the line and the note are built; money that moves from here on belongs to
    // the next level.
    levelAwarded_ = levelSpent_ = 0;
    Say(line);
    if (LevelsPlayed >= Levels) Finish();
}

// Reached only once the goal is met, which is why the line can print the played count on both
// sides of "of". Setting summarised_ keeps OnDestroy from adding a second summary. With a linger
// time the quit request is left to Update, which counts the time down.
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

// The stuck detector. It adds up frame time while the same mark is passed and no further level
// completes, and gives up at StuckSeconds. The mark is compared by address and never read, so any
// stable pointer will do. Time counts only in frames that call this, and two calls in one frame
// would count it twice.
void AutoplayBot::Wait(const void* progressMark, const std::string& what) {
    // The level count is compared too, because the same object may be waited for again in a later
    // level and deserves a fresh timer.
    if (progressMark != mark_ || CompletedLevelIds.size() != markLevels_) {
        mark_ = progressMark;
        markLevels_ = CompletedLevelIds.size();
        markTime_ = 0;
    }
    markTime_ += Time::deltaTime();
    if (markTime_ >= StuckSeconds) GiveUp(what, markTime_);
}

// StuckOn doubles as the stop flag that Update and OnLevelCompleted test, so the text must not be
// empty. OnStuck runs before the quit request, while the scene is still as the bot found it.
void AutoplayBot::GiveUp(std::string what, float seconds) {
    StuckOn = std::move(what);
    summarised_ = true;
    Say(Text::Format("autoplay: stuck for {0:0} s of game time waiting for {1}; {2} of {3} levels done",
                     seconds, StuckOn, LevelsPlayed, Levels),
        true);
    if (OnStuck) OnStuck();
    gameObject()->world().quitRequested = true;
}

// Taps the middle of the button only if a player could do so now. On false, why completes the
// phrase "waiting for ..."; on true it is left untouched, so callers can read an empty why as no
// obstacle. A null button is allowed and counts as not shown.
bool AutoplayBot::TryTap(Button* button, const std::string& what, std::string& why) {
    if (!button || !button->gameObject()->activeInHierarchy()) {
        why = "the " + what + " (not shown)";
        return false;
    }
    RectTransform* rect = RectTransform::Of(button->gameObject());
    Rect screen = rect->ScreenRect();
    // Compares with the previous call, not the previous frame, so a newly chosen button needs at
    // least two calls before it can be tapped. A shift from x 100.0 to 100.3 counts as still, one
    // to 101.0 does not.
    const bool settled = button == lastButton_ && std::abs(screen.x - lastRect_.x) < 0.5f &&
                         std::abs(screen.y - lastRect_.y) < 0.5f && screen.size() == lastRect_.size();
    // Stored before the checks below can return, so that movement is followed while the button is
    // still off screen or disabled.
    lastButton_ = button;
    lastRect_ = screen;
    const Vec2 at = screen.center();
    const Rect onScreen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!onScreen.Contains(at)) {
        why = "the " + what + " to come on screen";
        return false;
    }
    // Waits out fades: a button whose canvas group is not yet practically opaque is left alone.
    if (!button->IsInteractable() || CanvasGroup::For(button->gameObject()).alpha < 0.99f) {
        why = "the " + what + " to be shown and enabled";
        return false;
    }
    if (!settled) {
        why = "the " + what + " to stop moving";
        return false;
    }
    GameObject* top = EventSystem::RaycastTopmost(gameObject()->world(), at);
    // The topmost object may be a label or an icon inside the button, so the button is looked for
    // among its parents. Any other result means something lies over it.
    Button* hit = top ? top->GetComponentInParent<Button>() : nullptr;
    if (hit != button) {
        why = "the " + what + " (covered by " +
              (top ? top->name() : std::string("nothing that takes presses")) + ")";
        return false;
    }
    Input::ScriptTap(at);
    return true;
}

// Picks one thing to do per frame, the topmost screen first: a question, an advert, the shop, then
// the level itself. Within a phase come the extra screens, the rewards, the phase's own step and
// last its end button. The first case that applies returns, and the cases handled here end in
// Wait, so a screen that never goes away ends the run instead of hanging it.
void AutoplayBot::Update() {
    if (Done && lingerLeft_ >= 0) {
        lingerLeft_ -= Time::deltaTime();
        if (lingerLeft_ <= 0) {
            // A negative value marks the linger as over, so the quit is requested once.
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
        // While the pause since the last tap runs, TryTap is not called and why stays empty, so
        // the message names the closing itself.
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
    // Any frame that gets this far has no shop on screen, so the next opening counts as a new
    // visit. A question or advert over the shop returns earlier and leaves the visit going.
    shopVisited_ = false;
    LevelController* controller = LevelController::Instance();
    // A negative index means that no phase has begun, so the current phase must not be asked for
    // yet.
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
    // May be null: a phase without a PhaseBot is played with the confirm button alone.
    PhaseBot* bot = phase->GetComponent<PhaseBot>();
    if (VisitScreens(bot, where)) return;
    if (RewardScreens()) return;
    // A step that returns true has taken the frame. Nothing here calls Wait for it, so a step that
    // can hang has to do its own waiting.
    if (bot && bot->Step && bot->Step(*this, where)) return;
    // The phase's own button (the start button of the day banner or the customer screen), else the
    // confirm button when it is out for the player; otherwise the phase passes by itself.
    LevelControls* controls = world.FindObjectOfType<LevelControls>();
    Button* confirm = controls ? controls->ConfirmButton : nullptr;
    std::string button = "confirm button";
    if (bot && bot->EndButton) {
        confirm = bot->EndButton();
        button = bot->EndButtonName;
    }
    // Gives the phase time to react; if it is still current after RetapSeconds, the button is
    // tapped again.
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
    // A button that cannot be tapped is not an error by itself, since the phase may end without
    // one; the message names both possibilities.
    Wait(phase, where + " to pass by itself, or " + why);
}

// Looks after the settings and the collections, and returns true when it has used the frame. Open
// screens come first and are closed; only then may it open one, and only in phases whose bot
// allows it.
bool AutoplayBot::VisitScreens(const PhaseBot* bot, const std::string& where) {
    World& world = gameObject()->world();
    std::string why;
    // Returns true only in the frame the tap is made. Unlike the checks in Update, the pause holds
    // back only a repeat on the same button, so another one can be tapped right away.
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
        // Any value but 0 means the visit is used up, so settings opened in some other way are
        // closed and not opened again.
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
        // Stays true until the target tool is dealt with; only then does the bot go for the close
        // button.
        if (VisitCollections()) return true;
        Button* close = nullptr;
        for (Button* b : popup->gameObject()->GetComponentsInChildren<Button>())
            if (b->name() == "Close") close = b;
        tap(close, "collections' close button");
        Wait(popup, why.empty() ? "the collections to close" : why);
        return true;
    }
    // The collections from the customer screen's tools button, once it is out, when a tool box gave a
    // tool not seen yet.
    auto* enter = world.FindObjectOfType<EnterToolsCollectionButton>();
    const IDisplayableInventoryItem* tool = enter ? enter->FirstUnviewedTool() : nullptr;
    if (bot && bot->VisitsCollections && tool && enter->gameObject()->activeInHierarchy()) {
        // Set before the tap, because VisitCollections needs the target as soon as the popup
        // shows. The -1 says that no claim has been tried for it.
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
    if (settingsVisit_ != 0 || !bot || !bot->VisitsSettings) return false;
    if (tap(buttonNamed("EnterSettings"), "settings button")) settingsVisit_ = 1;
    // The settings object may not be there to serve as a mark, so the address of the member stands
    // in for it.
    Wait(&settingsVisit_, why.empty() ? "the settings to open" : why);
    return true;
}

// In the collections: the target tool's tab, then its card (claimed, or selected); true while there is
// something to do.
bool AutoplayBot::VisitCollections() {
    const IDisplayableInventoryItem* target = collectionsTarget_;
    // No target, because the tool is done or the popup was opened for another reason: the caller
    // closes it.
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
    // The card is looked for only once its tab is selected; until then each frame either taps the
    // tab or waits for it.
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
    // A missing card is treated like a locked one: there is nothing to tap.
    const ItemElement::State state = card ? card->GetState() : ItemElement::State::Locked;
    if (!card || state == ItemElement::State::Selected || state == ItemElement::State::Locked) {
        if (card && state == ItemElement::State::Selected)
            Say("autoplay: selected " + target->GetUniqueId() + " in the collections");
        // Selected is the goal, while locked or missing cannot be helped. Both drop the target,
        // and false lets the caller try the close button in this same frame.
        collectionsTarget_ = nullptr;
        return false;
    }
    // The card was tapped and is still claimable. A started advert is handled by Update before
    // this is reached, so these frames are the ones without an advert. If RetapSeconds were 2, a
    // tap at 10.0 would be given up at 12.0, and the next frame would close the popup.
    if (state == ItemElement::State::Claimable && claimTapTime_ >= 0) {
        // Asked for the advert; without one (none ready) the bot leaves the tool for the player.
        if (Time::time() - claimTapTime_ >= RetapSeconds) collectionsTarget_ = nullptr;
        Wait(popup, "the claim advert to start");
        return true;
    }
    // A claimable card is tapped to ask for its advert and one in a remaining state to select it,
    // so a tool can need two taps with an advert between them.
    if (Time::time() - lastTapTime_ >= RetapSeconds && TryTap(card->Button, "card of " + target->GetUniqueId(), why)) {
        lastTapTime_ = Time::time();
        if (state == ItemElement::State::Claimable) claimTapTime_ = Time::time();
    }
    Wait(popup, why.empty() ? "the tap on " + target->GetUniqueId() : why);
    return true;
}

float AutoplayBot::SinceTap() const {
    return Time::time() - lastTapTime_;
}

// Shares its clock with the bot's own taps, so a tap reported here also holds back those on
// questions, adverts and the collections.
void AutoplayBot::Tapped() {
    lastTapTime_ = Time::time();
}

float AutoplayBot::SinceGesture() const {
    return Time::time() - lastGestureTime_;
}

// Gestures have a clock of their own and do not delay taps.
void AutoplayBot::Gestured() {
    lastGestureTime_ = Time::time();
}

// For calling every frame until the screen reacts: it taps when due, repeats after RetapSeconds
// and waits in either case. The mark is what the stuck timer follows and need not be the button.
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

// Times one screen at a time, starting over when another is passed. If LookSeconds were 1.5, a
// screen first passed at 40.0 would count as looked at from 41.5.
bool AutoplayBot::Looked(const void* screen) {
    if (screen != screenMark_) {
        screenMark_ = screen;
        screenSince_ = Time::time();
    }
    return Time::time() - screenSince_ >= LookSeconds;
}

bool AutoplayBot::RewardScreens() {
    World& world = gameObject()->world();
    // Asked again each frame, so the choice between claiming and skipping follows whether an
    // advert is ready at that moment.
    const bool advert = AdsSdk::Instance().IsRewardedAdReady();
    // The reward screens come up over the end of the level, the tool-box offer after the item.
    // A player looks at what was won for a moment before tapping on.
    auto looked = [this](const void* screen) { return Looked(screen); };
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
        // The tool-box offer also turns up in this search; it is left out because it has buttons
        // of its own, handled above.
        if (!reward->ShowingReward || dynamic_cast<RvSingleRewardScreen*>(reward)) continue;
        if (!looked(reward)) {
            Wait(reward, "the reward screen to be looked at");
            return true;
        }
        TapAndWait(reward->ScreenButton, "reward screen", reward, "the reward screen to close");
        return true;
    }
    return false;
}

// In the shop: buys the first upgrade that money can pay for (once a visit), waits for its animation,
// then starts the new day or leaves.
void AutoplayBot::VisitShop(ShopUI& shop) {
    std::string why;
    // The first frame of a visit; boughtInShop_ is cleared here so that each visit may buy once.
    if (!shopVisited_) {
        shopVisited_ = true;
        boughtInShop_ = false;
    }
    if (!shop.ShopPanel || !shop.ShopPanel->activeInHierarchy()) {
        Wait(&shop, "the shop's panel to show");
        return;
    }
    // Covers both taps made in the shop. After a purchase this is the pause in which its animation
    // can play before the bot leaves.
    if (Time::time() - lastTapTime_ < RetapSeconds && lastTapMark_ == &shop) {
        Wait(&shop, "the shop to answer a tap");
        return;
    }
    if (!boughtInShop_) {
        for (ShopCategoryUI* card : gameObject()->world().FindObjectsOfType<ShopCategoryUI>())
            if (card->AttachedAction() == ShopCategoryUI::Action::Buy) {
                // The purchase counts as made once the tap goes through. Until then every frame
                // ends here, so the bot does not leave while an affordable upgrade is waiting.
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
    // The shop shows one of two ways out. The button may sit on a child object, and if none is
    // found TryTap reports it as not shown.
    GameObject* leave = shop.ShowStartNewDay ? shop.StartNewDayButton : shop.BackButton;
    Button* button = leave ? leave->GetComponentInChildren<Button>() : nullptr;
    if (TryTap(button, shop.ShowStartNewDay ? "start-new-day button" : "shop's back button", why)) {
        lastTapMark_ = &shop;
        lastTapTime_ = Time::time();
    }
    Wait(&shop, why.empty() ? "the shop to close" : why);
}
