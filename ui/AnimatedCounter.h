#pragma once
// A number text that counts from one value to another while its scale shakes; the scale comes back to
// what it was when the shake ends or is stopped.
#include <string>

#include "platform/core/Ease.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

class TextGraphic;

class AnimatedCounter : public Behaviour {
public:
    // Configuration of the short form.
    float Duration = 0.5f;
    ::Ease Ease = ::Ease::OutQuad;
    // The text on the same object, taken on creation.
    TextGraphic* Text = nullptr;

    void Awake() override;

    // `format` holds the placeholder {0} ("{0}", "{0}%").
    Routine Count(int from, int to, float duration, ::Ease ease, std::string format);
    Routine Count(int from, int to, std::string format) {
        return Count(from, to, Duration, Ease, std::move(format));
    }
    void Reset(const std::string& format);

private:
    Sequence counting_;  // the count under way, if any
    Vec3 restScale_{1.0f};
};
