// The dyehouse-dye tool end to end (run from the build folder, where the test runs): a pour on a folded
// shirt lands on several places of the texture, each tie's pattern reads as its technique on the shirt
// opened and washed, and bad input is refused with the valid choices.
#include "album/storage/TimelapseStore.h"
#include "platform/core/Files.h"
#include "platform/render/Image.h"
#include "shirt/DyePattern.h"
#include "shirt/model/ShirtFold.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Runs the tool through the shell and returns its exit code, or -1 if it did not exit normally.
// Both output streams go to dye.log in dir, which each call overwrites, so the text is read back
// before returning. The arguments are pasted in unquoted, so paths in them must not contain
// spaces.
int RunTool(const std::string& arguments, std::string* output = nullptr, const std::filesystem::path& dir = {}) {
    const std::string log = (dir.empty() ? std::filesystem::temp_directory_path() : dir).string() + "/dye.log";
    const std::string command = "./dyehouse-dye " + arguments + " >" + log + " 2>&1";
    const int status = std::system(command.c_str());
    if (output) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        *output = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Separate patches of dye in a painted texture (4-connected texels clearly off white).
int DyedPlaces(const Image& image) {
    const int w = image.Width, h = image.Height;
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    auto dyed = [&](int x, int y) {
        const uint8_t* t = image.Texel(x, y);
        // Judged by the darkest channel, so a strong colour counts even if another channel is
        // full: (32, 80, 208) gives 223 and is dyed, a faint (220, 230, 255) gives 35 and is not.
        return 255 - std::min({t[0], t[1], t[2]}) > 60;
    };
    int places = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !dyed(x, y)) continue;
            ++places;
            // Flood fill with a stack of its own instead of recursion, so a large patch cannot
            // exhaust the call stack.
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                // Texels that touch only at a corner are not joined and count as separate places.
                const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                    size_t i = static_cast<size_t>(n[1] * w + n[0]);
                    if (seen[i] || !dyed(n[0], n[1])) continue;
                    // Marked when pushed, not when popped, so a texel reached from several
                    // neighbours goes on the stack once.
                    seen[i] = 1;
                    stack.push_back({n[0], n[1]});
                }
            }
        }
    return places;
}

// Paints one pour and counts where it landed. An output that is missing or cannot be decoded gives
// -1, which can never equal the single place expected of the flat shirt. Tie and fold are part of
// the file name, so no run can read the picture of another.
int PlacesOfOnePour(const std::string& tie, const std::string& fold, const std::filesystem::path& dir) {
    const std::string out = (dir / ("painted-" + tie + "-" + fold + ".png")).string();
    EXPECT_EQ(RunTool("--outfit tee --tie " + tie + " --fold " + fold + " --pour 0.35,0.65,2050d0 --size 64 "
                      "--frames 4 --out " + out, nullptr, dir),
              0);
    auto bytes = Files::ReadBytes(out);
    if (!bytes) return -1;
    auto image = Image::Decode(*bytes);
    if (!image) return -1;
    EXPECT_EQ(image->Width, 64);
    return DyedPlaces(*image);
}
}  // namespace

TEST(DyehouseDyeTool, OnePourOnAFoldedShirtLandsOnMorePlacesThanOnTheFlatOne) {
    if (!std::filesystem::exists("dyehouse-dye")) GTEST_SKIP() << "dyehouse-dye is not built here";
    const auto dir = MakeTempDir("dyehouse-dye");
    // (A pour on the spiral goes through the layers of one pleat, which lie side by side on the cloth.)
    for (const char* tie : {"stripes", "crumple"}) {
        SCOPED_TRACE(tie);
        const int flat = PlacesOfOnePour(tie, "0", dir);
        const int folded = PlacesOfOnePour(tie, "1", dir);
        EXPECT_EQ(flat, 1);
        EXPECT_GT(folded, flat);
    }
    const std::string shirt = (dir / "shirt.png").string();
    ASSERT_EQ(RunTool("--outfit longsleeve --tie bullseye --pour 0.5,0.5 --size 32 --frames 1 --out " +
                          (dir / "p.png").string() + " --unfolded " + shirt,
                      nullptr, dir),
              0);
    auto picture = Files::ReadBytes(shirt);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Image::Decode(*picture));
    std::filesystem::remove_all(dir);
}

namespace {
std::string Pour(float x, float y, const char* dye) {
    char text[64];
    std::snprintf(text, sizeof text, " --pour %.3f,%.3f,%s", x, y, dye);
    return text;
}
DyePattern::Rgb Dye(unsigned rgb) {
    return {static_cast<float>(rgb >> 16) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
}

// The tee folded and tied as the tool ties it: the box of the bundle seen from above, in which the
// tool's pours are fractions, and where a place on the table lies in the opened shirt's picture.
struct TiedTee {
    const ShirtShape& Shape;
    Vec2 Lo{1e9f}, Hi{-1e9f};
    explicit TiedTee(ShirtTie tie) : Shape(ShirtShape::Of(ShirtOutfit::Tee, tie)) {
        std::vector<Vec3> folded;
        Shape.Program->Deform(Shape.Cloth->vertices(), {1, 1, 0}, folded);
        for (const Vec3& p : folded) {
            Lo = glm::min(Lo, Vec2(p.x, p.z));
            Hi = glm::max(Hi, Vec2(p.x, p.z));
        }
    }
    Vec2 At(Vec2 fraction) const { return Lo + (Hi - Lo) * fraction; }
    static Vec2 Pixel(Vec2 xz, int size) {
        return (xz / ShirtFoldProgram::ClothSize + Vec2(0.5f)) * static_cast<float>(size);
    }
};
const char* const kWedgeDyes[] = {"e8336f", "f2b51c", "2f7de1"};
// Which of three wedges about `middle` a place lies in.
int Wedge(Vec2 place, Vec2 middle) {
    const float a = std::atan2(place.y - middle.y, place.x - middle.x) + DyePattern::kPi;
    return std::min(2, static_cast<int>(a / (2 * DyePattern::kPi / 3)));
}

// How a tie-dyer pours each tie, and what the opened shirt must show for it.
struct TieCase {
    const char* Tie;
    std::function<std::string()> Pours;
    const char* Measure;
    std::function<float(const DyePattern::Picture&)> Value;
    float AtLeast;
};

const TieCase kTieCases[] = {
    // Three colours in wedges round the disc, a little apart: each must wind into an arm.
    {"spiral",
     [] {
         std::string pours;
         const char* dyes[] = {"e8336f", "f2b51c", "2f7de1"};
         for (float r : {0.45f, 0.36f, 0.27f, 0.18f})
             for (int k = 0; k < 3; ++k)
                 for (int a = 0; a < 90; a += 10) {
                     const float t = static_cast<float>(k * 120 + 20 + a) * DyePattern::kPi / 180;
                     pours += Pour(0.5f + r * std::cos(t), 0.5f + r * std::sin(t), dyes[k]);
                 }
         return pours;
     },
     "turn of each colour's arm from the inner to the outer half (degrees)",
     [](const DyePattern::Picture& p) { return DyePattern::ArmTurn(p, {Dye(0xe8336f), Dye(0xf2b51c), Dye(0x2f7de1)}); },
     90},
    // A colour to each stretch of the cone: rings.
    {"bullseye",
     [] {
         std::string pours;
         const char* dyes[] = {"e8336f", "f2682a", "f2b51c", "23a86b", "2f7de1"};
         for (int row = 0; row < 20; ++row)
             for (float x : {0.3f, 0.45f, 0.6f, 0.75f})
                 pours += Pour(x, 0.03f + 0.05f * static_cast<float>(row), dyes[row / 4]);
         return pours;
     },
     "colour change from ring to ring over the change round a ring",
     [](const DyePattern::Picture& p) { return DyePattern::RingBanding(p, 12, 16, 16); }, 2.5f},
    // Each section of the strip between two bands filled with one colour: rows.
    {"stripes",
     [] {
         std::string pours;
         const char* dyes[] = {"e8336f", "f2b51c", "2f7de1", "23a86b", "8a3fd1"};
         for (int s = 0; s < 5; ++s)
             for (float y : {0.2f, 0.5f, 0.8f})
                 for (float x : {0.15f, 0.35f, 0.55f, 0.75f, 0.9f})
                     pours += Pour(x, (static_cast<float>(s) + y) / 5, dyes[s]);
         return pours;
     },
     "colour change from row to row over the change along a row",
     [](const DyePattern::Picture& p) { return DyePattern::RowBanding(p, 24); }, 4},
    // A colour to each stretch of the slanted strip: V stripes pointing down to the middle.
    {"chevron",
     [] {
         std::string pours;
         const char* dyes[] = {"e8336f", "f2b51c", "2f7de1", "23a86b", "8a3fd1"};
         for (int j = 0; j < 12; ++j)
             for (int i = 0; i < 12; ++i) {
                 const float x = (static_cast<float>(i) + 0.5f) / 12, y = (static_cast<float>(j) + 0.5f) / 12;
                 pours += Pour(x, y, dyes[std::min(4, static_cast<int>((0.57f * x + 0.82f * y) / 1.39f * 5))]);
             }
         return pours;
     },
     "colour change from V to V over the change along a V",
     [](const DyePattern::Picture& p) { return DyePattern::ChevronBanding(p, 24, 0.7f); }, 4},
    // A colour to each stretch of the gathered bundle, from the heart's middle out: nested hearts.
    {"heart",
     [] {
         std::string pours;
         const char* dyes[] = {"e8336f", "f2682a", "f2b51c", "23a86b", "2f7de1"};
         for (int column = 0; column < 20; ++column)
             for (int row = 0; row < 10; ++row)
                 pours += Pour(0.025f + 0.05f * static_cast<float>(column), 0.05f + 0.1f * static_cast<float>(row), dyes[column / 4]);
         return pours;
     },
     "colour change from heart to heart over the change round a heart",
     [](const DyePattern::Picture& p) {
         const float size = static_cast<float>(p.Size());
         return DyePattern::Banding(
             p, 12, 16,
             [&](int x, int y) { return static_cast<int>(ShirtFoldProgram::HeartShare(Vec2(x, y) / size) / 0.2f); },
             [&](int x, int y) {
                 const float a = std::atan2(static_cast<float>(y) - p.CentreY(), static_cast<float>(x) - p.CentreX());
                 return std::min(15, static_cast<int>((a + DyePattern::kPi) / (2 * DyePattern::kPi) * 16));
             });
     },
     2.5f},
    // Three colours in wedges round each rosette: each opens into winding arms of its own.
    {"sunburst",
     [] {
         const TiedTee tee(ShirtTie::Sunburst);
         std::string pours;
         for (int j = 0; j < 40; ++j)
             for (int i = 0; i < 40; ++i) {
                 const Vec2 f((static_cast<float>(i) + 0.5f) / 40, (static_cast<float>(j) + 0.5f) / 40), at = tee.At(f);
                 for (const ShirtBand& b : tee.Shape.Program->Bands())
                     if (glm::distance(at, Vec2(b.Centre.x, b.Centre.z)) < b.HalfWidth * 1.3f)
                         pours += Pour(f.x, f.y, kWedgeDyes[Wedge(at, Vec2(b.Centre.x, b.Centre.z))]);
             }
         return pours;
     },
     "least over the rosettes of the colour change from arm to arm over the change out along an arm, the "
     "arms winding as they show best",
     [](const DyePattern::Picture& p) {
         const auto& bands = TiedTee(ShirtTie::Sunburst).Shape.Program->Bands();
         float least = 1e9f;
         for (const ShirtBand& b : bands) {
             float spacing = 1e9f;
             for (const ShirtBand& o : bands)
                 if (&o != &b) spacing = std::min(spacing, glm::distance(Vec2(b.Centre.x, b.Centre.z), Vec2(o.Centre.x, o.Centre.z)));
             const Vec2 at = TiedTee::Pixel(Vec2(b.Centre.x, b.Centre.z), p.Size());
             const DyePattern::Arms arms = DyePattern::BestArms(p, at.x, at.y, 0.45f * spacing / ShirtFoldProgram::ClothSize * static_cast<float>(p.Size()));
             std::printf("  rosette at %.0f,%.0f: %.2f turning %.0f degrees\n", at.x, at.y, arms.Banding, arms.Turn * 180 / DyePattern::kPi);
             // Arms that show best straight are a pinwheel, not a twisted rosette.
             least = std::min(least, arms.Turn != 0 ? arms.Banding : 0.0f);
         }
         return least;
     },
     1.5f},
    // Three colours to the corners of the clamped triangle: the opened shirt repeats across and along a
    // slant of sixty degrees, the kaleidoscope of mirrored triangles.
    {"itajime",
     [] {
         std::string pours;
         for (int j = 0; j < 14; ++j)
             for (int i = 0; i < 14; ++i) {
                 const Vec2 f((static_cast<float>(i) + 0.5f) / 14, (static_cast<float>(j) + 0.5f) / 14);
                 pours += Pour(f.x, f.y, kWedgeDyes[Wedge(f, Vec2(0.5f))]);
             }
         return pours;
     },
     "colour change from the shirt to itself shifted by other steps over that by its repeat, the lesser of "
     "across and at 60 degrees",
     [](const DyePattern::Picture& p) {
         return std::min(DyePattern::Repeat(p, 0, 40, 250), DyePattern::Repeat(p, 60, 40, 250));
     },
     1.5f},
    // Splashes all over: white veins between the colours.
    {"crumple",
     [] {
         std::string pours;
         const char* dyes[] = {"e8336f", "f2b51c", "2f7de1"};
         for (int i = 0; i < 35; ++i)
             pours += Pour(0.1f + 0.2f * static_cast<float>(i % 5), 0.1f + 0.12f * static_cast<float>(i / 5), dyes[i * 7 % 3]);
         return pours;
     },
     "share of the dyed shirt left white by the resist",
     [](const DyePattern::Picture& p) { return DyePattern::Resist(p).Share; }, 0.05f},
};
}  // namespace

// The pattern each tie leaves on the shirt as the player sees it once it is washed and opened (the resist
// marks and the cloth's shading in), measured for its technique; every tie also shows white lines whose
// width varies along them, as they do under bands and folds on cotton.
TEST(DyehouseDyeTool, EachTieLeavesItsTechniquesPattern) {
    if (!std::filesystem::exists("dyehouse-dye")) GTEST_SKIP() << "dyehouse-dye is not built here";
    const auto dir = MakeTempDir("dyehouse-dye-ties");
    for (const TieCase& c : kTieCases) {
        SCOPED_TRACE(c.Tie);
        const std::string shirt = (dir / (std::string(c.Tie) + ".png")).string();
        std::string said;
        ASSERT_EQ(RunTool(std::string("--outfit tee --tie ") + c.Tie + c.Pours() + " --size 96 --frames 30 --out " +
                              (dir / "painted.png").string() + " --unfolded " + shirt,
                          &said, dir),
                  0)
            << said;
        auto bytes = Files::ReadBytes(shirt);
        ASSERT_TRUE(bytes);
        auto image = Image::Decode(*bytes);
        ASSERT_TRUE(image);
        const DyePattern::Picture picture(*image);
        const float value = c.Value(picture);
        const DyePattern::ResistLines lines = DyePattern::Resist(picture);
        std::printf("%-8s %s: %.2f (at least %.2f); resist %.3f of the dyed shirt, width spread %.2f\n", c.Tie,
                    c.Measure, value, c.AtLeast, lines.Share, lines.WidthSpread);
        EXPECT_GE(value, c.AtLeast) << c.Measure;
        EXPECT_GT(lines.Share, 0.01f);
        EXPECT_GT(lines.WidthSpread, 0.42f);
    }
    std::filesystem::remove_all(dir);
}

TEST(DyehouseDyeTool, BadIdsAndValuesNameTheValidChoices) {
    if (!std::filesystem::exists("dyehouse-dye")) GTEST_SKIP() << "dyehouse-dye is not built here";
    const auto dir = MakeTempDir("dyehouse-dye-bad");
    const std::string out = " --out " + (dir / "x.png").string();
    struct Case {
        std::string arguments, says;
    } cases[] = {
        {"--outfit poncho --tie spiral" + out, "no outfit 'poncho'"},
        {"--outfit tee --tie knot" + out, "no tie 'knot'"},
        {"--outfit tee --tie spiral --fold 1.5" + out, "--fold takes 0..1"},
        {"--outfit tee --tie spiral --pour 0.5" + out, "--pour takes X,Y[,RRGGBB]"},
        {"--outfit tee --tie spiral --pour 0.5,0.5,blue" + out, "--pour takes X,Y[,RRGGBB]"},
        {"--outfit tee --tie spiral --frames -3" + out, "--frames takes"},
        {"--outfit tee --tie spiral", "--out PATH is required"},
        {"--tie spiral" + out, "--outfit ID is required"},
        {"--outfit tee --tie spiral --colour red" + out, "unknown option '--colour'"},
        {"--replay r.json --tie knot" + out, "no tie 'knot'"},
        {"--replay r.json --fold 1" + out, "with --replay only --out, --out-frames, --frame-size, --outfit and --tie apply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string said;
        EXPECT_EQ(RunTool(c.arguments, &said, dir), 2);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find("outfits: tee, tank, longsleeve, crop, hoodie, dress; ties: spiral, stripes, bullseye, crumple"),
                  std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    std::filesystem::remove_all(dir);
}

namespace {
// A small dyeing's record as the level keeps it: the fold, three bands, two pours and the dye creeping.
TimelapseRecord SmallTimelapseRecord() {
    TimelapseRecord r;
    r.Dye.Sim.TextureSize = 32;
    constexpr float kDt = 1.0f / 60.0f;
    float clock = 5;
    for (int pour = 0; pour < 2; ++pour) {
        const Vec2 at(0.4f + 0.2f * static_cast<float>(pour), 0.5f);
        r.Dye.Add(kDt, clock, {{at, 0.12f, 0.8f}}, {{at, 0.1f, pour ? Color(0.1f, 0.3f, 0.9f) : Color(0.9f, 0.2f, 0.3f)}});
        for (int i = 0; i < 40; ++i, clock += kDt) r.Dye.Add(kDt, clock, {}, {});
    }
    r.Cloth.Outfit = "tee";
    r.Cloth.Tie = "bullseye";
    r.Cloth.Fold = {{0.5f, 0}, {1, 0.2f}, {1.5f, 0.7f}, {2, 1}};
    r.Cloth.Bands = {2.5f, 2.9f, 3.3f};
    r.Cloth.Tightened = 3.6f;
    r.Cloth.Untied = 9;
    return r;
}

// Texels clearly of a dye (far from white and from the table's green-blue).
int DyedFrameTexels(const Image& image) {
    int dyed = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* t = image.Texel(x, y);
            dyed += (t[0] > 150 && t[1] < 110) || (t[2] > 150 && t[0] < 80 && t[1] < 130);
        }
    return dyed;
}

std::optional<Image> ReadFramePng(const std::filesystem::path& path) {
    const auto bytes = Files::ReadBytes(path.string());
    return bytes ? Image::Decode(*bytes) : std::nullopt;
}
}  // namespace

// --replay writes the time-lapse as the album plays it, frame by frame from the flat white shirt to the
// opened, dyed one, and the painted texture it ends in; a record kept before records named their shirt
// gives its painted texture, but its frames only with the shirt named.
TEST(DyehouseDyeTool, ReplayWritesTheWholeTimeLapseAndItsPaintedResult) {
    if (!std::filesystem::exists("dyehouse-dye")) GTEST_SKIP() << "dyehouse-dye is not built here";
    const auto dir = MakeTempDir("dyehouse-dye-replay");
    const TimelapseRecord record = SmallTimelapseRecord();
    const std::string file = (dir / "record.json").string(), old = (dir / "old.json").string();
    ASSERT_TRUE(Files::WriteText(file, record.ToJson()));
    ASSERT_TRUE(Files::WriteText(old, record.Dye.ToJson()));
    std::string said;
    ASSERT_EQ(RunTool("--replay " + file + " --out " + (dir / "painted.png").string() + " --frame-size 96 --out-frames " +
                          (dir / "frames").string(),
                      &said, dir),
              0)
        << said;
    EXPECT_NE(said.find(", 300 frames in "), std::string::npos) << said;
    const std::optional<Image> first = ReadFramePng(dir / "frames" / "frame-0001.png");
    const std::optional<Image> last = ReadFramePng(dir / "frames" / "frame-0300.png");
    ASSERT_TRUE(first && last);
    EXPECT_FALSE(std::filesystem::exists(dir / "frames" / "frame-0301.png"));
    EXPECT_EQ(first->Width, 96);
    EXPECT_EQ(DyedFrameTexels(*first), 0) << "the shirt starts undyed";
    EXPECT_GT(DyedFrameTexels(*last), 10) << "and ends open with its dye";
    const std::optional<Image> painted = ReadFramePng(dir / "painted.png");
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->Width, 32);
    EXPECT_GT(DyedFrameTexels(*painted), 0);

    EXPECT_EQ(RunTool("--replay " + old + " --out-frames " + (dir / "old").string(), &said, dir), 2);
    EXPECT_NE(said.find("names no outfit and tie: give --outfit ID and --tie ID"), std::string::npos) << said;
    const std::string oldPainted = (dir / "old.png").string();
    ASSERT_EQ(RunTool("--replay " + old + " --out " + oldPainted, &said, dir), 0) << said;
    const std::optional<Image> same = ReadFramePng(oldPainted);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->Pixels, painted->Pixels) << "the cloth's part changes nothing of the dye";
    std::filesystem::remove_all(dir);
}
