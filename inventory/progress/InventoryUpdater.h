#pragma once
// Repairs the inventory when the scene starts: every level already played gives its reward item, so a
// reward lost to a crash between the level's end and its unlock is owned again.
#include "platform/core/Scene.h"

class LevelSeries;

class InventoryUpdater : public Behaviour {
public:
    const ::LevelSeries* LevelSeries = nullptr;

    void Start() override;
};
