// The dyehouse-dye tool end to end (run from the build folder, where the test runs): a pour on a folded
// shirt lands on several places of the texture, and bad input is refused with the valid choices.
#include "platform/core/Files.h"
#include "platform/render/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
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
        return 255 - std::min({t[0], t[1], t[2]}) > 60;
    };
    int places = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !dyed(x, y)) continue;
            ++places;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                    size_t i = static_cast<size_t>(n[1] * w + n[0]);
                    if (seen[i] || !dyed(n[0], n[1])) continue;
                    seen[i] = 1;
                    stack.push_back({n[0], n[1]});
                }
            }
        }
    return places;
}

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
    for (const char* tie : {"stripes", "spiral"}) {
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
