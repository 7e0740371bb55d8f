#include "scenes/level/PhaseBuilders.h"

#include "catalogue/ItemIcon.h"
#include "shirt/camera/ZoomData.h"
#include "ui/ItemIcons.h"

namespace PhaseBuilders {
const std::vector<PhaseKind>& WorkPhases() {
    static const std::vector<PhaseKind> kinds{
        {"VipCustomerPhase", VipCustomer, true, true},
        {"VipOutiftChoicePhase", VipOutfitChoice, true, true},
        {"FoldPhase", Fold, false, true},
        {"BandsPhase", Bands, false, true},
        {"PaintPhase", Paint, false, true},
        {"WashPhase", Wash, false, true},
        {"UnfoldPhase", Unfold, false, true},
        {"SelfiePhase", Selfie, false, true},
        {"VipRewardsPhase", VipRewards, true, false},
    };
    return kinds;
}

std::shared_ptr<Sprite> IconPicture(const ItemIcon& icon) {
    return ItemIcons::Get(icon.Sprite, 256);
}

ZoomData CustomerFraming() {
    return {Vec3(-0.9f, 2.3f, -3.6f), Vec3(10, -6, 0), 50};
}
}  // namespace PhaseBuilders
