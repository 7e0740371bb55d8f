#pragma once
// The customers, made in code: a jointed figure (hips, legs, spine, arms with elbows, neck, head) of
// smooth-shaded shapes, with a face, a hair style, clothes and accessories per customer, an animator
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
class Mesh;
class MeshRenderer;
class Transform;
class TemplateRegistry;

namespace CustomerTemplates {
enum class Hair { Bun, LongWaves, Pigtails, Bob, Curls, LongStraight, Updo };
enum class Top { Tee, Hoodie, Tank, Dress, Sweater, Gown, Blazer };
enum class Bottom { Skirt, Jeans, Shorts, Trousers, Long };
enum class Extra { Glasses, Headband, Tiara, Pearls, Earrings, Sunglasses, Freckles, Beanie, Bow, Flower, Braid, Scarf, Cap };

struct Look {
    std::string Id;
    Color Skin, HairColor, TopColor, BottomColor, Shoes, Accent;
    Hair HairStyle = Hair::Bun;
    Top TopStyle = Top::Tee;
    Bottom BottomStyle = Bottom::Skirt;
    std::vector<Extra> Extras;
};

// An outfit cut a customer can wear, by the suffix of its item id ("outfit_tee" -> "tee"), and how the
// worn garment covers her: its hem above the hips (negative: below), its sleeves (0 none .. 1 to the
// wrist), how much it flares at the hem, and whether it covers her skirt or trousers' seat.
struct Cut {
    std::string Id;
    float Bottom, Sleeve, Flare;
    bool CoversSeat = false;
};
inline const std::vector<Cut>& Cuts() {
    static const std::vector<Cut> cuts{{"tee", -0.1f, 0.3f, 0.02f},      {"tank", -0.1f, 0.0f, 0.02f},
                                       {"longsleeve", -0.1f, 0.95f, 0.02f}, {"crop", 0.34f, 0.3f, 0.0f},
                                       {"hoodie", -0.16f, 0.97f, 0.05f},  {"dress", -0.5f, 0.0f, 0.2f, true}};
    return cuts;
}
// The outfit item of a cut, or none.
using OutfitFinder = std::function<const OutfitInventoryItem*(const std::string& cut)>;

// How one customer plays the common poses: mirrored (she waves and holds her phone with the left
// hand), with gestures bigger or smaller than the common ones, her head held to one side (degrees) and
// a sway of the hips (degrees) while she waits.
struct PoseStyle {
    bool LeftHanded = false;
    float Energy = 1;
    float HeadTilt = 0;
    float Sway = 0;
};

// Every customer of the catalogue, regular and VIP, by template id.
const std::vector<Look>& Looks();
// The customers beyond the first seven (CustomerLooks.cpp); Looks() holds them too.
const std::vector<Look>& MoreLooks();
// Her own poses: the common controller restyled by her PoseStyle, made once per customer.
std::shared_ptr<AnimatorController> ControllerFor(const std::string& lookId);
const PoseStyle& PosesOf(const std::string& lookId);
// One shape of a customer, shaded as all of hers are (flat or smooth).
MeshRenderer* AddPart(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at,
                      Vec3 scale = Vec3(1), Vec3 euler = Vec3(0), bool flat = false);
// Her figure (height, build) and the accessories the common builder does not make, once she is built.
void FinishFigure(const Look& look, GirlController& girl);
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
