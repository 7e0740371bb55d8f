#pragma once
// A toast: one line of text that shows and fades out by its own animation. A new message while one is on
// screen replaces the text at once.
#include <string>

#include "common/SingletonBehaviour.h"
#include "platform/core/Scene.h"

class Animator;
class UiText;

class AutoDisposeMessage : public SingletonBehaviour<AutoDisposeMessage> {
public:
    static constexpr const char* ShowTrigger = "NotEnough";
    // Seconds the toast stays on screen (its animation's length).
    static constexpr float DisplaySeconds = 2.4f;

    // Builds the toast (a rounded pill near the bottom of the screen under a canvas of its own that sorts
    // above the game's screens) with the animator that slides it up, holds it and fades it out.
    static AutoDisposeMessage* Create(Transform* parent = nullptr);

    // Shows the phrase through the one toast, if there is one.
    static void ShowPhrase(const std::string& phraseKey);

    // Scene wiring: the text and the animator whose trigger ("NotEnough") plays the toast.
    Ref<UiText> MessageText;
    ::Animator* Animator = nullptr;

    void Awake() override { SingletonBehaviour::Awake(); }
    void Show(const std::string& msg);
};
