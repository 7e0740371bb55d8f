#pragma once
// The honest stand-in for a full-screen advert: a dark screen that says what would be shown (kind and
// placement), a countdown, and a close button. Closing before the countdown ends counts as closed early
// (no reward); a declining viewer walks away by themselves when the countdown ends.
#include <functional>
#include <string>

#include "device/LocalAdsSdk.h"
#include "platform/core/Scene.h"

class Canvas;
class UiText;
class Button;

class AdPlaceholder : public Behaviour, public AdPlaceholderPresenter {
public:
    // Builds the placeholder's screen under a canvas of its own (sorted above everything) and returns it.
    static AdPlaceholder* Create(Transform* parent = nullptr);

    void Present(const AdPlaceholderRequest& request, std::function<void(bool)> onClosed) override;
    bool IsPresenting() const override { return static_cast<bool>(onClosed_); }
    void CloseEarly() override { Close(false); }
    // The close button: watched to the end once the countdown has run out.
    void OnCloseClicked() { Close(remaining_ <= 0 && !request_.declines); }

    void Update() override;
    // A placeholder that goes away with its scene stops being the stand-in's presenter; an advert still on
    // screen then ends without its callback (whatever waited for it is gone too).
    void OnDestroy() override;

    Canvas* Screen = nullptr;
    UiText* Title = nullptr;
    UiText* Countdown = nullptr;
    Button* CloseButton = nullptr;

    float Remaining() const { return remaining_; }

private:
    void Close(bool watched);
    void Refresh();
    AdPlaceholderRequest request_;
    std::function<void(bool)> onClosed_;
    float remaining_ = 0;
};
