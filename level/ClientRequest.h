#pragma once
// The customer's request bubble: the icon of the outfit she brought and one swatch per colour she
// wants, in request order.
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/ItemIcon.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class ISoundPlay;
class Level;
class UiImage;
struct Sprite;

class ClientRequest : public Behaviour {
public:
    static constexpr const char* TooManyColorsError =
        "There are more required colors than color icons on the screen";

    // Configuration.
    Ref<UiImage> OutfitImage;
    ISoundPlay* ShowSound = nullptr;  // may be none
    std::vector<UiImage*> ColorImages;
    // The sprite that draws an item's icon (the icon's tint colours the image).
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;

    // Hidden on creation, unless it was set up before it was first activated (it is created lazily,
    // with its screen).
    void Awake() override {
        if (!shown_) Hide();
    }
    void Hide();
    // Shows the level's outfit and requested colours, playing ShowSound when asked.
    void Setup(const Level& level, bool playSound);

private:
    bool shown_ = false;
};
