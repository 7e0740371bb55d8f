#pragma once
// The geometry of a shirt on the table, without any scene: the outline of each outfit in the shirt's
// texture space, the cloth mesh cut to it, and the fold program of each tie pattern.
//
// Shirt space: the cloth lies on the table in the xz plane, y up, y = 0 the table under it. Texture
// coordinate (u, v) rests at x = (u - 0.5) * ClothSize, z = (v - 0.5) * ClothSize: the neck points to +z,
// away from the camera, and the wearer's left is +x.
//
// A fold program is a list of hinge folds run one after the other as the fold progress goes from 0 to 1:
// each turns the cloth beyond a line on the table over onto the rest. Every layer wraps around its own
// circle about an axis just above the stack under it (the layer that lay highest takes the tightest turn),
// so no layer passes through another or the table, and the flap comes to rest mirrored on top. Moves of
// the whole bundle follow (twist, lift, scrunch, the bands' squeeze, the wobble of a landing); each keeps
// every point's place in the stack. A pour ray straight down then meets several layers, each at another
// place of the texture, and the shirt unfolds with the mirrored and repeated spots of a real tie-dye.
//
// Each tie is a recipe (ShirtFold.cpp, `TieRecipes`): its hinge folds, the move of the bundle after them
// and where its bands go. A new tie is a new recipe and a row in the recipes' table.
#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ShirtOutfit { Tee, Tank, LongSleeve, Crop, Hoodie, Dress };
enum class ShirtTie { Spiral, Stripes, Bullseye, Crumple, Chevron, Heart, Sunburst, Itajime };

namespace ShirtKinds {
inline constexpr ShirtOutfit Outfits[] = {ShirtOutfit::Tee,  ShirtOutfit::Tank,   ShirtOutfit::LongSleeve,
                                           ShirtOutfit::Crop, ShirtOutfit::Hoodie, ShirtOutfit::Dress};
inline constexpr ShirtTie Ties[] = {ShirtTie::Spiral,  ShirtTie::Stripes, ShirtTie::Bullseye,
                                    ShirtTie::Crumple, ShirtTie::Chevron, ShirtTie::Heart,
                                    ShirtTie::Sunburst, ShirtTie::Itajime};
// "tee", "tank", "longsleeve", "crop", "hoodie", "dress"; "spiral", "stripes", "bullseye", "crumple",
// "chevron", "heart", "sunburst", "itajime".
const char* Id(ShirtOutfit outfit);
const char* Id(ShirtTie tie);
// The short id or the item id ("outfit_tee", "tie_spiral"); nothing when unknown.
std::optional<ShirtOutfit> OutfitFromId(std::string_view id);
std::optional<ShirtTie> TieFromId(std::string_view id);
// "shirt_<outfit>_<tie>", the template id the data files use.
std::string TemplateId(ShirtOutfit outfit, ShirtTie tie);
}  // namespace ShirtKinds

// How the shirt is shaped this moment.
struct ShirtPose {
    float Fold = 0;     // 0 flat .. 1 fully folded
    float Squeeze = 0;  // 0 loose .. 1 pulled tight by the bands
    float Wobble = 0;   // squash (+) or stretch (-) of a landing
};

// One rubber band around the fully folded shirt, in shirt space.
struct ShirtBand {
    Vec3 Centre{0.0f};          // on the table, under the middle of the loop
    Vec3 Across{1, 0, 0};       // horizontal: the loop's long way
    Vec3 Along{0, 0, 1};        // horizontal: the band's normal, along the bundle
    float HalfWidth = 0.1f;     // half the loop's length across
    float Height = 0.05f;       // top of the cloth under the loop
    // The top of the cloth under the loop at evenly spaced places across it, from -HalfWidth to
    // +HalfWidth, eased so the band drapes over it.
    std::vector<float> Profile;
};

// Where the parts of a garment lie on its flat cloth, in texture space (the right half; the left
// mirrors it about u = 0.5): the body from the hem up to the shoulders, and each sleeve from the middle
// of its root at the body to the middle of its cuff. A garment worn by a customer maps the dye by it,
// so that the pattern sits on her where it was dyed on the table.
struct ShirtLayout {
    float HemV = 0.13f, ShoulderV = 0.84f;
    float BodyHalfWidth = 0.21f;  // the body spans 0.5 - this .. 0.5 + this
    bool HasSleeves = false;
    Vec2 SleeveRoot{0.72f, 0.71f}, SleeveCuff{0.94f, 0.6f};
    float SleeveRootHalfWidth = 0.12f, SleeveCuffHalfWidth = 0.09f;

    static ShirtLayout Of(ShirtOutfit outfit);
};

class ShirtOutline {
public:
    explicit ShirtOutline(ShirtOutfit outfit);
    // Signed distance to the outline in texture units, negative inside.
    float Distance(Vec2 uv) const;
    // A grid of cells x cells over the texture, cut to the outline (cells whose middle lies inside, the
    // rim snapped onto the outline), flat on the table, facing up.
    std::shared_ptr<Mesh> BuildCloth(int cells) const;

private:
    std::vector<Vec2> polygon_;
};

class ShirtFoldProgram {
public:
    static constexpr float ClothSize = 3.0f;
    // Height between two layers of folded cloth.
    static constexpr float LayerGap = 0.012f;
    // The tightest bend of a fold: the inner layer of a crease turns round half the gap.
    static constexpr float BendRadius = LayerGap * 0.5f;

    // Measures the rest cloth (its vertices lie flat at y = 0) to place the folds and the bands.
    ShirtFoldProgram(ShirtOutfit outfit, ShirtTie tie, const Mesh& rest);

    ShirtOutfit Outfit() const { return outfit_; }
    ShirtTie Tie() const { return tie_; }
    // Where a rest point is in the given pose. With `crease`, how close it lies to a fold's bend
    // (0 none .. 1 on the crease), the strongest over all folds that have started.
    Vec3 Apply(const Vec3& rest, const ShirtPose& pose, float* crease = nullptr) const;
    // Apply for every vertex (out is resized).
    void Deform(const std::vector<Vec3>& rest, const ShirtPose& pose, std::vector<Vec3>& out) const;
    // The bands around the fully folded cloth (2 to 5).
    const std::vector<ShirtBand>& Bands() const { return bands_; }
    int HingeCount() const { return static_cast<int>(hinges_.size()); }
    static Vec3 RestPoint(Vec2 uv);

    // The pale marks where the bands and the creases kept the dye out, and the paler inner folds that
    // the dye reached less: white, alpha the strength, over the shirt's texture space (size x size, RGBA).
    Image ResistOverlay(const ShirtOutline& outline, int size) const;

    // The knife pleat that gathers cloth round a circle (the spiral's twist, the crumple's scrunch): over
    // one period of the rest cloth (phase 0..1) where it lies in the folded period (0..1) and at which
    // level of its stack (0 the table .. PleatLevels). Half the folded period lies in PleatLevels + 1
    // layers, the other half in one that climbs back up to the top.
    static constexpr int PleatLevels = 4;
    struct PleatPoint {
        float Place = 0, Level = 0;
    };
    static PleatPoint Pleat(float phase);

    // The heart tie's drawn outline: how far a texture point lies from the heart's middle (texture 0.5,
    // 0.47, the body's middle) as a share of the outline's reach that way; 1 on the outline.
    static float HeartShare(Vec2 uv);

private:
    friend struct TieRecipes;
    struct Hinge {
        Vec2 Point{0.0f};   // on the line
        Vec2 Normal{0.0f};  // into the flap
        float Axis = 0;     // height of the turning axis
        float Start = 0, End = 1;
    };
    struct Angle {
        float Theta, Sin, Cos;
    };
    static constexpr int kMaxHinges = 8;
    // The turn of each hinge that has started at fold progress t; returns how many.
    int Angles(float t, Angle* out) const;
    Vec3 Apply(const Vec3& rest, const ShirtPose& pose, const Angle* angles, int turned, float* crease) const;
    static Vec3 Turn(const Hinge& h, Vec3 p, const Angle& angle, float* crease);
    void AddHinge(std::vector<Vec3>& points, Vec2 point, Vec2 normal, float start, float end);
    void PlaceBands(const std::vector<Vec3>& folded);
    // A band across the folded cloth through `centre`, its loop spanning the cloth within `reach` of it.
    ShirtBand BandAcross(const std::vector<Vec3>& folded, Vec2 centre, Vec2 along, float reach = 1e9f) const;
    Vec3 Bundle(Vec3 p, float t, float* crease) const;
    // The spiral's twist and the crumple's scrunch: the body gathered round centre_ into a disc of
    // radius `disc` in `pleats` knife pleats, turned by `twist` radians from the middle to the rim;
    // `amount` 0 leaves the cloth as it lies.
    Vec3 Gather(Vec3 p, float amount, float disc, int pleats, float twist) const;
    Vec3 Squeeze(Vec3 p, float amount) const;

    ShirtOutfit outfit_;
    ShirtTie tie_;
    std::vector<Hinge> hinges_;
    std::vector<ShirtBand> bands_;
    Vec2 centre_{0.0f};   // the middle of the body on the table
    float reach_ = 1.0f;  // furthest rest cloth from centre_
    float seed_ = 0;
    // How far the body reaches from centre_ round the full turn (kCoreSteps directions, smoothed so it
    // never reaches past the outline): the cloth within it gathers into a round bundle.
    std::vector<float> core_;
    float CoreReach(float angle) const;
    void MeasureCore();
    // The sunburst's pinched points: (x, z) on the table, and the radius of cloth each gathers.
    std::vector<Vec3> pinches_;
    // The itajime's strip (its edges across, its hem end) and the triangles it folds into along it.
    struct Strip {
        float X0 = 0, X1 = 0, Z0 = 0, Side = 1;
        int Lines = 0;
    } strip_;
};

// The cloth mesh, fold program and overlay picture of each outfit and tie, made once.
struct ShirtShape {
    std::shared_ptr<Mesh> Cloth;
    std::shared_ptr<const ShirtFoldProgram> Program;
    std::shared_ptr<const Image> Overlay;

    static constexpr int ClothCells = 96;
    static constexpr int OverlaySize = 256;
    static const ShirtShape& Of(ShirtOutfit outfit, ShirtTie tie);
};
