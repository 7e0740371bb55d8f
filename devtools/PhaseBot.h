#pragma once
// A phase's own steps for the player bot (AutoplayBot): what a player does next in this phase, through
// pointer gestures and taps. The phase's builder adds it to the phase's object beside the phase, so that
// a new phase brings its bot steps with it; a phase without one is played through its confirm button or
// waited out.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Scene.h"

class Button;

// What the bot lends a phase's steps: its taps (each tried as a player could make it), its waiting (the
// stuck report) and its clocks.
class BotHands {
public:
    virtual ~BotHands() = default;
    // Counts game time on `mark` (a phase, a screen) and gives up after the bot's stuck time on it.
    virtual void Wait(const void* mark, const std::string& what) = 0;
    // Taps `button` if a player could: shown, interactable, settled, on screen and not covered.
    // Otherwise returns false and says why in `why`.
    virtual bool TryTap(Button* button, const std::string& what, std::string& why) = 0;
    // Taps `button` unless it was tapped less than the retap time ago; waits on `mark` either way.
    virtual void TapAndWait(Button* button, const std::string& what, const void* mark,
                            const std::string& waitingFor) = 0;
    // Whether `screen` has been on show for the bot's look time (a player looks at a reward first).
    virtual bool Looked(const void* screen) = 0;
    virtual float RetapTime() const = 0;
    // Game time since the last button tap (TryTap's callers mark their own), and the mark.
    virtual float SinceTap() const = 0;
    virtual void Tapped() = 0;
    // Game time since the last gesture on the shirt, and the mark.
    virtual float SinceGesture() const = 0;
    virtual void Gestured() = 0;
    // Strokes and taps on the shirt so far (each goes another way): returns the count and adds one.
    virtual int NextStroke() = 0;
    // Levels completed so far, VIP customers included.
    virtual std::size_t LevelsCompleted() const = 0;
};

class PhaseBot : public Behaviour {
public:
    // One go in the phase while it is current and entered (`where` names it for the stuck report): true
    // when it acted or waits on something of its own, false to go on to the phase's button.
    std::function<bool(BotHands& hands, const std::string& where)> Step;
    // The button that ends the phase when Step passes (none given: the level's confirm button).
    std::function<::Button*()> EndButton;
    std::string EndButtonName = "confirm button";
    // Where the bot looks in on the other screens: the collections from the customer screen's tools
    // button, the settings from the level screen (once, at the start of the first fold).
    bool VisitsCollections = false;
    bool VisitsSettings = false;
};
