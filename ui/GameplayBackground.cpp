/*
 * Swaps the sprite of one renderer and remembers the customer's picture in CurrentBackground. The
 * snapshot backdrop is displayed without being remembered, so hiding it brings back whatever
 * ChangeBG or ChangeToVipBG chose last.
 */
#include "ui/GameplayBackground.h"

#include "platform/render/SpriteRenderer.h"

#include <stdexcept>

void GameplayBackground::Show() {
    if (Renderer) Renderer->gameObject()->SetActive(true);
}

void GameplayBackground::Hide() {
    if (Renderer) Renderer->gameObject()->SetActive(false);
}

void GameplayBackground::Display(const std::shared_ptr<Sprite>& sprite) {
    if (Renderer) Renderer->sprite = sprite;
}

void GameplayBackground::ChangeBG(int currentLevelIndex) {
    if (BackgroundsList.empty() || currentLevelIndex < 0)
        throw std::out_of_range("no gameplay background for level " + std::to_string(currentLevelIndex));
    // The remainder repeats the list: with 3 pictures, index 4 gives 4 % 3 = 1, the second one.
    CurrentBackground = BackgroundsList[static_cast<size_t>(currentLevelIndex) % BackgroundsList.size()];
    Display(CurrentBackground);
}

void GameplayBackground::ChangeToVipBG() {
    CurrentBackground = VipBackground;
    Display(CurrentBackground);
}

void GameplayBackground::ShowWearSnapshotBG() {
    Display(WearSnapshotBackground);
}

void GameplayBackground::HideWearSnapshotBG() {
    Display(CurrentBackground);
}
