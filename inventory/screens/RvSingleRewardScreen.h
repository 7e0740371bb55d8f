#pragma once
// The tool-box offer: the reward on the celebratory screen with a claim button that plays a rewarded
// advert ("ToolBox"); a watched advert unlocks and selects the item. A skip text fades in after a delay;
// tapping it (Click) declines. A declined or failed advert ends the offer too.
#include <functional>

#include "inventory/screens/SingleRewardScreen.h"

class GreyOutEffect;
class SkipRVLoader;

class RvSingleRewardScreen : public SingleRewardScreen {
public:
    static constexpr const char* Placement = "ToolBox";

    ::GreyOutEffect* RvButtonGreyOut = nullptr;  // on the claim button: on while no advert is ready
    ::SkipRVLoader* SkipRVLoader = nullptr;
    Button* ClaimButton = nullptr;  // scene wiring: bound to ClaimWithRv
    Button* SkipButton = nullptr;   // scene wiring: under the skip text, bound to Click

    // Run-time state.
    const IDisplayableInventoryItem* LastReward = nullptr;
    std::function<void()> OnClaimAction;
    bool Claiming = false;  // the claim's advert is under way (further taps are ignored)

    // Ends when the screen closes: skip tapped, or the advert has finished.
    Routine ShowReward(const IDisplayableInventoryItem* reward, std::function<void()> onClaimAction);
    Routine ShowReward(const IDisplayableInventoryItem* reward) override { return ShowReward(reward, {}); }
    // The claim button.
    void ClaimWithRv();

private:
    void OnRewardedFinished(bool shouldReward);
};
