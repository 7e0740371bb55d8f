#pragma once
// The built-in player (`dyehouse --autoplay N`): plays N levels of the level scene (and the VIP customers
// that come between them) the way a player would, through pointer events. It folds the shirt by dragging
// strokes across it, ties the bands by tapping it, pours each colour the customer asked for (picked in the
// colour strip) by dragging the bottle across the shirt, swipes it down into the basin and back up, and
// taps to unfold it and to take the selfie; in the other phases it taps the confirm button once it has
// slid in, settled on screen and is the topmost control under its centre; an advert or prompt stand-in it
// closes once it has run; the phases that pass by themselves it waits out; a question popup it answers
// "no" (or with its only button). At the end of a level it doubles the money when a rewarded advert is
// ready (else goes on without), claims the tool box and collects the tip jar the same way and taps the
// item reward away; it takes the VIP customer's job through the advert, picks an outfit and a tie pattern
// that make a shirt, and opens her gift box; with no advert ready it skips them all; when the shop opens it buys the first upgrade
// that money can pay for, then starts the new day. It opens and closes the settings once, and whenever a
// tool box has given a tool not seen yet it opens the collections from the customer screen, goes to that
// tool's tab and taps the tool (claiming it through the rewarded advert, or selecting it). Each completed
// level is reported as it happens, with the coins it paid, and
// once N levels are done it prints a summary and, a moment later, asks the world to quit. A bot that sees no
// progress for StuckSeconds of game time on one phase says what it was waiting for and quits as well
// (OnStuck).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Rect.h"

class Button;
class IDisplayableInventoryItem;
class Inventory;
class LevelPhase;
class PaintPhase;
class ShopUI;
class WashPhase;

class AutoplayBot : public Behaviour {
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

private:
    void OnLevelCompleted();
    void Say(const std::string& line, bool problem = false);
    void Finish();
    // Taps `button` if a player could: shown, interactable, settled, on screen and not covered.
    // Otherwise returns false and says why in `why`.
    bool TryTap(Button* button, const std::string& what, std::string& why);
    // Counts game time on `progressMark` (a phase, the popup) and gives up after StuckSeconds on it.
    void Wait(const void* progressMark, std::string what);
    void GiveUp(std::string what, float seconds);
    void VisitShop(ShopUI& shop);
    // The settings, the collections and the advert stand-in; false when none of them needs the bot.
    bool VisitScreens(const std::string& where);
    bool VisitCollections();
    // The VIP customer's offer (taken when an advert is ready, else skipped) and her choice of outfit
    // and tie pattern; false in other phases and once the choice waits for the confirm button.
    bool VipCustomer(LevelPhase* phase, const std::string& where);
    // Drags across the shirt in the fold phase and taps it in the band phase; false in other phases.
    bool Gesture(LevelPhase* phase, const std::string& where);
    // The selfie card, the reward screens and the tip jar: claims with an advert when one is ready,
    // otherwise skips. False when none of them is up.
    bool EndScreens(LevelPhase* phase, const std::string& where);
    // Taps `button` unless it was tapped less than RetapSeconds ago; waits on `mark` either way.
    void TapAndWait(Button* button, const std::string& what, const void* mark, const std::string& waitingFor);
    // In the paint phase: picks and pours the requested colours one by one; false once all are poured
    // (the confirm button is next) or in other phases.
    bool Pour(PaintPhase* phase, const std::string& where);
    // Finger positions of one stroke across the shirt, in band `band` of `bands` (nearest first).
    std::vector<Vec2> StrokeAcrossShirt(PaintPhase* phase, size_t band, size_t bands) const;
    // Swipes the shirt down into the basin, then back up.
    bool Wash(WashPhase* phase, const std::string& where);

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
    const void* paintMark_ = nullptr;  // the paint phase entry the colours below belong to
    size_t paintLevels_ = 0;  // levels completed when that entry began
    size_t pouredColors_ = 0;
    std::vector<Vec2> stroke_;  // finger positions still to go, one a frame
    bool strokeDown_ = false;
    bool shopVisited_ = false;   // the shop is open and was seen open
    bool boughtInShop_ = false;  // bought (or found nothing to buy) during this visit
    int settingsVisit_ = 0;  // 0: not yet, 1: open, 2: done
    const IDisplayableInventoryItem* collectionsTarget_ = nullptr;  // the tool to claim or select
    float claimTapTime_ = -1;  // game time of the tap that asked for the claim advert
};
