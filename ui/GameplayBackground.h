#pragma once
// The picture behind the customer: one per level (in turn), a special one for VIP customers, and the
// backdrop of the wear snapshot while it is taken.
#include "platform/core/Scene.h"

#include <memory>
#include <vector>

class SpriteRenderer;
struct Sprite;

class GameplayBackground : public Behaviour {
public:
    SpriteRenderer* Renderer = nullptr;
    std::vector<std::shared_ptr<Sprite>> BackgroundsList;
    std::shared_ptr<Sprite> VipBackground;
    std::shared_ptr<Sprite> WearSnapshotBackground;
    std::shared_ptr<Sprite> CurrentBackground;

    void Show();
    void Hide();
    // The level's picture: the list in turn by global level index.
    void ChangeBG(int currentLevelIndex);
    void ChangeToVipBG();
    void ShowWearSnapshotBG();
    void HideWearSnapshotBG();

private:
    void Display(const std::shared_ptr<Sprite>& sprite);
};
