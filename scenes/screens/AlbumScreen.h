#pragma once
// The album popup: a card of its own canvas with the player's record, two tabs of shirts (the album's
// finished shirts and the free studio's, each a grid of cards) and a close button, hidden until shown;
// the back button closes it.
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
class Button;
class PlayerRecordPanel;
class Canvas;
class LevelSeries;
class LevelsItemCollectionPanel;
class TabPanel;

class TimelapsePlayer;

class AlbumScreen : public Behaviour {
public:
    ::Canvas* Canvas = nullptr;
    TabPanel* AlbumTab = nullptr;
    LevelsItemCollectionPanel* Collection = nullptr;
    TabPanel* StudioTab = nullptr;
    LevelsItemCollectionPanel* StudioCollection = nullptr;
    GameObject* StudioEmpty = nullptr;  // the studio tab's note while it holds no shirt
    Button* AlbumTabButton = nullptr;
    Button* StudioTabButton = nullptr;
    PlayerRecordPanel* Record = nullptr;
    bool ShowingStudio = false;
    ::AndroidBackButtonHandler* AndroidBackButtonHandler = nullptr;
    // The card back's time-lapse, over the album.
    TimelapsePlayer* Timelapse = nullptr;
    bool Shown = false;

    void Show();
    void Hide();
    // Shows the studio's shirts, or the album's.
    void ShowShelf(bool studio);

    static AlbumScreen* Create(Transform* parent = nullptr);
};
