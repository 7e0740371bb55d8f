// The customers who joined the first seven: their looks, their figures, their own way of moving, and
// the accessories only they wear. The shared builder (CustomerTemplates.cpp) makes every customer;
// this file says what makes each one herself.
#include <algorithm>
#include <cmath>
#include <map>

#include "art/models/CustomerTemplates.h"
#include "level/GirlController.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace CustomerTemplates {
namespace {
constexpr float kPi = 3.14159265f;

Color Hex(unsigned v) {
    return Color::FromHex(v);
}

// Her figure and how she moves, by template id; a customer not listed keeps the common figure and poses.
struct Figure {
    float Height = 1;  // the whole figure's scale
    float Build = 1;   // width of her torso and limbs: 1 slim .. about 1.3 full
    PoseStyle Poses;
};

const std::map<std::string, Figure>& Figures() {
    static const std::map<std::string, Figure> figures{
        // The first seven, each with a gesture of her own.
        {"girl_mina", {1.0f, 1.0f, {false, 1.0f, 0, 0}}},
        {"girl_rosa", {1.02f, 1.05f, {false, 1.15f, -4, 2}}},
        {"girl_tess", {0.94f, 0.95f, {true, 1.3f, 6, 0}}},
        {"girl_lena", {1.0f, 1.0f, {false, 0.85f, 5, 0}}},
        {"girl_noor", {1.04f, 1.12f, {false, 1.0f, -3, 3}}},
        {"vip_celeste", {1.06f, 1.0f, {false, 0.9f, 4, 1.5f}}},
        {"vip_margot", {1.03f, 1.08f, {true, 0.8f, -2, 0}}},
        // Those who came later.
        {"girl_aiko", {0.95f, 0.97f, {false, 1.25f, 7, 0}}},
        {"girl_priya", {1.02f, 1.0f, {true, 1.05f, -5, 2.5f}}},
        {"girl_grace", {1.05f, 1.25f, {false, 0.9f, 3, 1}}},
        {"girl_sofia", {1.0f, 1.08f, {false, 1.2f, -6, 3.5f}}},
        {"girl_ingrid", {1.08f, 1.0f, {true, 0.85f, 2, 0}}},
        {"girl_amara", {1.03f, 1.15f, {false, 1.35f, -4, 2}}},
        {"girl_mei", {0.92f, 0.95f, {true, 1.1f, 8, 0}}},
        {"vip_odette", {0.97f, 1.2f, {false, 0.7f, 3, 0.5f}}},
        {"vip_zuri", {1.08f, 1.05f, {true, 1.2f, -5, 2}}},
        {"vip_lucia", {1.0f, 1.1f, {false, 1.05f, 6, 3}}},
        {"vip_kiri", {0.96f, 1.0f, {true, 1.3f, -7, 1}}},
    };
    return figures;
}

MeshRenderer* Piece(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at,
                    Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
    return AddPart(parent, name, std::move(mesh), color, at, scale, euler, false);
}

Transform* FindPart(Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t;
    for (Transform* c : t->children())
        if (Transform* found = FindPart(c, name)) return found;
    return nullptr;
}

bool Wears(const Look& look, Extra e) {
    for (Extra x : look.Extras)
        if (x == e) return true;
    return false;
}

// The accessories the shared builder does not make, on her head and shoulders (head space: the face's
// centre 0.36 above the neck joint, facing -z).
void AddAccessories(const Look& look, Transform* root) {
    Transform* head = FindPart(root, "Head");
    Transform* spine = FindPart(root, "Spine");
    if (!head || !spine) return;
    const Vec3 c(0, 0.36f, 0);
    if (Wears(look, Extra::Beanie)) {
        // A dome over the crown whose rim sits just above her brows.
        Piece(head, "Beanie", Mesh::Sphere(0.44f, 20, 12), look.Accent, c + Vec3(0, 0.22f, 0.03f),
              Vec3(1.06f, 0.64f, 1.06f));
        Piece(head, "BeanieCuff", Mesh::Cylinder(0.455f, 0.09f, 20, -1), Color::Lerp(look.Accent, Color::White(), 0.3f),
              c + Vec3(0, 0.25f, 0.04f), Vec3(1.04f, 1, 1.04f), Vec3(-8, 0, 0));
        Piece(head, "Pompom", Mesh::Sphere(0.11f, 12, 8), Color::White(), c + Vec3(0, 0.52f, 0.05f));
    }
    if (Wears(look, Extra::Bow))
        for (int side = 0; side < 2; ++side) {
            const float sx = side ? 1.0f : -1.0f;
            Piece(head, "Bow", Mesh::Sphere(0.09f, 12, 8), look.Accent, c + Vec3(0.2f + sx * 0.11f, 0.42f, 0.02f),
                  Vec3(1.3f, 0.8f, 0.5f), Vec3(0, 0, sx * 20));
        }
    if (Wears(look, Extra::Flower)) {
        for (int i = 0; i < 5; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 5;
            Piece(head, "Petal", Mesh::Sphere(0.05f, 10, 6), look.Accent,
                  c + Vec3(-0.36f + std::cos(a) * 0.06f, 0.22f + std::sin(a) * 0.06f, -0.1f));
        }
        Piece(head, "FlowerHeart", Mesh::Sphere(0.04f, 10, 6), Hex(0xffd54f), c + Vec3(-0.36f, 0.22f, -0.13f));
    }
    if (Wears(look, Extra::Braid))
        for (int i = 0; i < 5; ++i)
            Piece(head, "Braid", Mesh::Sphere(0.1f - 0.01f * static_cast<float>(i), 12, 8), look.HairColor,
                  c + Vec3(0.04f * static_cast<float>(i % 2), -0.05f - 0.15f * static_cast<float>(i), 0.38f));
    if (Wears(look, Extra::Scarf)) {
        Piece(spine, "Scarf", Mesh::Cylinder(0.22f, 0.1f, 20, -1), look.Accent, Vec3(0, 0.74f, 0),
              Vec3(1.1f, 1, 1.0f));
        Piece(spine, "ScarfEnd", Mesh::Cube(Vec3(0.1f, 0.32f, 0.04f)), look.Accent, Vec3(0.1f, 0.55f, -0.23f),
              Vec3(1), Vec3(0, 0, 8));
    }
    if (Wears(look, Extra::Cap)) {
        Piece(head, "Cap", Mesh::Sphere(0.43f, 20, 12), look.Accent, c + Vec3(0, 0.14f, 0.02f),
              Vec3(1.04f, 0.7f, 1.04f));
        Piece(head, "Peak", Mesh::Cylinder(0.26f, 0.03f, 20, -1), Color::Lerp(look.Accent, Hex(0x2b2233), 0.2f),
              c + Vec3(0, 0.2f, -0.36f), Vec3(1, 1, 0.7f), Vec3(-8, 0, 0));
    }
}

// A fuller build widens the torso, arms and legs but not the head; the height scales her whole.
void ShapeFigure(const Figure& figure, Transform* root) {
    // On her body rather than her own object, so that she walks the same path to the counter.
    if (Transform* body = FindPart(root, "Body")) body->localScale = Vec3(figure.Height);
    if (std::abs(figure.Build - 1) < 1e-3f) return;
    const float w = figure.Build;
    if (Transform* spine = FindPart(root, "Spine")) spine->localScale = Vec3(w, 1, 0.5f + 0.5f * w);
    if (Transform* neck = FindPart(root, "Neck")) neck->localScale = Vec3(1 / w, 1, 1 / (0.5f + 0.5f * w));
    for (const char* name : {"LegL", "LegR"})
        if (Transform* leg = FindPart(root, name)) leg->localScale = Vec3(0.5f + 0.5f * w, 1, 0.5f + 0.5f * w);
    if (Transform* hips = FindPart(root, "Hips"))
        for (Transform* part : hips->children()) {
            const std::string& name = part->gameObject()->name();
            if (name == "Skirt" || name == "LongSkirt" || name == "Seat")
                part->localScale = Vec3(part->localScale.x * w, part->localScale.y, part->localScale.z * (0.5f + 0.5f * w));
        }
}

// ---- Her own poses: the common clips, mirrored for a left-handed customer, with bigger or smaller
// gestures, her head held to one side and a sway of the hips while she waits.
bool IsStill(const std::string& clip) {
    return clip != "WalkIn" && clip != "WalkOut" && clip != "Offstage";
}

std::string Mirrored(const std::string& property) {
    std::string p = property;
    for (auto [a, b] : {std::pair{"armL", "armR"}, {"foreL", "foreR"}, {"legL", "legR"}}) {
        if (p.rfind(a, 0) == 0) return b + p.substr(std::string(a).size());
        if (p.rfind(b, 0) == 0) return a + p.substr(std::string(b).size());
    }
    return p;
}

bool FlipsWhenMirrored(const std::string& property) {
    return property.ends_with(".rz") || property == "head.ry";
}

std::shared_ptr<AnimationClip> Restyle(const AnimationClip& clip, const PoseStyle& style,
                                       const std::map<std::string, float>& rest) {
    auto out = std::make_shared<AnimationClip>(clip.name, clip.length, clip.loop);
    out->onSample = clip.onSample;
    const bool still = IsStill(clip.name);
    for (const AnimationClip::Track& track : clip.tracks()) {
        const std::string property = style.LeftHanded ? Mirrored(track.property) : track.property;
        const bool flip = style.LeftHanded && FlipsWhenMirrored(track.property);
        const bool moves = property != "body.x" && property != "body.ry" && property != "eyes.sy";
        const float base = rest.count(property) ? rest.at(property) : 0;
        std::vector<float> times;
        for (const AnimationClip::Key& k : track.keys) times.push_back(k.time);
        const bool sways = still && clip.loop && style.Sway != 0 && property == "spine.rz";
        if (sways)
            for (int i = 0; i <= 8; ++i) times.push_back(clip.length * static_cast<float>(i) / 8);
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end()), times.end());
        std::vector<AnimationClip::Key> keys;
        for (float t : times) {
            float v = AnimationClip::Evaluate(track, t);
            if (flip) v = -v;
            if (moves) v = base + (v - base) * style.Energy;
            if (still && property == "head.rz") v += style.HeadTilt;
            if (sways) v += style.Sway * std::sin(2 * kPi * t / clip.length);
            // However big her gestures, an arm goes no further round than straight up.
            if (property.rfind("arm", 0) == 0 && property.ends_with(".rz")) v = std::clamp(v, -170.0f, 170.0f);
            keys.push_back({t, v});
        }
        out->AddTrack(property, std::move(keys), track.interpolation);
    }
    return out;
}
}  // namespace

const std::vector<Look>& MoreLooks() {
    static const std::vector<Look> looks{
        // A student with a neat bob and a bow, in a tee and shorts.
        {"girl_aiko", Hex(0xf5d3b5), Hex(0x1c1620), Hex(0x7ec8e3), Hex(0x3d3552), Hex(0xffffff), Hex(0xff6b8b),
         Hair::Bob, Top::Tee, Bottom::Shorts, {Extra::Bow}},
        // Long plaited hair, a blazer and trousers, gold at her ears.
        {"girl_priya", Hex(0xa86b48), Hex(0x22171c), Hex(0xff9f1c), Hex(0x2b2233), Hex(0x8a3324), Hex(0xffd54f),
         Hair::LongStraight, Top::Blazer, Bottom::Trousers, {Extra::Earrings, Extra::Braid}},
        // A grandmother with a silver bun, pearls and reading glasses.
        {"girl_grace", Hex(0xe8c1a0), Hex(0xd7d7de), Hex(0x9575cd), Hex(0x5c4d7a), Hex(0x6b3b2a), Hex(0xb39ddb),
         Hair::Bun, Top::Sweater, Bottom::Long, {Extra::Glasses, Extra::Pearls}},
        // Dark waves, a flower behind her ear, a summer dress.
        {"girl_sofia", Hex(0xd8a47f), Hex(0x3b2418), Hex(0xff7f61), Hex(0xff7f61), Hex(0xfff4e6), Hex(0xff4fa3),
         Hair::LongWaves, Top::Dress, Bottom::Skirt, {Extra::Flower, Extra::Earrings}},
        // Tall, pale, a ginger updo and a scarf in the cold.
        {"girl_ingrid", Hex(0xfde3d3), Hex(0xc8642e), Hex(0x4d9de0), Hex(0x2b2233), Hex(0x3d3552), Hex(0xffc93c),
         Hair::Updo, Top::Sweater, Bottom::Jeans, {Extra::Scarf, Extra::Freckles}},
        // Deep brown skin, big curls, a hoodie and a beanie.
        {"girl_amara", Hex(0x6b4029), Hex(0x1a1114), Hex(0x5ccb5f), Hex(0x2b2233), Hex(0xffffff), Hex(0xffb627),
         Hair::Curls, Top::Hoodie, Bottom::Jeans, {Extra::Beanie}},
        // Small, with pigtails, a cap and sporty shorts.
        {"girl_mei", Hex(0xf9dcc4), Hex(0x241b26), Hex(0xffffff), Hex(0xff4f79), Hex(0xff4f79), Hex(0x3ec1d3),
         Hair::Pigtails, Top::Tank, Bottom::Shorts, {Extra::Cap}},
        // The fashion house's owner: white hair, a gown and a tiara.
        {"vip_odette", Hex(0xf1cfb4), Hex(0xf4f4f8), Hex(0x283593), Hex(0x283593), Hex(0xc0c0c8), Hex(0xc0c0c8),
         Hair::Updo, Top::Gown, Bottom::Long, {Extra::Tiara, Extra::Pearls, Extra::Glasses}},
        // A singer on tour: sunglasses, curls, a gold blazer.
        {"vip_zuri", Hex(0x5a3320), Hex(0x2a1a14), Hex(0xffb300), Hex(0x1c1b22), Hex(0xffb300), Hex(0xff2ea6),
         Hair::Curls, Top::Blazer, Bottom::Trousers, {Extra::Sunglasses, Extra::Earrings}},
        // A film star in a scarlet gown with a flower in her long hair.
        {"vip_lucia", Hex(0xc8906a), Hex(0x140e12), Hex(0xc62828), Hex(0xc62828), Hex(0x1c1b22), Hex(0xffd54f),
         Hair::LongWaves, Top::Gown, Bottom::Long, {Extra::Flower, Extra::Earrings}},
        // A streamer with a pink bob, a hoodie and a headband.
        {"vip_kiri", Hex(0xeec5a2), Hex(0xff80ab), Hex(0x7e57c2), Hex(0x1c1b22), Hex(0x39ff14), Hex(0x39ff14),
         Hair::Bob, Top::Hoodie, Bottom::Jeans, {Extra::Headband, Extra::Sunglasses}},
    };
    return looks;
}

std::shared_ptr<AnimatorController> ControllerFor(const std::string& lookId) {
    static std::map<std::string, std::shared_ptr<AnimatorController>> made;
    auto& controller = made[lookId];
    if (controller) return controller;
    auto figure = Figures().find(lookId);
    const std::shared_ptr<AnimatorController> common = Controller();
    if (figure == Figures().end()) return controller = common;
    const PoseStyle& style = figure->second.Poses;
    // Rest values of every joint, read where she stands off stage.
    std::map<std::string, float> rest;
    for (const AnimationClip::Track& t : common->states().front().clip->tracks())
        rest[t.property] = t.keys.empty() ? 0 : t.keys.front().value;
    controller = std::make_shared<AnimatorController>();
    for (const AnimatorParameter& p : common->parameters()) {
        if (p.type == AnimatorParameterType::Int) controller->AddInt(p.name, static_cast<int>(p.defaultValue));
        else if (p.type == AnimatorParameterType::Bool) controller->AddBool(p.name, p.defaultValue != 0);
        else if (p.type == AnimatorParameterType::Trigger) controller->AddTrigger(p.name);
        else controller->AddFloat(p.name, p.defaultValue);
    }
    for (const AnimatorStateInfo& s : common->states()) {
        AnimatorStateInfo& state =
            controller->AddState(s.name, s.clip ? Restyle(*s.clip, style, rest) : nullptr, s.speed);
        state.timeParameter = s.timeParameter;
    }
    for (const AnimatorTransition& t : common->transitions()) controller->AddTransition(t.from, t.to) = t;
    return controller;
}

void FinishFigure(const Look& look, GirlController& girl) {
    Transform* root = girl.transform();
    AddAccessories(look, root);
    auto figure = Figures().find(look.Id);
    if (figure != Figures().end()) ShapeFigure(figure->second, root);
}

const PoseStyle& PosesOf(const std::string& lookId) {
    static const PoseStyle common;
    auto figure = Figures().find(lookId);
    return figure == Figures().end() ? common : figure->second.Poses;
}
}  // namespace CustomerTemplates
