#pragma once
// Base of the gesture tools (fold, move, rubber bands): a tool works only while its object is active,
// reads the pointer once per frame, and starts from Reset() when it is created and whenever its phase
// leaves it. Pointer positions are in height-normalised screen units: pixels divided by the screen height
// (x too), so that distances are fractions of the screen height whatever the aspect ratio.
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class TShirtController;

class BaseTool : public Behaviour {
public:
    // The shirt on the table (the level controller's current shirt), or none.
    std::function<TShirtController*()> CurrentShirt;
    // Pointer input, as the safe-area input service answers it; unset, the scene's SafeAreaInput (or,
    // without one, the platform pointer).
    std::function<bool(bool notOverUI)> MouseDown;
    std::function<bool(bool notOverUI)> MouseUp;
    std::function<Vec3()> MousePosition;

    void Awake() override { Reset(); }
    virtual void Reset() {}

protected:
    TShirtController* Shirt() const { return CurrentShirt ? CurrentShirt() : nullptr; }
    bool PressBegan(bool notOverUI) const;
    bool Released(bool notOverUI) const;
    // The pointer in height-normalised units.
    Vec2 Pointer() const;
};
