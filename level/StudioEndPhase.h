#pragma once
// The end of a shirt dyed in the free studio: the open shirt's shot on the table is taken and the shirt
// goes to the studio's shelf of the album (AlbumPhoto::SaveStudio), the player is told so, and the
// confirm control takes her back to the customer screen. Nothing is paid, completed or reported.
#include <functional>
#include <memory>
#include <string>

#include "level/LevelPhase.h"

class LevelControls;
class Screenshot;
class StoredLevel;

class StudioEndPhase : public LevelPhase {
public:
    // Configuration.
    Screenshot* TableShot = nullptr;  // the open shirt on the table (may be none: a blank picture)
    LevelControls* Controls = nullptr;
    std::string SavedKey = "studio_saved";
    // Shows a translated message for a moment; may be empty.
    std::function<void(const std::string& phrase)> ShowMessage;

    // Run-time state.
    std::shared_ptr<StoredLevel> Saved;
    bool ControlUsed = false;

    Routine OnEnter() override;
    Routine OnExit() override;
    bool OnConfirmPressed() override;

protected:
    void Reset() override;
};
