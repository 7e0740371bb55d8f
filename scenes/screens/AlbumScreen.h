#pragma once
// The album popup: a card of its own canvas with the album tab (the grid of finished shirts and the total
// of their likes) and a close button, hidden until shown; the back button closes it.
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
class Canvas;
class LevelSeries;
class LevelsItemCollectionPanel;
class TabPanel;

class AlbumScreen : public Behaviour {
public:
    ::Canvas* Canvas = nullptr;
    TabPanel* AlbumTab = nullptr;
    LevelsItemCollectionPanel* Collection = nullptr;
    ::AndroidBackButtonHandler* AndroidBackButtonHandler = nullptr;
    bool Shown = false;

    void Show();
    void Hide();

    static AlbumScreen* Create(Transform* parent = nullptr);
};
