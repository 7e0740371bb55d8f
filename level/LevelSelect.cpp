/*
 * Asks the template for a button per catalogue level and binds it to load that level and close the
 * menu.
 */
#include "level/LevelSelect.h"

#include "level/LevelController.h"
#include "platform/ui/Button.h"

void LevelSelect::Start() {
    if (!LevelController || !ButtonTemplate || !Holder) return;
    for (const Level* level : LevelController->LevelSeries->GetLevels()) {
        // A level named A with a VIP client after it is listed as A_VIP.
        std::string label = level->Name + (level->VipClientAfterLevel ? "_VIP" : "");
        Button* button = ButtonTemplate(Holder->transform(), label);
        if (button) button->onClick.AddListener([this, level] { ChangeLevel(level); });
    }
}

void LevelSelect::ChangeLevel(const Level* level) {
    LevelController->LoadLevel(level);
    if (DevMenu) DevMenu->SetActive(false);
}

void LevelSelect::Update() {
    if (DevMenu && ToggleKey != KeyCode::None && Input::GetKeyDown(ToggleKey))
        DevMenu->SetActive(!DevMenu->activeSelf());
}
