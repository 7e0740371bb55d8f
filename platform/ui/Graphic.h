#pragma once
// Base of everything the user interface draws: a colour, whether it takes pointer presses, and the
// geometry it adds to the frame's UI mesh in screen pixels.
#include "platform/core/Scene.h"
#include "platform/core/Rect.h"

#include <optional>

class Canvas;
class RectTransform;
class UiMesh;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // Whether pointer presses stop at this graphic (and reach the controls above it).
    bool raycastTarget = true;
    // Multiplies the colour; the press transitions of buttons and toggles set it.
    Color tint = Color::White();

    void Awake() override;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Adds its geometry (the mesh's colour multiplier and clip are already set for it).
    virtual void Populate(UiMesh& mesh) = 0;
    // Whether a press at this screen point lands on it: inside its rectangle and its clip.
    virtual bool Raycast(Vec2 screenPoint) const;

    // Size it would like for layouts, in canvas units (negative: no preference).
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }

    // The clip rectangle of the masks above it (in pixels), or none.
    std::optional<Rect> ClipRect() const;
    // Whether a grey-out effect above it (or on it) is on.
    bool IsGreyedOut() const;
    // The colour it draws with now: colour times tint.
    Color DrawColor() const;
};
