/*
 * Shows a level's outfit and colours, and redraws the colours when the dye name option changes.
 * Setup stores the level and shows the object, then ShowColors picks between two layouts; the
 * option listener calls the same ShowColors, without a sound. The level is kept by pointer, so it
 * has to outlive the showing.
 */
#include "level/ClientRequest.h"

#include "catalogue/Level.h"
#include "catalogue/PaintToolData.h"
#include "catalogue/TShirtTemplate.h"
#include "device/ISoundPlay.h"
#include "device/Phrases.h"
#include "platform/core/Log.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PlayerOptions.h"

void ClientRequest::Awake() {
    optionsToken_ = PlayerOptions::Changed().AddListener([this](PlayerOptions::Option option) {
        if (option == PlayerOptions::Option::DyeNames && shown_) ShowColors();
    });
    listening_ = true;
    if (!shown_) Hide();
}

void ClientRequest::OnDestroy() {
    if (listening_) PlayerOptions::Changed().RemoveListener(optionsToken_);
    listening_ = false;
}

void ClientRequest::Hide() {
    shown_ = false;
    gameObject()->SetActive(false);
}

void ClientRequest::Setup(const Level& level, bool playSound) {
    level_ = &level;
    // Set before activation, because activating the object for the first time can run Awake, which
    // hides the bubble unless this flag is set.
    shown_ = true;
    gameObject()->SetActive(true);
    if (OutfitImage && level.Model && level.Model->Outfit) {
        const ItemIcon& icon = level.Model->Outfit->GetIcon();
        if (IconSprite) OutfitImage->sprite = IconSprite(icon);
        OutfitImage->color = icon.Tint;
    }
    if (ShowColors() && playSound && ShowSound) ShowSound->Play();
}

bool ClientRequest::ShowColors() {
    for (UiImage* swatch : ColorImages) swatch->gameObject()->SetActive(false);
    for (UiImage* swatch : LegendImages) swatch->transform()->parent()->gameObject()->SetActive(false);
    if (!level_) return false;
    const std::vector<const PaintToolData*>& colors = level_->RequiredColors;
    // The swatch count limits the legend too: with 3 swatches, 4 colours log an error and leave
    // them all hidden, and Setup then plays no sound.
    if (colors.size() > ColorImages.size()) {
        Debug::LogError(TooManyColorsError);
        return false;
    }
    // A legend with too few lines for the colours falls back to the plain swatches.
    const bool legend = Legend && PlayerOptions::DyeNames() && colors.size() <= LegendImages.size() &&
                        colors.size() <= LegendNames.size();
    if (Swatches) Swatches->SetActive(!legend);
    if (Legend) Legend->SetActive(legend);
    for (size_t i = 0; i < colors.size(); ++i) {
        if (!legend) {
            ColorImages[i]->color = colors[i]->ColorToPaint;
            ColorImages[i]->gameObject()->SetActive(true);
            continue;
        }
        LegendImages[i]->color = colors[i]->ColorToPaint;
        LegendImages[i]->transform()->parent()->gameObject()->SetActive(true);
        const std::string phrase = colors[i]->InventoryItem ? colors[i]->InventoryItem->NamePhrase() : std::string();
        if (ShowPhrase)
            ShowPhrase(LegendNames[i], phrase);
        else
            LegendNames[i]->text = phrase.empty() ? std::string() : Phrases::Get(phrase);
    }
    return true;
}
