#pragma once
// The album popup: a card of its own canvas with the album tab (the grid of finished shirts and the total
// of their likes) and a close button, hidden until shown; the back button closes it.
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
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
    ::AndroidBackButtonHandler* AndroidBackButtonHandler = nullptr;
    // The card back's time-lapse, over the album.
    TimelapsePlayer* Timelapse = nullptr;
    bool Shown = false;

    void Show();
    void Hide();

    static AlbumScreen* Create(Transform* parent = nullptr);
};
