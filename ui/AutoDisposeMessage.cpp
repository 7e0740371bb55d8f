#include "ui/AutoDisposeMessage.h"

#include "device/Phrases.h"

void AutoDisposeMessage::ShowPhrase(const std::string& phraseKey) {
    if (AutoDisposeMessage* toast = Instance()) toast->Show(Phrases::Get(phraseKey));
}

void AutoDisposeMessage::Show(const std::string& msg) {
    MessageText = msg;
    ++ShowCount;
    if (SetMessageText) SetMessageText(msg);
    if (SetAnimatorTrigger) SetAnimatorTrigger("NotEnough");
}
