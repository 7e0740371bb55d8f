/*
 * Tests how the album is stored on disk and how its pictures are read back. Each test works in its
 * data folder: it makes a storage component, which reads completed.json as it starts, saves levels
 * or plants files by hand, and then checks the entries in memory and the files. Pictures load
 * either at once with Load or through the LoadAsync routine, whose bytes come from a worker thread
 * and which needs frames to finish. Anything to be read at start must therefore be written before
 * Storage() is called, and asynchronous loads need FramesWhile.
 */
#include "album/storage/CompletedLevelStorage.h"
#include "album/screens/CompletedLevelStorageDebug.h"
#include "album/storage/StoredLevel.h"
#include "localization/LogCapture.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/GlTest.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>

namespace fs = std::filesystem;

namespace {
std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24);
    t->Fill(c);
    return t;
}

// Makes one index entry that lacks "uid" and "vip", which the caller adds through `extra`. Since
// `extra` comes last it can also repeat a key, as the case with a second "likes" does.
std::string Entry(const std::string& extra) {
    return R"({"outfit":"tee","tie":"spiral","painted":"/p","thumbnail":"/t","selfie":"/s","likes":"3",)" + extra +
           "}";
}

int Count(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}
}  // namespace

class AlbumTest : public GlTest {
protected:
    // Each call makes a new component that reads the index found on disk at that moment, which is
    // how tests imitate another run of the program.
    CompletedLevelStorage* Storage() {
        return Make<CompletedLevelStorage>("Album");
    }
    // Steps frames while the condition holds, giving the worker thread real time (at most ~5 s).
    void FramesWhile(const std::function<bool()>& condition) {
        // Returns quietly when the tries run out, so the caller has to check the outcome itself.
        for (int i = 0; i < 5000 && condition(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string IndexPath() const { return (DataDir() / "completed.json").string(); }
    // The three pictures differ in size and colour, so one stored in the place of another can be
    // told apart.
    std::shared_ptr<Texture2D> painted = Solid(8, 8, Color(1, 0, 0, 1)), wear = Solid(6, 4, Color(0, 1, 0, 1)),
                               selfie = Solid(4, 6, Color(0, 0, 1, 1));
};

TEST_F(AlbumTest, FirstRunMakesTheFoldersAndSavesReplaceByIdentifier) {
    auto* storage = Storage();
    EXPECT_TRUE(storage->Levels.empty());
    // The folder is spelled "thumbsnail" while the index key is "thumbnail"; both spellings are
    // part of the stored format that these tests pin down.
    for (const char* folder : {"painted", "thumbsnail", "selfie"}) EXPECT_TRUE(fs::is_directory(DataDir() / folder));

    storage->SaveNewLevel("Level_3", "tee", "spiral", *painted, *wear, *selfie, 0, false);
    storage->SaveNewLevel("Level_3_VIP", "tank", "stripes", *painted, *wear, *selfie, 12, true);
    auto replaced = storage->SaveNewLevel("Level_3", "long", "crumple", *painted, *wear, *selfie, 7, false);
    // Three saves leave two entries, because the last one has the identifier of the first.
    // "Level_3_VIP" counts as a different identifier although it begins the same way.
    ASSERT_EQ(storage->Levels.size(), 2u);
    EXPECT_EQ(storage->Levels[0]->UID, "Level_3_VIP");  // newest first, the replaced one keeps its place
    EXPECT_EQ(storage->Levels[1], replaced);

    auto index = JsonUtil::ParseOrdered(*Files::ReadText(IndexPath()));
    ASSERT_TRUE(index && index->is_array());
    const std::string painted3 = (DataDir() / "painted" / "Level_3.jpg").string();
    // Compares the whole text of the entry, so the order of the keys is checked too, as is the
    // fact that likes and vip are stored as strings.
    EXPECT_EQ(JsonUtil::Compact((*index)[1]),
              R"({"uid":"Level_3","outfit":"long","tie":"crumple","painted":")" + painted3 +
                  R"(","thumbnail":")" + (DataDir() / "thumbsnail" / "Level_3.jpg").string() + R"(","selfie":")" +
                  (DataDir() / "selfie" / "Level_3.jpg").string() + R"(","likes":"7","vip":"False"})");
    EXPECT_EQ((*index)[0]["vip"], "True");

    // A new run reads the same album back, pictures not loaded until asked for.
    world().Destroy(storage->gameObject());
    // Lets the destruction of the first storage take effect before the second one is made.
    Frames(1);
    auto* again = Storage();
    ASSERT_EQ(again->Levels.size(), 2u);
    EXPECT_TRUE(again->Levels[0]->Vip);
    EXPECT_EQ(again->Levels[0]->Likes, 12);
    EXPECT_FALSE(again->Levels[1]->PaintedTexture.Loaded);
    again->Levels[1]->ThumbnailTexture.Load();
    ASSERT_TRUE(again->Levels[1]->ThumbnailTexture.Loaded);
    // 6 by 4 is the size of the `wear` picture, so the right file was read.
    EXPECT_EQ(again->Levels[1]->ThumbnailTexture.Texture->Width(), 6);
    EXPECT_EQ(again->Levels[1]->ThumbnailTexture.Texture->Height(), 4);
    // JPEG is lossy, so the green is compared with a tolerance.
    EXPECT_NEAR(again->Levels[1]->ThumbnailTexture.Texture->GetPixel(2, 2).g, 1.0f, 0.05f);
}

TEST_F(AlbumTest, LoadAsyncReadsOnceOnAWorkerAndAMissingPictureFailsAlone) {
    auto* storage = Storage();
    storage->SaveNewLevel("Level_0", "tee", "spiral", *painted, *wear, *selfie, 1, false);
    StoredTexture& picture = storage->Levels[0]->PaintedTexture;
    // A bare component whose only use is to own the loading routines.
    struct Screen : Behaviour {};
    auto* owner = Make<Screen>("Screen");
    auto first = owner->StartRoutine(picture.LoadAsync());
    // The read is already under way here: StartRoutine runs the routine up to its first wait, and
    // LoadAsync sets Loader before that.
    auto reader = picture.Loader;
    ASSERT_TRUE(reader);
    auto second = owner->StartRoutine(picture.LoadAsync());
    EXPECT_EQ(picture.Loader, reader);  // the second call waits for the first read
    FramesWhile([&] { return first.IsRunning() || second.IsRunning(); });
    EXPECT_TRUE(picture.Loaded);
    // Loader is set only while a read is pending, so it must be empty again once both routines
    // have ended.
    EXPECT_FALSE(picture.Loader);

    // With the file gone, the load has to end with Failed set and leave the painted picture of the
    // same entry loaded.
    fs::remove(storage->Levels[0]->SelfieTexture.Path);
    auto gone = owner->StartRoutine(storage->Levels[0]->SelfieTexture.LoadAsync());
    FramesWhile([&] { return gone.IsRunning(); });
    EXPECT_FALSE(storage->Levels[0]->SelfieTexture.Loaded);
    EXPECT_TRUE(storage->Levels[0]->SelfieTexture.Failed);
    EXPECT_TRUE(picture.Loaded);
}

// Pictures whose bytes arrive together are decoded one per frame, so a screenful of cards never stalls
// a frame; a picture unloaded while its bytes are on the way drops them, unless a load asks again.
TEST_F(AlbumTest, LoadsDecodeOnePerFrameAndAnUnloadDropsTheirRead) {
    auto* storage = Storage();
    for (const char* uid : {"Level_0", "Level_1", "Level_2"})
        storage->SaveNewLevel(uid, "tee", "spiral", *painted, *wear, *selfie, 1, false);
    struct Screen : Behaviour {};
    auto* owner = Make<Screen>("Screen");
    std::vector<StoredTexture*> pictures;
    for (const auto& level : storage->Levels) {
        pictures.push_back(&level->ThumbnailTexture);
        owner->StartRoutine(level->ThumbnailTexture.LoadAsync());
    }
    auto loaded = [&] { return std::count_if(pictures.begin(), pictures.end(), [](auto* p) { return p->Loaded; }); };
    // Sleeps without stepping frames, so all three reads finish while nothing is decoded yet. The
    // frame count below would not be exact if frames ran during this wait.
    for (int i = 0; i < 5000 && !std::all_of(pictures.begin(), pictures.end(),
                                             [](auto* p) { return p->Loader->IsDone(); }); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        // One more picture after each frame: 1, 2, then 3.
        EXPECT_EQ(loaded(), frame);
    }

    StoredTexture& picture = storage->Levels[0]->PaintedTexture;
    auto dropped = owner->StartRoutine(picture.LoadAsync());
    // The bytes are still awaited at this point, as no frame has run since the load began. The
    // routine must end by itself with nothing loaded and no read pending.
    picture.Unload();
    FramesWhile([&] { return dropped.IsRunning(); });
    EXPECT_FALSE(picture.Loaded);
    EXPECT_FALSE(picture.Loader);
    auto first = owner->StartRoutine(picture.LoadAsync());
    picture.Unload();
    // The same order as above, load then unload, but with a new request before any frame; this
    // request must win over the unload, whichever routine finishes the work.
    auto second = owner->StartRoutine(picture.LoadAsync());  // scrolled back before the bytes came
    FramesWhile([&] { return first.IsRunning() || second.IsRunning(); });
    EXPECT_TRUE(picture.Loaded);
}

TEST_F(AlbumTest, BrokenIndexesLoseNothing) {
    struct Case {
        const char* name;
        std::string text;
        size_t entries;      // read back
        int asideCopies;     // files kept beside the index
        bool indexStays;     // the broken file itself is left in place
    };
    // An index that cannot be used as a whole is moved aside: one copy, and completed.json is
    // gone. When only single entries are bad, the good ones are read, the index stays and a copy
    // is kept beside it. A missing uid is no error, so that case makes no copy. In the last case
    // "likes" appears twice, and the entry is dropped because of the second value.
    const Case cases[] = {
        {"not JSON", "[{\"uid\":", 0, 1, false},
        {"not an array", "{\"uid\":\"Level_1\"}", 0, 1, false},
        {"one entry lacks a key", "[" + Entry("\"vip\":\"true\",\"uid\":\"Level_1\"") + "," +
                                      R"({"uid":"Level_2","outfit":"tee"})" + "]",
         1, 1, true},
        {"no uid, any case of vip", "[" + Entry("\"vip\":\"TRUE\"") + "]", 1, 0, true},
        {"likes not a number", "[" + Entry("\"vip\":\"False\",\"likes\":\"many\"") + "]", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, otherwise copies kept by the case before would be
        // counted.
        for (const auto& e : fs::directory_iterator(DataDir())) fs::remove_all(e.path());
        ASSERT_TRUE(Files::WriteText(IndexPath(), c.text));
        auto* storage = Storage();
        EXPECT_EQ(storage->Levels.size(), c.entries);
        EXPECT_EQ(Count(DataDir(), "completed.json.corrupt-"), c.asideCopies);
        EXPECT_EQ(fs::exists(IndexPath()), c.indexStays);
        // The storage of this case has to be gone before the next case clears the folder and makes
        // its own.
        world().Destroy(storage->gameObject());
        Frames(1);
    }
    // An entry without an identifier never matches a later save.
    for (const auto& e : fs::directory_iterator(DataDir())) fs::remove_all(e.path());
    ASSERT_TRUE(Files::WriteText(IndexPath(), "[" + Entry("\"vip\":\"false\"") + "]"));
    auto* storage = Storage();
    ASSERT_EQ(storage->Levels.size(), 1u);
    // The missing identifier reads as an empty string, so saving Level_0 adds a second entry
    // instead of replacing this one.
    EXPECT_EQ(storage->Levels[0]->UID, "");
    EXPECT_FALSE(storage->Levels[0]->Vip);
    storage->SaveNewLevel("Level_0", "tank", "spiral", *painted, *wear, *selfie, 0, false);
    EXPECT_EQ(storage->Levels.size(), 2u);
}

// The debug view lists every entry newest first with its identifiers; each picture is blue while it loads
// and shows the stored picture in white once it is read.
TEST_F(AlbumTest, TheDebugViewShowsEveryEntryAndItsPictures) {
    auto* storage = Storage();
    storage->SaveNewLevel("Level_0", "tee", "spiral", *painted, *wear, *selfie, 1, false);
    storage->SaveNewLevel("Level_1", "tank", "stripes", *painted, *wear, *selfie, 2, true);
    CompletedLevelStorageDebug* view = nullptr;
    {
        ConstructionScope scope(world());
        view = Make<CompletedLevelStorageDebug>("Debug");
    }
    Frames(1);  // first activity
    std::vector<CompletedLevelTemplateDebug*> rows = view->GetComponentsInChildren<CompletedLevelTemplateDebug>();
    ASSERT_EQ(rows.size(), 2u);
    // Level_1 was saved last, so its outfit is in the first row and the tie of Level_0 in the
    // second.
    EXPECT_EQ(rows[0]->Outfit->text, "tank");
    EXPECT_EQ(rows[1]->Tie->text, "spiral");
    EXPECT_EQ(rows[0]->Painted->color, Color(0, 0, 1, 1));
    // Waits for all six pictures, three for each entry.
    FramesWhile([&] {
        for (const auto& level : storage->Levels)
            if (!level->PaintedTexture.Loaded || !level->ThumbnailTexture.Loaded || !level->SelfieTexture.Loaded)
                return true;
        return false;
    });
    // One more frame, so that the view can put the picture loaded last on its image.
    Frames(1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const StoredLevel& level = *storage->Levels[i];
        // Pairs each image of the row with the stored picture it must show, so that swapped
        // pictures fail the sprite check.
        const std::pair<UiImage*, const StoredTexture*> pictures[] = {{rows[i]->Painted, &level.PaintedTexture},
                                                                      {rows[i]->Thumbsnail, &level.ThumbnailTexture},
                                                                      {rows[i]->Selfie, &level.SelfieTexture}};
        for (const auto& [image, picture] : pictures) {
            EXPECT_EQ(image->color, Color::White());
            EXPECT_EQ(image->sprite, picture->Sprite);
        }
    }
}
// A picture is read only from a regular file inside the data folder, and only so much of it; a stored path
// that is missing, relative or leads elsewhere is looked for by its file name in the picture's own folder
// (the data folder moved, or an older index stored relative paths). A header that claims a huge picture is
// refused before decoding.
TEST_F(AlbumTest, PicturesAreReadOnlyFromTheAlbumsOwnFoldersAndWithinBounds) {
    auto* storage = Storage();
    storage->SaveNewLevel("Level_0", "tee", "spiral", *painted, *wear, *selfie, 1, false);
    const fs::path own = DataDir() / "painted";
    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that does
    // not check the kind of file first would hang here.
    ASSERT_EQ(mkfifo((own / "Level_fifo.jpg").c_str(), 0600), 0);
    // The link sits in the right folder under a plausible name, but it leads to a device that
    // never runs out of bytes.
    fs::create_symlink("/dev/zero", own / "Level_zero.jpg");
    // A real JPEG whose frame header claims 30000 x 20000 pixels.
    std::vector<uint8_t> huge = painted->EncodeToJPG(75);
    // Looks for the baseline frame header, marker FF C0. After the marker come two bytes of length
    // and one of precision, so height and width start 5 bytes on, both with the high byte first:
    // 0x4E20 is 20000 and 0x7530 is 30000. The loop bound keeps these four bytes inside the data.
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            const uint8_t claim[] = {0x4E, 0x20, 0x75, 0x30};  // height 20000, width 30000
            std::copy(std::begin(claim), std::end(claim), huge.begin() + static_cast<long>(i) + 5);
            break;
        }
    ASSERT_TRUE(Files::WriteBytes((own / "Level_huge.jpg").string(), huge));

    struct Case {
        std::string stored;
        const char* problem;  // empty: the 8x8 painted picture of Level_0 loads
    } cases[] = {
        {(own / "Level_0.jpg").string(), ""},
        {"/home/somebody/old-data/painted/Level_0.jpg", ""},
        {"rel/painted/Level_0.jpg", ""},
        {"/dev/zero", "nor is there one of its name"},
        {(own / "Level_zero.jpg").string(), "nor is there one of its name"},
        {(own / "Level_fifo.jpg").string(), "is not a regular file"},
        {(own / "Level_huge.jpg").string(), "30000x20000"},
    };
    struct Screen : Behaviour {};
    auto* owner = Make<Screen>("Screen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both ways of loading must accept and refuse the same paths.
        for (bool onWorker : {false, true}) {
            // A new object for each pass, so that a picture loaded or failed before cannot decide
            // the result.
            StoredTexture picture(c.stored, "painted");
            // Captures the log of this pass alone, so a message from an earlier pass cannot
            // satisfy the check.
            LogCapture log;
            if (onWorker) {
                auto load = owner->StartRoutine(picture.LoadAsync());
                FramesWhile([&] { return load.IsRunning(); });
                // Leaves the test if the routine is still running after FramesWhile gave up, which
                // is how a blocked or endless read shows.
                ASSERT_FALSE(load.IsRunning()) << "the read never ended";
            } else {
                picture.Load();
            }
            // An empty problem text means that the picture is expected to load.
            EXPECT_EQ(picture.Loaded, *c.problem == 0);
            if (picture.Loaded) {
                EXPECT_EQ(picture.Texture->Width(), 8);
            } else {
                // A refusal must also give its reason in the log; a picture that should have
                // loaded fails here too, as its problem text is empty.
                EXPECT_TRUE(*c.problem && log.Has(c.problem)) << "missing: " << c.problem;
            }
        }
    }
}

// The index keeps full paths also when the data folder was named relative to the working folder, and an
// entry an older index kept with relative paths is written back with full ones, its pictures still read.
TEST_F(AlbumTest, ARelativeDataFolderStillStoresFullPaths) {
    // The working folder belongs to the whole process, so the old one is kept to be put back
    // below.
    const fs::path previous = fs::current_path();
    fs::current_path(DataDir());
    // Built from the current path, so it is a full path and stays valid after the working folder
    // changes back.
    const fs::path folder = fs::current_path() / "rel";
    for (const char* own : {"painted", "thumbsnail", "selfie"}) {
        fs::create_directories(folder / own);
        ASSERT_TRUE(Files::WriteBytes((folder / own / "Level_0.jpg").string(), painted->EncodeToJPG(75)));
    }
    // An index as an older run would have left it, with each path relative to the working folder.
    ASSERT_TRUE(Files::WriteText((folder / "completed.json").string(),
                                 R"([{"uid":"Level_0","outfit":"tee","tie":"spiral","painted":"rel/painted/Level_0.jpg",)"
                                 R"("thumbnail":"rel/thumbsnail/Level_0.jpg","selfie":"rel/selfie/Level_0.jpg",)"
                                 R"("likes":"2","vip":"False"}])"));
    // Given as a relative name on purpose; with the working folder set above it means the same
    // place as `folder`.
    Files::SetDataFolder("rel");
    auto* storage = Storage();
    // Saving one level writes the whole index again, which is what turns the relative paths of
    // Level_0 into full ones.
    storage->SaveNewLevel("Level_1", "tee", "spiral", *painted, *wear, *selfie, 1, false);
    ASSERT_EQ(storage->Levels.size(), 2u);
    // Level_1 is newer and stands first, so the entry from the old index is at 1.
    StoredTexture& old = storage->Levels[1]->SelfieTexture;
    old.Load();
    EXPECT_TRUE(old.Loaded);
    fs::current_path(previous);
    Files::SetDataFolder(DataDir().string());
    // Read through the full path, as the working folder and the data folder are both different by
    // now.
    auto index = JsonUtil::ParseOrdered(*Files::ReadText((folder / "completed.json").string()));
    ASSERT_TRUE(index && index->is_array() && index->size() == 2);
    // Pairs each position in the index with its identifier; the new entry and the old one must
    // have paths of the same form.
    for (const auto& [entry, uid] : {std::pair{0, "Level_1"}, std::pair{1, "Level_0"}}) {
        SCOPED_TRACE(uid);
        const std::string file = std::string(uid) + ".jpg";
        EXPECT_EQ((*index)[entry]["painted"], (folder / "painted" / file).string());
        EXPECT_EQ((*index)[entry]["thumbnail"], (folder / "thumbsnail" / file).string());
        EXPECT_EQ((*index)[entry]["selfie"], (folder / "selfie" / file).string());
    }
}
