// dyehouse-dye: a pattern tool for designers. Folds a shirt, ties its bands, pours dye on it, runs the
// fluid and writes the painted texture (the shirt's texture space) and, on request, the shirt unfolded
// and washed, seen from above.
//
//   dyehouse-dye --outfit ID --tie ID [--fold 0..1] --pour X,Y[,RRGGBB] ... [--frames N] --out painted.png
//                [--folded folded.png] [--unfolded shirt.png] [--size N]
//   dyehouse-dye --replay RECORD.json [--out painted.png] [--out-frames DIR [--frame-size N]]
//                [--outfit ID --tie ID]
//
// X and Y of a pour are fractions of the folded shirt's bounding box seen from above (X to the right,
// Y towards the neck). Each pour is one drop of the dye tool: a splat and an impulse on every layer of
// cloth under it. --fold defaults to 1 (fully folded), --frames to 60 (of 1/60 s), --size (the dye
// texture's side) to 512. A bad id or value prints the valid choices and exits 2.
//
// --replay runs a finished shirt's recorded dyeing again (the album keeps one per shirt in the data
// folder's "timelapse" folder) and writes its painted texture, or its whole time-lapse frame by frame as
// the album plays it, --frame-size (default 720) texels a side (--outfit and --tie name the shirt of a
// record kept before records named it).
#include "Replay.h"
#include "art/models/ShirtTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/core/Files.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
const char* kUsage =
    "usage: dyehouse-dye --outfit ID --tie ID [--fold 0..1] --pour X,Y[,RRGGBB] ... [--frames N] "
    "--out painted.png [--folded folded.png] [--unfolded shirt.png] [--size N]\n"
    "       dyehouse-dye --replay RECORD.json [--out painted.png] [--out-frames DIR [--frame-size N]]\n"
    "                    [--outfit ID --tie ID]\n"
    "  outfits: tee, tank, longsleeve, crop, hoodie, dress; ties: spiral, stripes, bullseye, crumple, chevron,\n"
    "    heart, sunburst, itajime\n"
    "  X,Y: fractions 0..1 of the folded shirt seen from above; RRGGBB: the dye (default a palette)\n";

// The workshop's dyes, used in turn by pours that name no colour.
const unsigned kPalette[] = {0xe8336f, 0x2f7de1, 0xf2b51c, 0x23a86b, 0x8a3fd1, 0xf2682a};

// One parsed --pour: a place as fractions of the folded shirt's bounding box, and the dye to drop
// there.
struct Pour {
    Vec2 At{0.5f};
    Color Dye;
};

// Hands back the exit status so that main can write "return Fail(...)". It is called while the
// options are read and checked, before the window is open, so there is nothing to close first.
int Fail(const std::string& message) {
    std::fprintf(stderr, "dyehouse-dye: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// The whole text must be a number: strtof stops at the first character it cannot use, so "0.5x"
// leaves end on the x and is refused. strtof also reads "nan" and "inf", which isfinite turns
// away. The target is overwritten even on failure, so callers must give up when this returns
// false.
bool ParseFloat(const std::string& text, float* out) {
    char* end = nullptr;
    *out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(*out);
}

// Both bounds are allowed values, and the target is left alone on failure. A number too big for
// long comes back from strtol as the largest long, which lies outside the ranges used here, so it
// is refused before the narrowing cast.
bool ParseInt(const std::string& text, int lo, int hi, int* out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0' || v < lo || v > hi) return false;
    *out = static_cast<int>(v);
    return true;
}

// The index picks the dye when the text names none, wrapping round the palette: with six dyes,
// index 7 takes entry 1. Pours with their own colour count towards the index too, so they use up a
// turn.
std::optional<Pour> ParsePour(const std::string& text, size_t index) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    Pour pour;
    // The number of parts is tested first, because the later conditions read parts[0] and
    // parts[1]. The edges 0 and 1 are allowed.
    if (parts.size() < 2 || parts.size() > 3 || !ParseFloat(parts[0], &pour.At.x) ||
        !ParseFloat(parts[1], &pour.At.y) || pour.At.x < 0 || pour.At.x > 1 || pour.At.y < 0 || pour.At.y > 1)
        return std::nullopt;
    unsigned rgb = kPalette[index % std::size(kPalette)];
    if (parts.size() == 3) {
        // Length and digits are checked before strtoul, which would otherwise accept a sign,
        // leading spaces or "0x" and stop quietly at a wrong character.
        if (parts[2].size() != 6 || parts[2].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        rgb = static_cast<unsigned>(std::strtoul(parts[2].c_str(), nullptr, 16));
    }
    pour.Dye = Color::FromHex(rgb);
    return pour;
}

// A missing texture counts as a failed write, so callers have a single case to report.
bool WritePng(const std::string& path, const std::shared_ptr<Texture2D>& texture) {
    return texture && Files::WriteBytes(path, texture->EncodeToPNG());
}

// The shirt seen straight down, fitted to the picture.
std::shared_ptr<Texture2D> TopView(World& world, int side) {
    RenderTexture target(side, side, 24, RenderTextureFormat::RGBA8);
    Camera* camera = nullptr;
    {
        ConstructionScope building(world);
        camera = world.CreateObject("TopView", nullptr)->AddComponent<Camera>();
        camera->orthographic = true;
        // The orthographic size is half the height of the view, so half of ClothSize makes the
        // whole cloth span the square picture.
        camera->orthographicSize = ShirtFoldProgram::ClothSize * 0.5f;
        camera->backgroundColor = Color::FromHex(0xffe3d3);
        camera->transform()->localPosition = Vec3(0, 5, 0);
        camera->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));
        camera->targetTexture = &target;
    }
    // Renders directly instead of stepping the world, so the shirt's pose does not move on while
    // its picture is taken.
    camera->Render();
    auto picture = Graphics::ReadPixels(target);
    // The camera holds a plain pointer to the local target, which ends with this function, so it
    // is cleared before the target goes.
    camera->targetTexture = nullptr;
    world.Destroy(camera->gameObject());
    return picture;
}
}  // namespace

// The replay's options: --replay FILE with --out and --out-frames; nothing when --replay is not given.
std::optional<int> Replay(int argc, char** argv) {
    std::string record, out, frames;
    bool replay = false;
    for (int i = 1; i < argc; ++i) replay = replay || std::string(argv[i]) == "--replay";
    if (!replay) return std::nullopt;
    std::optional<ShirtOutfit> outfit;
    std::optional<ShirtTie> tie;
    int frameSize = 720;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Fail("option '" + arg + "' needs a value or is unknown");
        const std::string v = argv[++i];
        if (arg == "--replay") record = v;
        else if (arg == "--frame-size") {
            if (!ParseInt(v, 64, 2048, &frameSize)) return Fail("--frame-size takes 64..2048, not '" + v + "'");
        }
        else if (arg == "--out") out = v;
        else if (arg == "--out-frames") frames = v;
        else if (arg == "--outfit") {
            if (!(outfit = ShirtKinds::OutfitFromId(v))) return Fail("no outfit '" + v + "'");
        } else if (arg == "--tie") {
            if (!(tie = ShirtKinds::TieFromId(v))) return Fail("no tie '" + v + "'");
        } else {
            return Fail("with --replay only --out, --out-frames, --frame-size, --outfit and --tie apply, not '" +
                        arg + "'");
        }
    }
    return ReplayRecord(record, out, frames, outfit, tie, frameSize);
}

int main(int argc, char** argv) {
    if (const std::optional<int> replayed = Replay(argc, argv)) return *replayed;
    std::optional<ShirtOutfit> outfit;
    std::optional<ShirtTie> tie;
    float fold = 1;
    int frames = 60, size = 512;
    std::string out, folded, unfolded;
    std::vector<Pour> pours;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (i + 1 >= argc) return Fail("option '" + arg + "' needs a value or is unknown");
        const std::string v = argv[++i];
        if (arg == "--outfit") {
            if (!(outfit = ShirtKinds::OutfitFromId(v))) return Fail("no outfit '" + v + "'");
        } else if (arg == "--tie") {
            if (!(tie = ShirtKinds::TieFromId(v))) return Fail("no tie '" + v + "'");
        } else if (arg == "--fold") {
            if (!ParseFloat(v, &fold) || fold < 0 || fold > 1) return Fail("--fold takes 0..1, not '" + v + "'");
        } else if (arg == "--pour") {
            auto pour = ParsePour(v, pours.size());
            if (!pour) return Fail("--pour takes X,Y[,RRGGBB] with X and Y in 0..1, not '" + v + "'");
            pours.push_back(*pour);
        } else if (arg == "--frames") {
            if (!ParseInt(v, 0, 100000, &frames)) return Fail("--frames takes 0..100000, not '" + v + "'");
        } else if (arg == "--size") {
            if (!ParseInt(v, 8, 4096, &size)) return Fail("--size takes 8..4096, not '" + v + "'");
        } else if (arg == "--out") {
            out = v;
        } else if (arg == "--folded") {
            folded = v;
        } else if (arg == "--unfolded") {
            unfolded = v;
        } else {
            return Fail("unknown option '" + arg + "'");
        }
    }
    if (!outfit) return Fail("--outfit ID is required");
    if (!tie) return Fail("--tie ID is required");
    if (out.empty()) return Fail("--out PATH is required");

    std::string error;
    Window::Options options;
    options.width = 64;
    options.height = 64;
    options.title = "dyehouse-dye";
    options.samples = 0;  // it draws into textures only; the window is there for the GL context
    if (!Window::Open(options, &error)) {
        std::fprintf(stderr, "dyehouse-dye: %s\n", error.c_str());
        return 1;
    }
    RenderSettings::lightDirection = Vec3(-0.45f, 0.8f, -0.55f);
    RenderSettings::ambientColor = Color(0.55f, 0.54f, 0.6f, 1);
    int status = 0;
    {
        const float dt = 1.0f / 60.0f;
        World world;
        world.SetFixedStep(dt);
        FluidSimulation* fluid = nullptr;
        FluidPaintTool* tool = nullptr;
        TShirtController* shirt = nullptr;
        {
            ConstructionScope building(world);
            fluid = world.CreateObject("FluidSimulation", nullptr)->AddComponent<FluidSimulation>();
            fluid->TextureSize = size;
            fluid->UseClothSettings();
            tool = world.CreateObject("FluidPaintTool", nullptr)->AddComponent<FluidPaintTool>();
            tool->FluidSimulation = fluid;
            tool->PaintLayer = Physics::LayerMaskOf({ShirtLayers::Cloth});
            tool->SetEnabled(false);
            shirt = world.Instantiate(ShirtTemplates::Build(*outfit, *tie), nullptr);
            tool->CurrentShirt = [shirt]() -> IPaintableShirt* { return shirt; };
        }
        if (GameObject* bands = shirt->RubberBandsHolder) {
            bands->transform()->localPosition = Vec3(0.0f);
            bands->transform()->localRotation = Quat(1, 0, 0, 0);
        }
        if (!fluid->GetFluidTexture() || !fluid->GetFluidTexture()->IsCreated()) {
            std::fprintf(stderr, "dyehouse-dye: cannot make %dx%d render textures here; try a smaller --size\n",
                         size, size);
            status = 2;
        } else {
            // Fold, tie the bands one after the other, pull them tight, and bake what the dye meets (the
            // dye rests meanwhile).
            fluid->SetEnabled(false);
            shirt->Fold->SetFold(fold);
            world.StepSeconds(0.1f);
            for (Animator* band : shirt->RubberBandsAnimators) {
                band->SetTrigger("Tie");
                world.StepSeconds(0.4f);
            }
            for (Animator* band : shirt->RubberBandsAnimators) band->SetTrigger("Tighten");
            shirt->TShirtAnimator->SetTrigger("Tighten");
            shirt->TShirtAnimator->SetBool("IsTighten", true);
            world.StepSeconds(0.6f);
            shirt->Fold->SetMeshCollider();

            const Bounds box = shirt->Fold->MeshCollider->worldBounds();
            int dropped = 0, layers = 0;
            for (const Pour& pour : pours) {
                const Vec3 from(box.min.x + (box.max.x - box.min.x) * pour.At.x, box.max.y + 1.0f,
                                box.min.z + (box.max.z - box.min.z) * pour.At.y);
                RaycastHit hit;
                if (!Physics::Raycast(Ray(from, Vec3(0, -1, 0)), hit, Physics::Infinity, tool->PaintLayer)) {
                    std::fprintf(stderr, "dyehouse-dye: the pour at %.3f,%.3f misses the shirt\n", pour.At.x,
                                 pour.At.y);
                    continue;
                }
                tool->PaintColor = pour.Dye;
                tool->LastHitPosition = Vec3(0.0f);
                const size_t before = fluid->Splats.size();
                tool->Drop(PourHit{hit.point, hit.textureCoord, true}, Vec3(0, -1, 0));
                layers += static_cast<int>(fluid->Splats.size() - before);
                ++dropped;
            }
            fluid->SetEnabled(true);
            for (int f = 0; f < frames; ++f) world.Step(dt);
            if (!WritePng(out, tool->GetPaintedTexture())) {
                std::fprintf(stderr, "dyehouse-dye: cannot write %s\n", out.c_str());
                status = 1;
            }
            if (status == 0 && !folded.empty()) {
                // Still folded and banded, the dye showing as it lies.
                shirt->SetFluidTexture(fluid->GetFluidTexture());
                if (!WritePng(folded, TopView(world, 512))) {
                    std::fprintf(stderr, "dyehouse-dye: cannot write %s\n", folded.c_str());
                    status = 1;
                }
            }
            if (status == 0 && !unfolded.empty()) {
                // Washed and opened: the dye stays as it is, the resist marks show, the bands come off.
                fluid->SetEnabled(false);
                shirt->SetFluidTexture(fluid->GetFluidTexture());
                shirt->ApplyOverlay(0.0f);
                for (Animator* band : shirt->RubberBandsAnimators) band->SetTrigger("Untie");
                world.StepSeconds(0.5f);
                shirt->TShirtAnimator->SetFloat("Progress", 0);
                shirt->TShirtAnimator->SetTrigger("Release");
                shirt->TShirtAnimator->SetBool("IsTighten", false);
                world.StepSeconds(1.2f);
                if (!WritePng(unfolded, TopView(world, 512))) {
                    std::fprintf(stderr, "dyehouse-dye: cannot write %s\n", unfolded.c_str());
                    status = 1;
                }
            }
            if (status == 0)
                std::printf("dyehouse-dye: %s folded %.2f as %s, %d of %zu pours on the shirt through %d layers, "
                            "%d frames -> %s\n",
                            ShirtKinds::Id(*outfit), fold, ShirtKinds::Id(*tie), dropped, pours.size(), layers,
                            frames, out.c_str());
        }
    }
    Window::Close();
    return status;
}
