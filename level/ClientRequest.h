#pragma once
// The customer's request bubble: the icon of the outfit she brought and one swatch per colour she
// wants, in request order. With the player's dye names on, the colours read as a legend instead: a
// small swatch and the dye's name on a line each.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ItemIcon.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class GameObject;
class ISoundPlay;
class Level;
class UiImage;
class UiText;
struct Sprite;

class ClientRequest : public Behaviour {
public:
    static constexpr const char* TooManyColorsError =
        "There are more required colors than color icons on the screen";

    // Configuration.
    Ref<UiImage> OutfitImage;
    ISoundPlay* ShowSound = nullptr;  // may be none
    std::vector<UiImage*> ColorImages;
    // The legend shown in place of the swatches with the dye names on (may be none): its object, and a
    // swatch and a name per line, as many as ColorImages.
    GameObject* Swatches = nullptr;  // what holds ColorImages
    GameObject* Legend = nullptr;
    std::vector<UiImage*> LegendImages;
    std::vector<UiText*> LegendNames;
    // Shows the translation of a phrase key on a text (and keeps it in the current language); by default
    // the translation at the time.
    std::function<void(UiText*, const std::string& phrase)> ShowPhrase;
    // The sprite that draws an item's icon (the icon's tint colours the image).
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;

    // Hidden on creation, unless it was set up before it was first activated (it is created lazily,
    // with its screen).
    void Awake() override;
    void OnDestroy() override;
    void Hide();
    // Shows the level's outfit and requested colours, playing ShowSound when asked.
    void Setup(const Level& level, bool playSound);

private:
    // The colours as swatches or as the legend, as the player's option asks; false when there are more
    // than the bubble can show.
    bool ShowColors();
    bool shown_ = false;
    const Level* level_ = nullptr;
    int optionsToken_ = 0;
    bool listening_ = false;
};
