/*
 * Fills the request bubble for a level. Setup turns all swatches off first, so none is left over
 * from an earlier request.
 */
#include "level/ClientRequest.h"

#include "catalogue/Level.h"
#include "catalogue/PaintToolData.h"
#include "catalogue/TShirtTemplate.h"
#include "device/ISoundPlay.h"
#include "platform/core/Log.h"
#include "platform/ui/UiImage.h"

void ClientRequest::Hide() {
    shown_ = false;
    gameObject()->SetActive(false);
}

void ClientRequest::Setup(const Level& level, bool playSound) {
    for (UiImage* swatch : ColorImages) swatch->gameObject()->SetActive(false);
    // Set before activation: a first SetActive may run Awake, which hides the bubble while this
    // flag is false.
    shown_ = true;
    gameObject()->SetActive(true);
    if (OutfitImage && level.Model && level.Model->Outfit) {
        const ItemIcon& icon = level.Model->Outfit->GetIcon();
        if (IconSprite) OutfitImage->sprite = IconSprite(icon);
        OutfitImage->color = icon.Tint;
    }
    // With more colours than swatches, say 4 for 3, no swatch and no sound follow, but the outfit
    // stays visible.
    if (level.RequiredColors.size() > ColorImages.size()) {
        Debug::LogError(TooManyColorsError);
        return;
    }
    for (size_t i = 0; i < level.RequiredColors.size(); ++i) {
        ColorImages[i]->color = level.RequiredColors[i]->ColorToPaint;
        ColorImages[i]->gameObject()->SetActive(true);
    }
    if (playSound && ShowSound) ShowSound->Play();
}
