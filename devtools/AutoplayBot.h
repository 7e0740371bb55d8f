#pragma once
// The built-in player (`dyehouse --autoplay N`): plays N levels of the level scene (and the VIP customers
// that come between them) the way a player would, through pointer events. In each phase it does what the
// phase's own steps say (PhaseBot, added beside the phase by its builder: strokes to fold, taps to tie,
// a pour of each requested colour, a swipe into the basin and back, a tap to unfold and for the selfie,
// the VIP offer, outfit and gift box, the card and tip jar claimed with an advert when one is ready); where
// they pass it taps the phase's button (the day's and the customer's start buttons, else the confirm
// button) once it has slid in, settled on screen and is the topmost control under its centre; the phases
// that pass by themselves it waits out. Around the phases: an advert or prompt stand-in it closes once it
// has run; a question popup it answers "no" (or with its only button); the reward screens it looks at and
// taps away (the tool-box offer claimed through the advert when one is ready); when the shop opens it buys
// the first upgrade that money can pay for, then starts the new day. It opens and closes the settings
// once, and whenever a tool box has given a tool not seen yet it opens the collections from the customer
// screen, goes to that tool's tab and taps the tool (claiming it through the rewarded advert, or selecting
// it). Each completed level is reported as it happens, with the coins it paid, and once N levels are done
// it prints a summary and, a moment later, asks the world to quit. A bot that sees no progress for
// StuckSeconds of game time on one phase says what it was waiting for and quits as well (OnStuck).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Rect.h"
#include "devtools/PhaseBot.h"

class Button;
class IDisplayableInventoryItem;
class Inventory;
class ShopUI;

class AutoplayBot : public Behaviour, public BotHands {
public:
    int Levels = 1;              // levels to play
    float StuckSeconds = 60.0f;  // game time without progress on one phase before giving up
    float RetapSeconds = 2.0f;   // a tap that ended nothing is repeated after this long
    float LookSeconds = 1.0f;    // game time a reward screen is looked at before it is tapped on
    // Game time the next level runs after the summary before the world is asked to quit, so that the last
    // frame shows it under way (its customer walking in) rather than the instant it was set up.
    float LingerSeconds = 0.4f;
    // Where the report lines go (`problem` for the stuck report); standard output and error by default.
    std::function<void(const std::string& line, bool problem)> Print;
    std::function<void()> OnStuck;  // after the stuck report, before quitting
    // Added to each level's line when set (the memory figures of `--memory`).
    std::function<std::string()> LevelNote;

    // What happened so far.
    std::vector<std::string> CompletedLevelIds;  // every level played, VIP variants included
    int LevelsPlayed = 0;                        // levels of the catalogue played (not counting VIPs)
    long long MoneyAwarded = 0;  // coins added to the balance while it played (every level's line says its share)
    long long MoneySpent = 0;
    bool Done = false;
    std::string StuckOn;  // what it waited for when it gave up (empty while it has not)

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The hands the phases' steps play with (BotHands).
    void Wait(const void* progressMark, const std::string& what) override;
    bool TryTap(Button* button, const std::string& what, std::string& why) override;
    void TapAndWait(Button* button, const std::string& what, const void* mark, const std::string& waitingFor) override;
    bool Looked(const void* screen) override;
    float RetapTime() const override { return RetapSeconds; }
    float SinceTap() const override;
    void Tapped() override;
    float SinceGesture() const override;
    void Gestured() override;
    int NextStroke() override { return strokes_++; }
    size_t LevelsCompleted() const override { return CompletedLevelIds.size(); }

private:
    void OnLevelCompleted();
    void Say(const std::string& line, bool problem = false);
    void Finish();
    void GiveUp(std::string what, float seconds);
    void VisitShop(ShopUI& shop);
    // The settings, the collections and the advert stand-in, as the current phase's steps allow; false
    // when none of them needs the bot.
    bool VisitScreens(const PhaseBot* bot, const std::string& where);
    bool VisitCollections();
    // The reward screens over the end of a level (the item, the tool-box offer); false when none is up.
    bool RewardScreens();

    Ref<Inventory> inventory_;
    int completedToken_ = 0;
    int moneyToken_ = 0;
    int money_ = 0;               // the balance last seen
    long long levelAwarded_ = 0;  // and what the level under way added and spent
    long long levelSpent_ = 0;
    const void* mark_ = nullptr;  // the phase (or screen) the bot is on
    size_t markLevels_ = 0;       // levels completed when the mark was set
    float markTime_ = 0;          // game time spent on the mark
    const Button* lastButton_ = nullptr;
    Rect lastRect_{};
    float lastTapTime_ = -1e9f;
    const void* lastTapMark_ = nullptr;
    bool summarised_ = false;
    float lingerLeft_ = -1;  // 0 or more: quitting once this much game time has passed
    int strokes_ = 0;        // strokes and taps made so far (each goes another way)
    float lastGestureTime_ = -1e9f;
    const void* screenMark_ = nullptr;  // the reward screen on show, since when
    float screenSince_ = 0;
    bool shopVisited_ = false;   // the shop is open and was seen open
    bool boughtInShop_ = false;  // bought (or found nothing to buy) during this visit
    int settingsVisit_ = 0;  // 0: not yet, 1: open, 2: done
    const IDisplayableInventoryItem* collectionsTarget_ = nullptr;  // the tool to claim or select
    float claimTapTime_ = -1;  // game time of the tap that asked for the claim advert
};
