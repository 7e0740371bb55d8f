// The Share action's picture and the desktop share sheet: what the picture shows where, and where the
// desktop puts it.
#include "album/screens/SharePicture.h"
#include "album/storage/CompletedLevelStorage.h"
#include "device/ShareSheet.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/render/Texture2D.h"
#include "support/GlTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {
// The colour of the picture at (x, y), counted from its top left.
Color At(const Image& image, int x, int y) {
    // Texel counts rows from the bottom, so y is turned over: y = 0 reads row Height - 1. The
    // bytes are scaled from 0..255 to the 0..1 range Color uses.
    const uint8_t* px = image.Texel(x, image.Height - 1 - y);
    return Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
}

// Each channel must pass by itself. The default of 0.12 is about 30 steps of 255, room for the
// small shifts that storing a picture as JPEG brings.
bool Near(Color a, Color b, float tolerance = 0.12f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv returned. A variable that was not set leaves old_ without a value,
        // which differs from one set to empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

class ShareTest : public GlTest {};

TEST_F(ShareTest, ThePictureLaysTheShirtFlatBesideTheSelfie) {
    auto* storage = Make<CompletedLevelStorage>("Album");
    Texture2D painted(64, 64, TextureFormat::RGB24), wear(8, 8, TextureFormat::RGB24), selfie(36, 64, TextureFormat::RGB24);
    painted.Fill(Color(0.9f, 0.1f, 0.1f));
    wear.Fill(Color(0.5f, 0.5f, 0.5f));
    selfie.Fill(Color(0.1f, 0.8f, 0.2f));
    auto level = storage->SaveNewLevel("Level_2", "outfit_tee", "tie_spiral", painted, wear, selfie, 5, false);

    std::string error;
    std::optional<SharePicture::Content> content = SharePicture::FromStoredLevel(*level, nullptr, "Day {0}", &error);
    ASSERT_TRUE(content) << error;
    EXPECT_EQ(content->FileStem, "dyehouse-Level_2");
    const Image picture = SharePicture::Compose(*content);
    // The samples below use fixed pixel positions, so a picture of another size ends the test
    // here.
    ASSERT_EQ(picture.Width, SharePicture::Width);
    ASSERT_EQ(picture.Height, SharePicture::Height);
    EXPECT_TRUE(Near(At(picture, 4, 4), Color::FromHex(0xFF6B8B))) << "the frame";
    EXPECT_TRUE(Near(At(picture, 72, 172), Color::FromHex(0x8FD3CB))) << "the table round the shirt";
    // The dye on the shirt's body, between the pale resist lines.
    float red = 0, green = 0;
    // 60 rows of 200 columns give the 12000 samples divided by below. A mean is used because
    // single pixels may fall on a pale line.
    for (int y = 560; y < 620; ++y)
        for (int x = 260; x < 460; ++x) red += At(picture, x, y).r, green += At(picture, x, y).g;
    EXPECT_GT(red / 12000, 0.7f) << "the dye on the shirt's body";
    // White would pass the red check too, so this bound tells dye from bare cloth: with green at
    // 0.1 in the dye and 1 in white, fewer than a third of the pixels may be white.
    EXPECT_LT(green / 12000, 0.4f);
    EXPECT_TRUE(Near(At(picture, 930, 460), Color(0.1f, 0.8f, 0.2f))) << "the selfie";
    EXPECT_FALSE(picture.EncodePng().empty());

    // Each way the picture cannot be made names what is missing.
    fs::remove(DataDir() / "selfie" / "Level_2.jpg");
    EXPECT_FALSE(SharePicture::FromStoredLevel(*level, nullptr, "Day {0}", &error));
    EXPECT_NE(error.find("selfie picture"), std::string::npos) << error;
    level->OutfitUID = "outfit_cape";
    // The pictures are handed over from memory, so the selfie file removed above plays no part and
    // the unknown outfit is what gets reported.
    EXPECT_FALSE(SharePicture::FromPictures(painted.Pixels(), selfie.Pixels(), level->OutfitUID, "", "Level_2",
                                            false, nullptr, "Day {0}", &error));
    EXPECT_NE(error.find("outfit_cape"), std::string::npos) << error;
    // Each of the four characters in "/../" becomes an underscore, so a UID cannot add folders to
    // the file name.
    EXPECT_EQ(SharePicture::FileStem("Level_4_VIP/../x"), "dyehouse-Level_4_VIP____x");
}

TEST_F(ShareTest, TheDesktopPutsThePictureInTheUsersPicturesFolderAndRecordsTheRequest) {
    const fs::path home = DataDir() / "home", config = DataDir() / "config";
    fs::create_directories(config);
    struct Case {
        const char* userDirs;  // the line in user-dirs.dirs, none: no such file
        bool withHome;
        // A path under $HOME is expanded and an absolute one is taken as it stands. The bare home
        // folder, a relative path or a missing file give Pictures under home, and without HOME the
        // result is empty.
        std::string want;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", true, (home / "Bilder").string()},
        {"XDG_PICTURES_DIR=\"/srv/pics\"", true, "/srv/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", true, (home / "Pictures").string()},
        {"XDG_PICTURES_DIR=\"pics; rm -rf\"", true, (home / "Pictures").string()},
        {nullptr, true, (home / "Pictures").string()},
        {nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userDirs ? c.userDirs : "(no user-dirs.dirs)");
        // Clears the previous row's file, which the rows without one depend on. Removing a file
        // that does not exist is no error, so the first round passes as well.
        fs::remove(config / "user-dirs.dirs");
        if (c.userDirs) std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << c.userDirs << "\n";
        ScopedEnv homeVar("HOME", c.withHome ? std::optional<std::string>(home.string()) : std::nullopt);
        ScopedEnv configVar("XDG_CONFIG_HOME", config.string());
        EXPECT_EQ(LocalShareSheet::UserPicturesFolder(), c.want);
    }

    // Two shares of the same shirt keep both pictures; each request is on record.
    LocalShareSheet sheet((DataDir() / "pictures").string());
    const ShareRequest request{{0x89, 'P', 'N', 'G'}, "dyehouse-Level_2", "My shirt"};
    // The two calls run in the order written, so the second finds the first one's file name taken
    // and gets the "-2" suffix.
    const ShareOutcome first = sheet.Share(request), second = sheet.Share(request);
    ASSERT_TRUE(first.Shared && second.Shared) << first.Error << second.Error;
    EXPECT_EQ(first.Path, (DataDir() / "pictures" / "Dyehouse" / "dyehouse-Level_2.png").string());
    EXPECT_EQ(second.Path, (DataDir() / "pictures" / "Dyehouse" / "dyehouse-Level_2-2.png").string());
    EXPECT_EQ(Files::ReadBytes(first.Path)->size(), 4u);
    const ShareOutcome nowhere = LocalShareSheet("").Share(request);
    EXPECT_FALSE(nowhere.Shared);
    const std::optional<std::string> record = Files::ReadText((DataDir() / LocalShareSheet::RequestsFile).string());
    ASSERT_TRUE(record);
    // The whole text is compared, which fixes the key order, one line per request and the order of
    // the calls. A failed share is recorded too, with its error in place of a path.
    EXPECT_EQ(*record, R"({"title":"My shirt","bytes":4,"shared":true,"path":")" + first.Path + "\"}\n" +
                           R"({"title":"My shirt","bytes":4,"shared":true,"path":")" + second.Path + "\"}\n" +
                           R"({"title":"My shirt","bytes":4,"shared":false,"error":")" + nowhere.Error + "\"}\n");
}
