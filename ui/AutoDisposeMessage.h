#pragma once
// A toast: one line of text that shows and fades out by its own animation. A new message while one is on
// screen replaces the text at once.
#include <functional>
#include <string>

#include "common/SingletonBehaviour.h"
#include "platform/Scene.h"

class AutoDisposeMessage : public SingletonBehaviour<AutoDisposeMessage> {
public:
    // Shows the phrase through the one toast, if there is one.
    static void ShowPhrase(const std::string& phraseKey);

    // Scene wiring: where the text goes and the animator trigger ("NotEnough") that plays the toast.
    std::function<void(const std::string&)> SetMessageText;
    std::function<void(const std::string&)> SetAnimatorTrigger;

    std::string MessageText;
    int ShowCount = 0;

    void Awake() override { SingletonBehaviour::Awake(); }
    void Show(const std::string& msg);

private:
};
