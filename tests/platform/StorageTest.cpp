// Stored settings, files, JSON and text formatting.
#include "localization/LogCapture.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Prefs.h"
#include "support/SettingsFile.h"
#include "support/TestWorld.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {
// Runs the settings store, the file helpers, the JSON helpers and the text formatter against real
// temporary files and checks what is left afterwards. The settings are reached through static
// calls on Prefs, so a test opens a path, changes values, closes and opens again to see what
// reached the disk. Raw is a separate SQLite connection that seeds odd files, holds locks and
// reads rows back without going through Prefs. Where a test needs a process to die, it forks a
// child that leaves through _exit, and the parent then inspects the file. Prefs is closed in the
// parent before such a fork, because an SQLite connection must not be carried into a child.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("dyehouse-prefs");
        path_ = (dir_ / "settings.db").string();
    }
    void TearDown() override {
        // Close first: the open store is shared by the whole process, and the next test must not
        // start on a connection to a deleted file.
        Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    // A second connection to the settings file, as another program would hold it.
    struct Raw {
        // sqlite3_open creates a missing file on the first write, so a Raw can also seed a
        // settings file before the game has made one.
        explicit Raw(const std::string& path) { sqlite3_open(path.c_str(), &db); }
        ~Raw() { sqlite3_close(db); }
        void Exec(const std::string& sql) {
            char* err = nullptr;
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << sql << ": " << err;
            // SQLite allocates the message on failure and leaves null on success; sqlite3_free
            // accepts both.
            sqlite3_free(err);
        }
        // Reads the value through SQL quote(), which keeps its type visible: an integer 7 comes
        // back as 7, a text new as 'new' and a stored null as NULL. A key without a row gives
        // "(none)", so it can't be mistaken for a null value.
        std::string Value(const std::string& key) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = ?1;", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            std::string out = sqlite3_step(st) == SQLITE_ROW
                                  ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                                  : "(none)";
            sqlite3_finalize(st);
            return out;
        }
        sqlite3* db = nullptr;
    };
    std::filesystem::path dir_;
    std::string path_;
};
}  // namespace

TEST_F(PrefsTest, ValuesSurviveReopenAndKeepTheirTypes) {
    Prefs::Open(path_);
    Prefs::SetInt("coins", 1250);
    Prefs::SetFloat("volume", 0.75f);
    // The quote and the statement inside the text would end an SQL string early if the value were
    // pasted into the command; it has to come back character for character.
    Prefs::SetString("name", "Tie'); DROP TABLE prefs;--");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();

    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("coins"), 1250);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "Tie'); DROP TABLE prefs;--");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("name", 3), 3) << "a text read as an int gives the default";
}

TEST_F(PrefsTest, AValueSetBeforeTheProcessIsKilledIsKept) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Prefs::Open(path_);
        Prefs::SetInt("level", 42);
        // _exit runs no destructors and no exit handlers, so the parent can find the value only if
        // SetInt itself brought it to the file.
        _exit(0);  // no Close, no Save: as if the process were killed
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("level"), 42);
}

TEST_F(PrefsTest, ACorruptFileIsMovedAsideNotOverwritten) {
    {
        std::ofstream f(path_, std::ios::binary);
        f << "this is not a database, it is a player's save we must not lose";
    }
    Prefs::Open(path_);
    std::string aside = Prefs::LastMovedAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(aside.find(".corrupt-"), std::string::npos);
    // The moved file is compared by its content, since a new name alone would not show that the
    // bytes came through.
    EXPECT_EQ(Files::ReadText(aside).value_or(""),
              "this is not a database, it is a player's save we must not lose");
    // The store must be usable straight after the move, with a new file at the old path.
    Prefs::SetInt("fresh", 1);
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);

    // Broken again within the same second: the first copy must survive next to the second.
    Prefs::Close();
    {
        std::ofstream f(path_, std::ios::binary | std::ios::trunc);
        f << "a second broken save";
    }
    Prefs::Open(path_);
    std::string second = Prefs::LastMovedAside();
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, aside);
    EXPECT_EQ(Files::ReadText(aside).value_or(""),
              "this is not a database, it is a player's save we must not lose");
    EXPECT_EQ(Files::ReadText(second).value_or(""), "a second broken save");
}

TEST_F(PrefsTest, ADatabaseWithADamagedTableIsMovedAside) {
    {
        // The inner scope closes this connection before the bytes are changed below, so SQLite has
        // written everything and holds no lock.
        Raw seed(path_);
        // With 1024-byte pages the schema fills the first page and the table starts at offset
        // 1024, which is where the damage goes. The 50 short rows fit on that one page.
        seed.Exec(
            "PRAGMA page_size=1024; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);");
        for (int i = 0; i < 50; ++i)
            seed.Exec("INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 1);");
    }
    {
        std::fstream f(path_, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(1024 + 8);  // the table's page, past its header
        // The 64 bytes replace 32 two-byte row offsets with 65535, far outside a 1024-byte page.
        // The first page stays whole, so the file still passes as a database and the damage shows
        // when the rows are read.
        f << std::string(64, '\xff');
    }
    Prefs::Open(path_);
    EXPECT_NE(Prefs::LastMovedAside(), "");
    EXPECT_TRUE(Prefs::Saving());
    EXPECT_TRUE(Prefs::Keys().empty());
}

// Locked at start is neither damaged nor to be played: the game is told to stop, the file stays as it
// was, and once the other program lets go the next start plays it with everything in it.
TEST_F(PrefsTest, AFileHeldByAnotherProgramAtStartIsRefusedAndKept) {
    // One way of holding the file. The journal mode matters because a WAL file can still be read
    // while another connection writes, whereas an exclusive lock on a rollback-journal file blocks
    // readers too; both must lead to the same refusal.
    struct Case {
        const char* name;
        const char* journal;  // the file's journal mode
        const char* lock;     // what the other program holds
    };
    const Case cases[] = {
        {"a write transaction on a WAL file", "WAL", "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 1);"},
        {"an exclusive lock on a rollback-journal file", "DELETE", "BEGIN EXCLUSIVE;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal mode is stored in the file and WAL keeps side files next to it, so each case
        // starts from an empty folder.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        {
            Raw seed(path_);
            seed.Exec(std::string("PRAGMA journal_mode=") + c.journal +
                      "; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                      "INSERT INTO prefs VALUES('coins', 1250);");
        }
        Raw other(path_);
        other.Exec(c.lock);
        std::string error;
        EXPECT_FALSE(Prefs::Open(path_, &error, 0));
        EXPECT_NE(error.find("is held by another program"), std::string::npos) << error;
        EXPECT_FALSE(Prefs::Saving());
        // A locked file must not be taken for a corrupt one, or the player's save would be moved
        // away while another program is using it.
        EXPECT_EQ(Prefs::LastMovedAside(), "");
        // Ends the lock but leaves the connection open, so the next Open shows that it is the lock
        // that counts. In the WAL case this also commits the row 'other'; in the other case there
        // is nothing to commit.
        other.Exec("COMMIT;");
        Prefs::Close();

        EXPECT_TRUE(Prefs::Open(path_, &error, 0));
        EXPECT_TRUE(Prefs::Saving());
        EXPECT_EQ(Prefs::GetInt("coins"), 1250);
        EXPECT_EQ(Prefs::HasKey("other"), std::string(c.journal) == "WAL") << "the other program's commit";
        Prefs::Close();
    }
}

// The changes of one transaction reach the file together when its outermost scope ends; a process that
// dies inside it leaves none of them, and one that dies while the file is first made leaves no file.
TEST_F(PrefsTest, ATransactionIsCommittedWholeOrNotAtAll) {
    Prefs::Open(path_);
    Prefs::SetInt("coins", 10);
    {
        Prefs::Transaction purchase;
        Prefs::SetInt("coins", 0);
        {
            // The end of this inner scope must not commit: the check after it still finds the old
            // coins and no lamp in the file.
            Prefs::Transaction inner;
            Prefs::SetString("owned", "lamp");
        }
        Prefs::DeleteKey("advert");
        EXPECT_EQ(Prefs::GetInt("coins"), 0) << "getters see the change at once";
        // Both values are joined into one text: "10" for the coins still in the file and "(none)"
        // for the lamp that has not arrived. After the commit the same expression gives "0" and
        // "'lamp'".
        EXPECT_EQ(CommittedValue(path_, "coins") + CommittedValue(path_, "owned"), "10(none)");
    }
    EXPECT_EQ(CommittedValue(path_, "coins") + CommittedValue(path_, "owned"), "0'lamp'");
    Prefs::Close();

    if (pid_t pid = fork(); pid == 0) {
        Prefs::Open(path_);
        Prefs::Transaction purchase;
        Prefs::SetInt("coins", 99);
        Prefs::SetString("owned", "rug");
        _exit(0);  // dies before the scope ends
    } else {
        waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(CommittedValue(path_, "coins") + CommittedValue(path_, "owned"), "0'lamp'");

    const std::string fresh = (dir_ / "fresh" / "settings.db").string();
    if (pid_t pid = fork(); pid == 0) {
        // Set in the child alone, so the parent's own Open of the same path further down runs to
        // its end.
        setenv("DYEHOUSE_KILL_AT", "prefs-creating", 1);
        Prefs::Open(fresh);
        _exit(0);
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
        // Had the child passed the kill point, it would have reached _exit(0) and ended normally.
        // Death by a signal proves that it stopped while the file was being made.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the kill point was not reached";
    }
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "a settings file without its table was left";
    EXPECT_TRUE(Prefs::Open(fresh));
    Prefs::SetInt("coins", 1);
    Prefs::Close();
    EXPECT_EQ(CommittedValue(fresh, "coins"), "1");
    EXPECT_FALSE(std::filesystem::exists(fresh + ".new")) << "the half-made file is not left behind";
}

TEST_F(PrefsTest, ALockTakenDuringTheSessionStopsSavingOnce) {
    Prefs::Open(path_);
    Prefs::SetInt("coins", 1);
    Raw other(path_);
    // BEGIN IMMEDIATE takes the write lock without changing a row, so the game can still read but
    // its next write fails.
    other.Exec("BEGIN IMMEDIATE;");
    {
        LogCapture log;
        // The first change meets the lock, reports it and turns saving off; the three after it
        // must add no further message.
        Prefs::SetInt("coins", 2);
        Prefs::SetInt("coins", 3);
        Prefs::DeleteKey("coins");
        Prefs::SetInt("coins", 4);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Has("changes from now on will not be kept this session"));
    }
    EXPECT_FALSE(Prefs::Saving());
    // The session goes on with its values in memory: set to 3, deleted, then set to 4.
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
    other.Exec("ROLLBACK;");
    Prefs::Close();
    Prefs::Open(path_);
    // 1 is the last value stored before the lock. Neither the release of the lock nor Close may
    // write the later ones.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

// A table another tool made, with rows the game never writes: each odd row is skipped or read as absent,
// the rest loads, and the file keeps every row until the game writes that key.
TEST_F(PrefsTest, RowsOfAnUnexpectedShapeAreSkippedAndKept) {
    {
        Raw seed(path_);
        // The columns have no types and no constraints, which lets in rows the game's own table
        // would reject. Of the 12 rows, five have a key that is not text or a value that is null
        // or a blob, three hold numbers out of range, and four load.
        seed.Exec(
            "CREATE TABLE prefs(key, value);"
            "INSERT INTO prefs VALUES(NULL, 1), (7, 2), (x'6b6579', 3), ('null value', NULL),"
            " ('blob value', x'00'), ('coins', 1250), ('name', 'Ada'), ('volume', 0.5),"
            " ('lowest', -2147483648), ('wide', 4294967298), ('wide negative', -2147483649), ('huge', "
            "1e300);");
    }
    LogCapture log;
    Prefs::Open(path_);
    EXPECT_TRUE(Prefs::Saving());
    EXPECT_EQ(Prefs::LastMovedAside(), "");
    EXPECT_EQ(log.Count(LogType::Error, "skipped 5 rows of an unexpected shape"), 1);
    for (const char* key : {"wide", "wide negative", "huge"})
        EXPECT_EQ(log.Count(LogType::Error, std::string("Stored \"") + key + "\" is "), 1) << key;
    // One message covers the five skipped rows and three name the numbers out of range, which
    // makes four.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"coins", "lowest", "name", "volume"}));
    EXPECT_EQ(Prefs::GetInt("coins"), 1250);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
    // The smallest 32-bit int is still in range; 'wide negative' is one below it and is not.
    EXPECT_EQ(Prefs::GetInt("lowest"), -2147483648);
    // Cutting 4294967298 down to 32 bits would give 2, a believable but wrong number, so the
    // default is expected instead.
    EXPECT_EQ(Prefs::GetInt("wide", -1), -1);

    Prefs::SetInt("coins", 7);
    Prefs::SetString("fresh", "new");
    Prefs::Close();
    Raw after(path_);
    EXPECT_EQ(after.Value("coins"), "7");
    EXPECT_EQ(after.Value("fresh"), "'new'");
    EXPECT_EQ(after.Value("wide"), "4294967298") << "left as stored until the game writes it";
    EXPECT_EQ(after.Value("huge"), "1.0e+300");
    EXPECT_EQ(after.Value("null value"), "NULL");
    Prefs::Open(path_);
    Prefs::SetInt("wide", 3);
    // The connection opened earlier sees the new value while the game still has the file open, so
    // the write was committed without waiting for Close.
    EXPECT_EQ(after.Value("wide"), "3");
}

// Data folder that cannot be written: the save is read and played, nothing in the folder changes. Root
// writes through any mode bits, so the check runs in a child process that gives up root first.
TEST_F(PrefsTest, ASaveInAFolderThatCannotBeWrittenIsPlayedWithoutSaving) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> seed;
        const char* want;  // coins read, saving, coins after a change, told
    };
    const Case cases[] = {
        {"a closed save",
         [](const std::string& path) {
             Prefs::Open(path);
             Prefs::SetInt("coins", 1250);
             Prefs::Close();
         },
         "1250 0 9 told"},
        {"a save whose last change is still in the write-ahead log",
         [](const std::string& path) {
             if (pid_t pid = fork(); pid == 0) {
                 // The child ends without Close, so no last connection folds the log into the main
                 // file and the change stays in the log.
                 Prefs::Open(path);
                 Prefs::SetInt("coins", 1250);
                 _exit(0);  // killed before any checkpoint
             } else {
                 waitpid(pid, nullptr, 0);
             }
         },
         "1250 0 9 told"},
        {"no save yet", [](const std::string&) {}, "-1 0 9 told"},
        // Copied without its shared-memory file, its last change still in the log: showing the older main
        // file as the player's progress would be a lie, so the start is refused.
        {"a save whose log has no shared-memory file beside it",
         [](const std::string& path) {
             if (pid_t pid = fork(); pid == 0) {
                 Prefs::Open(path);
                 Prefs::SetInt("coins", 111);
                 // Save stands between the two values so that they are stored at different stages:
                 // a start that showed 111 would have passed over the newer 1250.
                 Prefs::Save();
                 Prefs::SetInt("coins", 1250);
                 _exit(0);
             } else {
                 waitpid(pid, nullptr, 0);
             }
             // SQLite needs this file to read the log and would normally make it again, which it
             // can't do in a folder without write permission.
             std::filesystem::remove(path + "-shm");
         },
         "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name with the characters a file URI must escape.
        const std::filesystem::path dir = dir_ / "save ?#%3f";
        const std::string path = (dir / "settings.db").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.seed(path);
        // Taken before the folder is closed to writing and compared after the child has run, so a
        // leftover journal, log or moved file would show.
        const auto before = Files::ListFiles(dir.string());
        chmod(dir.c_str(), 0555);
        int out[2];
        // The child sends its result as text through a pipe, because a failed expectation inside
        // it would not be counted in the parent.
        ASSERT_EQ(pipe(out), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(out[0]);
            // The group is given up first, since a process that is no longer root may not change
            // it. Exit code 3 tells the parent to skip the test instead of failing it.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            bool told = false;
            auto previous = Debug::SetSink([&](LogType, const std::string& m, const Object*) {
                told = told || m.find("will not be kept this session") != std::string::npos;
            });
            std::string error;
            if (!Prefs::Open(path, &error)) {
                // The plain word "refused" is sent only if the message names the log file. With
                // any other error the whole message goes along, so the comparison fails and shows
                // it.
                const std::string report =
                    error.find(path + "-wal") != std::string::npos ? "refused" : "refused: " + error;
                _exit(write(out[1], report.data(), report.size()) < 0 ? 4 : 0);
            }
            std::string report =
                std::to_string(Prefs::GetInt("coins", -1)) + " " + std::to_string(Prefs::Saving()) + " ";
            Prefs::SetInt("coins", 9);
            report += std::to_string(Prefs::GetInt("coins")) + (told ? " told" : " silent");
            Prefs::Close();
            Debug::SetSink(previous);
            if (write(out[1], report.data(), report.size()) < 0) _exit(4);
            _exit(0);
        }
        // The parent drops its copy of the writing end; otherwise read would wait forever if the
        // child died without writing.
        close(out[1]);
        char buffer[128] = {};
        const ssize_t n = read(out[0], buffer, sizeof buffer - 1);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // Restored before the skip and the checks, because the folder must be writable again for
        // the cleanup and for the Open below.
        chmod(dir.c_str(), 0755);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot give up root here";
        EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), c.want);
        EXPECT_EQ(Files::ListFiles(dir.string()), before) << "nothing created in the folder";
        Prefs::Open(path);
        // The refused case also expects 1250 here: in a writable folder the shared-memory file can
        // be made again and the log read. Only the case without a save, whose expected text starts
        // with '-', has no coins.
        EXPECT_EQ(Prefs::GetInt("coins", -1), c.want[0] == '-' ? -1 : 1250) << "the change was not kept";
        Prefs::Close();
    }
}

TEST(FilesTest, WriteReplacesAtomicallyAndReadsBack) {
    auto dir = MakeTempDir("dyehouse-files");
    auto path = (dir / "sub" / "a.txt").string();
    // The folder "sub" does not exist yet, so this first write also has to create it.
    Files::WriteText(path, "one");
    Files::WriteText(path, "two");
    EXPECT_EQ(Files::ReadText(path).value_or(""), "two");
    EXPECT_EQ(Files::ListFiles((dir / "sub").string()).size(), 1u) << "no temporary file left behind";
    std::filesystem::remove_all(dir);
}

TEST(JsonTest, CompactHasNoBlanksAndParseReportsErrors) {
    Json j = Json::array({"a", "b"});
    EXPECT_EQ(JsonUtil::Compact(j), R"(["a","b"])");
    EXPECT_NE(JsonUtil::Indented(Json{{"k", 1}}).find("\n    \"k\": 1"), std::string::npos);
    std::string error;
    EXPECT_FALSE(JsonUtil::Parse("{\"a\":", &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(JsonTest, NestingIsLimitedAndMessagesQuoteOnlyAnExcerpt) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string error;
    // The limit itself is allowed and one level more is refused, which pins the boundary from both
    // sides. The 100000 levels below check that refusing does not use stack in proportion to the
    // depth.
    EXPECT_TRUE(JsonUtil::Parse(nested(JsonUtil::kMaxDepth), &error)) << error;
    EXPECT_TRUE(JsonUtil::Parse(R"({"a": [{"b": "[[[[[[[[[["}]})"));  // brackets inside a text do not count
    for (const std::string& deep : {nested(JsonUtil::kMaxDepth + 1), nested(100000)}) {
        EXPECT_FALSE(JsonUtil::Parse(deep, &error));
        EXPECT_EQ(error, "nested deeper than 64 levels of arrays and objects");
    }
    // The parser quotes the token it stopped in: here an unterminated text of a megabyte.
    EXPECT_FALSE(JsonUtil::Parse("[\"" + std::string(1 << 20, 'a'), &error));
    EXPECT_NE(error.find("last read: '\"aaa"), std::string::npos) << error;
    EXPECT_LT(error.size(), 300u);

    // Excerpts visit no more of a value than they show: a value far deeper than any parse gives.
    Json deep = 1;
    // Built by wrapping in memory, since the parser would refuse such a text. Moving hands the
    // inner value on, where a copy would walk the whole nest at each step.
    for (int i = 0; i < 100000; ++i) deep = Json::array({std::move(deep)});
    // An excerpt is at most 80 bytes long: 77 of the value and three dots.
    EXPECT_EQ(JsonUtil::Excerpt(deep), std::string(77, '[') + "...");
    // The opening quote or brace counts towards the 77 bytes: one quote and 76 letters, or a
    // brace, a quote and 75. The first value is short enough to appear whole.
    const struct {
        Json value;
        std::string excerpt;
    } cases[] = {
        {Json{{"k", {1, "two", nullptr}}}, R"({"k":[1,"two",null]})"},
        {Json(std::string(1000, 'x')), "\"" + std::string(76, 'x') + "..."},
        {Json{{std::string(200, 'k'), 1}}, "{\"" + std::string(75, 'k') + "..."},
        {Json(std::string(78, 'x') + "\u00e9"), "\"" + std::string(76, 'x') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonUtil::Excerpt(c.value), c.excerpt);
    // A cut never splits a UTF-8 sequence.
    EXPECT_EQ(JsonUtil::Shorten(std::string(37, 'x') + "\u00e9yyyy", 41), std::string(37, 'x') + "...");
}

TEST(FormatTest, CompositeFormatting) {
    struct Case {
        std::string got, want;
    };
    // The calls run while the array is built. They cover zero padding, digit grouping, fixed
    // decimals, the capitalised "True", doubled braces as literal ones, and a float printed
    // without the extra digits that widening 0.1f to double would bring in.
    const Case cases[] = {
        {Text::Format("{0} of {1}", 3, "five"), "3 of five"},
        {Text::Format("{0:D2}:{1:D2}", 5, 7), "05:07"},
        {Text::Format("{0:N0}", 1234567), "1,234,567"},
        {Text::Format("{0:0.00}", 2.5f), "2.50"},
        {Text::Format("{0}", true), "True"},
        {Text::Format("{{literal}} {0}", 1), "{literal} 1"},
        {Text::FloatToString(0.1f), "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}
