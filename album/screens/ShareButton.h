#pragma once
// The Share action of a finished shirt (on the album card's back and on the level-end card): makes the
// share picture from the album's own files and hands it to the share sheet, then tells the player where
// it went (or why it could not) in the toast.
#include "album/screens/SharePicture.h"
#include "device/ShareSheet.h"
#include "platform/core/Scene.h"

#include <functional>
#include <optional>
#include <string>

class LevelSeries;

class ShareButton : public Behaviour {
public:
    // What the picture shows, given the catalogue (none outside a level scene) and the translated
    // "Day {0}": from the card's album entry, or from the level end's own pictures. Nothing with no
    // error: nothing to share (the tap does nothing); nothing with an error: the player is told.
    std::function<std::optional<SharePicture::Content>(const LevelSeries* series, const std::string& dayLabel,
                                                       std::string* error)>
        Picture;

    // Called by the button.
    ShareOutcome Share();
};
