/*
 * Builds one hidden full-screen panel in Create and reuses it for each request. Present stores the
 * request and its callback and shows the canvas, Update runs the countdown down, and Close hides
 * the canvas and reports the outcome. The stored callback doubles as the state: while it is set an
 * advert is on screen, and clearing it ends the presentation.
 */
#include "device/AdPlaceholder.h"

#include "common/CanvasOrder.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace {
UiText* MakeText(Transform* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->Place(anchor, {0, 0}, size);
    UiText* t = o->AddComponent<UiText>();
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::White();
    return t;
}
}  // namespace

AdPlaceholder* AdPlaceholder::Create(Transform* parent) {
    GameObject* root = GameObject::Create("AdPlaceholder", parent);
    AdPlaceholder* ad = root->AddComponent<AdPlaceholder>();
    ad->Screen = root->AddComponent<Canvas>();
    ad->Screen->sortingOrder = CanvasOrder::Advert;
    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    GameObject* panel = GameObject::Create("Panel", root->transform());
    RectTransform::Of(panel)->Stretch();
    panel->AddComponent<UiImage>()->color = Color::FromHex(0x15171C);
    ad->Title = MakeText(panel->transform(), "Title", {0.5f, 0.6f}, {900, 360}, 56);
    ad->Countdown = MakeText(panel->transform(), "Countdown", {0.5f, 0.45f}, {900, 120}, 44);
    ad->Countdown->color = Color::FromHex(0xFFC857);
    GameObject* close = GameObject::Create("Close", panel->transform());
    RectTransform::Of(close)->Place({0.9f, 0.95f}, {0, 0}, {150, 150});
    UiImage* closeImage = close->AddComponent<UiImage>();
    closeImage->color = Color::FromHex(0x3A3F4B);
    ad->CloseButton = close->AddComponent<Button>();
    ad->CloseButton->targetGraphic = closeImage;
    ad->CloseButton->onClick.AddListener([ad] { ad->OnCloseClicked(); });
    UiText* cross = MakeText(close->transform(), "X", {0.5f, 0.5f}, {150, 150}, 60);
    cross->text = "X";
    cross->wrap = false;
    ad->Screen->SetEnabled(false);
    return ad;
}

// Expects no advert to be on screen, since an earlier callback would be overwritten without being
// run; LocalAdsSdk::Present checks IsPresenting first.
void AdPlaceholder::Present(const AdPlaceholderRequest& request, std::function<void(bool)> onClosed) {
    request_ = request;
    onClosed_ = std::move(onClosed);
    remaining_ = request.countdownSeconds;
    std::string what = request.kind == "rewarded"       ? "Rewarded advert"
                       : request.kind == "interstitial" ? "Advert"
                       : request.kind == "rate_us"      ? "Rate-us prompt"
                                                        : "Privacy settings";
    Title->text = what + (request.placement.empty() ? "" : "\n\"" + request.placement + "\"") +
                  "\n\n(placeholder: no advert network on this device)";
    if (Screen) Screen->SetEnabled(true);
    Refresh();
}

void AdPlaceholder::Update() {
    // At zero the ticking stops, and a viewer who does not decline stays on this screen until the
    // button or the back key closes it.
    if (!IsPresenting() || remaining_ <= 0) return;
    // Unscaled time keeps the countdown running even when the game's time scale is zero.
    remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
    Refresh();
    if (remaining_ <= 0 && request_.declines) Close(false);
}

void AdPlaceholder::OnDestroy() {
    // Clears the pointer only if it still names this object, so a presenter registered later stays
    // in place.
    if (auto* local = dynamic_cast<LocalAdsSdk*>(&AdsSdk::Instance()); local && local->Presenter == this)
        local->Presenter = nullptr;
    onClosed_ = nullptr;
}

void AdPlaceholder::Refresh() {
    if (!Countdown) return;
    const std::string before = Countdown->text;
    // Rounds up, so 2.1 seconds left reads "3 s" and "0 s" does not appear while time remains.
    int seconds = static_cast<int>(std::ceil(remaining_));
    if (request_.kind == "rewarded")
        Countdown->text = remaining_ > 0 ? "Reward in " + std::to_string(seconds) + " s"
                                         : "Reward earned - close to collect";
    else
        Countdown->text = remaining_ > 0 ? "Close in " + std::to_string(seconds) + " s" : std::string();
    // Refresh runs on every ticking frame, but the world is marked only when the visible text
    // differs, about once a second.
    if (Countdown->text != before) gameObject()->world().MarkChanged();  // the countdown ticks
}

void AdPlaceholder::Close(bool watched) {
    if (!onClosed_) return;
    // The callback is taken out and the screen hidden before it runs, so IsPresenting is already
    // false and the callback may present the next advert at once.
    auto done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (Screen) Screen->SetEnabled(false);
    done(watched);
}
