#pragma once
// The customers, made in code: a jointed figure (hips, legs, spine, arms with elbows, neck, head) of
// flat-shaded shapes, with a face, a hair style, clothes and accessories per customer, an animator
// that plays every GirlPose as a clip of eased joint tracks, and one worn-shirt renderer per outfit cut
// (skinned to her spine and arms) that GirlController::WearShirt switches on in place of her own top.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/OutfitInventoryItem.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class AnimatorController;
class GirlController;
class TemplateRegistry;

namespace CustomerTemplates {
enum class Hair { Bun, LongWaves, Pigtails, Bob, Curls, LongStraight, Updo };
enum class Top { Tee, Hoodie, Tank, Dress, Sweater, Gown, Blazer };
enum class Bottom { Skirt, Jeans, Shorts, Trousers, Long };
enum class Extra { Glasses, Headband, Tiara, Pearls, Earrings, Sunglasses, Freckles };

struct Look {
    std::string Id;
    Color Skin, HairColor, TopColor, BottomColor, Shoes, Accent;
    Hair HairStyle = Hair::Bun;
    Top TopStyle = Top::Tee;
    Bottom BottomStyle = Bottom::Skirt;
    std::vector<Extra> Extras;
};

// The outfit cuts a customer can wear, by the suffix of their item id ("outfit_tee" -> "tee").
inline const std::vector<std::string>& Cuts() {
    static const std::vector<std::string> cuts{"tee", "tank", "longsleeve"};
    return cuts;
}
// The outfit item of a cut, or none.
using OutfitFinder = std::function<const OutfitInventoryItem*(const std::string& cut)>;

// The five customers of the catalogue and the two VIPs, by template id.
const std::vector<Look>& Looks();
// The animator every customer shares: integer "Pose" (GirlPose values) picks the state; its entry state
// "Offstage" holds her out of view until a pose is set.
std::shared_ptr<AnimatorController> Controller();
// The template of one look; `outfits` fills her outfit maps when she is built.
Template<GirlController> Build(const Look& look, OutfitFinder outfits);
// Where every registered look finds her outfits when she is built: the content that is loaded installs
// its items here (and none when it goes), so the templates need not know how content is loaded.
void UseOutfits(OutfitFinder outfits);
// Registers every look; outfits are found through UseOutfits.
void AddAll(TemplateRegistry& registry);
}  // namespace CustomerTemplates
