#pragma once
// Builds the collections popup (its own canvas above the level screen: a tab per tool kind, each a
// scrolling grid of item cards with a bar of owned against total, and a close button) and the badge of
// the button that opens it.
#include "platform/core/Scene.h"

class Button;
class CollectionsPopup;
class EnterToolsCollectionButton;
class GameContent;
class ILevelPosition;
class ItemElement;
class TabButton;

class CollectionsScreen {
public:
    struct Parts {
        CollectionsPopup* Popup = nullptr;
        ::Button* CloseButton = nullptr;
        std::vector<TabButton*> Tabs;  // bottles, bands, basins
    };
    // The popup, hidden; `level` is where the player stands (none: the level after the last completed).
    static Parts Build(const GameContent& content, const ILevelPosition* level, Transform* parent = nullptr);
    // Makes `button` the entry of the collections: a badge on its corner, lit while an earned tool is
    // unseen (EnterToolsCollectionButton).
    static EnterToolsCollectionButton* AttachEntryBadge(::Button* button, const GameContent& content);
    // A badge animator: the object pops in and pulses while the bool "Active" is on.
    static void AddBadgeAnimator(GameObject* holder, GameObject* badge);
};
