#pragma once
// Draws the graphics on its object once more behind themselves, moved by effectDistance (canvas units)
// in effectColor: a drop shadow, or with `outline` an outline of four copies around them.
#include "platform/core/Scene.h"

class Shadow : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effectDistance{2.0f, -3.0f};
    bool outline = false;
};
