#pragma once
// Builds the screens that close a level and a day on the game's theme: the selfie card with its stars,
// rating bars and controls; the item reward screen and the tool-box offer; the day-complete screen with
// the tip jar; the day progress bar and the money display of the level screen; and the flying coins.
// Each screen sits on a canvas of its own above the level screen and below the popup.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scene.h"

class Button;
class DayEndPhase;
class DayProgressBar;
class EndPhase;
class LevelSeries;
class MoneyHolder;
class RvSingleRewardScreen;
class SelfieFrame;
class SingleRewardScreen;
class SpriteFlyier;
struct ItemIcon;
struct Sprite;

namespace EndScreensBuilder {
// The picture of an item's icon.
using IconSprite = std::function<std::shared_ptr<Sprite>(const ItemIcon&)>;

// The selfie card (hidden until shown) with the unlock progression over `levels` and the coins that fly
// from its money pill to `money`.
SelfieFrame* BuildSelfieFrame(Transform* parent, const LevelSeries* levels, MoneyHolder* money, SpriteFlyier** coins);
// The item reward screen: a tap anywhere ends it.
SingleRewardScreen* BuildRewardScreen(Transform* parent, IconSprite icons);
// The tool-box offer: claim through an advert, or decline with the skip text once it has faded in.
RvSingleRewardScreen* BuildToolBoxScreen(Transform* parent, IconSprite icons);
// The day-complete screen's parts on `phase` (its tips, texts, buttons and coins flying to `money`).
void BuildDayEndScreen(Transform* parent, DayEndPhase* phase, MoneyHolder* money);
// The row of the day's level slots under the level screen's phase strip (hidden until shown).
DayProgressBar* BuildDayProgressBar(Transform* hudRoot);
// Binds the card's controls to the end phase (each acts once per showing, the phase keeps count).
void BindEndControls(SelfieFrame* frame, EndPhase* phase);
}  // namespace EndScreensBuilder
