#pragma once
// The collections popup: a canvas of its own with one tab per tool kind, hidden until its entry button
// shows it; its close button and the back button hide it.
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
class Canvas;
class TabGroup;

class CollectionsPopup : public Behaviour {
public:
    Canvas* ScreenCanvas = nullptr;
    ::TabGroup* TabGroup = nullptr;
    ::AndroidBackButtonHandler* AndroidBackButtonHandler = nullptr;
    bool Shown = true;

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
