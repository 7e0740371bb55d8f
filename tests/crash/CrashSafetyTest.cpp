// The game killed outright (SIGKILL, as a phone's low-memory killer or a pulled battery does) while the
// built-in player plays: after every kill the save is sound, the stored level has not gone back, the
// JSON Lines logs hold whole lines (only the very last one may be cut short) and the game starts again.
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game's command line: a small window and a long step, so that levels pass quickly.
std::vector<std::string> Game(std::vector<std::string> args) {
    args.insert(args.begin(), {DYEHOUSE_GAME_PATH, "--fixed-step", "0.05", "--window", "90x160"});
    return args;
}

// The sizes and modification times of the files in `folder`, folded into one number that changes with
// every write.
uint64_t FolderStamp(const fs::path& folder) {
    uint64_t stamp = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (stat(it->path().c_str(), &st) != 0) continue;
        stamp = stamp * 1000003u + static_cast<uint64_t>(st.st_size) * 31u +
                static_cast<uint64_t>(st.st_mtim.tv_nsec) + static_cast<uint64_t>(st.st_mtim.tv_sec);
    }
    return stamp;
}

// Waits `delay`; with `writes`, then on until the next write into that folder (at most two seconds
// more), which lands a kill in the middle of saving far more often than a timer does.
void WaitForKillMoment(std::chrono::milliseconds delay, const fs::path* writes) {
    std::this_thread::sleep_for(delay);
    if (!writes) return;
    const uint64_t before = FolderStamp(*writes);
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (FolderStamp(*writes) == before && Clock::now() < end) {
        // watching as closely as we can
    }
}

struct SaveState {
    std::string integrity;  // the rows of PRAGMA integrity_check, one per line
    int level = -1;         // "zadnjo_nivo", -1 when absent
    int money = -1;         // "keshkolica", -1 when absent (nothing paid yet)
};

std::optional<SaveState> ReadSave(const fs::path& db) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return std::nullopt;
    }
    SaveState state;
    auto each = [&](const char* sql, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &st, nullptr) != SQLITE_OK) {
            state.integrity += std::string("cannot run ") + sql + ": " + sqlite3_errmsg(handle) + "\n";
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
    };
    each("PRAGMA integrity_check;", [&](sqlite3_stmt* st) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        state.integrity += std::string(text ? text : "(null)") + "\n";
    });
    // The game makes a new settings file whole before it puts it in place, so a file that is there always
    // holds its table: one without it is a file the game left half made, not a lost save.
    bool table = false;
    each("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';",
         [&](sqlite3_stmt*) { table = true; });
    if (!table) {
        state.integrity +=
            "settings.db is there without its table prefs: a new settings file was left half made\n";
        sqlite3_close(handle);
        return state;
    }
    each("SELECT value FROM prefs WHERE key = 'zadnjo_nivo';",
         [&](sqlite3_stmt* st) { state.level = sqlite3_column_int(st, 0); });
    each("SELECT value FROM prefs WHERE key = 'keshkolica';",
         [&](sqlite3_stmt* st) { state.money = sqlite3_column_int(st, 0); });
    sqlite3_close(handle);
    return state;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Problems with the data folder's logs and JSON files: a JSON Lines file may end in one cut-short line
// (the kill came mid-write) but every line before it is whole; a JSON file parses whole.
std::vector<std::string> TornFiles(const fs::path& folder) {
    std::vector<std::string> problems;
    // A kill before the game made its data folder leaves nothing to tear.
    if (!fs::exists(folder)) return problems;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        std::string text = ReadAll(entry.path());
        if (entry.path().extension() == ".json" && !nlohmann::json::accept(text)) {
            problems.push_back(name + " does not parse");
        } else if (name.find(".jsonl") != std::string::npos) {
            std::istringstream lines(text);
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                bool last = lines.eof();  // no newline after it: the write may have been cut short
                if (!last && !nlohmann::json::accept(line))
                    problems.push_back(name + " line " + std::to_string(number) + " is torn: " +
                                       line.substr(0, 120));
            }
        } else if (name.find("corrupt") != std::string::npos) {
            problems.push_back(name + ": the save was moved aside as damaged");
        }
    }
    return problems;
}
}  // namespace

TEST(CrashSafetyTest, KilledAtAnyMomentLosesNothingStored) {
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    fs::path dir = MakeTempDir("dyehouse-crash");
    fs::path data = dir / "data", db = data / "settings.db";
    auto output = [](const ChildResult& r) { return "game output:\n" + r.out + r.err; };
    int stored = -1;
    auto checkData = [&](const std::string& when) {
        SCOPED_TRACE(when);
        if (fs::exists(db)) {
            std::optional<SaveState> save = ReadSave(db);
            ASSERT_TRUE(save) << "cannot open " << db;
            EXPECT_EQ(save->integrity, "ok\n");
            EXPECT_GE(save->level, stored) << "the stored level went back";
            stored = std::max(stored, save->level);
        }
        std::vector<std::string> problems = TornFiles(data);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    };
    // Runs the game to its end; it must quit normally.
    auto play = [&](const std::vector<std::string>& args) {
        ChildResult r = RunChild(Game(args), env);
        EXPECT_EQ(r.status, 0) << output(r);
    };

    // Kill moments from start-up through the first levels' completions (a level takes well under a
    // second of wall time at this step and window); every other kill waits for a write to begin.
    struct Round {
        int afterMs;
        bool atWrite;
    };
    for (Round round : {Round{150, false}, {300, true}, {800, false}, {1000, true}, {1700, false},
                        {1900, true}}) {
        SCOPED_TRACE("killed after " + std::to_string(round.afterMs) + " ms" +
                     (round.atWrite ? " at a write" : ""));
        ChildProcess game(Game({"--autoplay", "100", "--data-dir", data.string()}), env);
        ASSERT_TRUE(game.Started());
        WaitForKillMoment(std::chrono::milliseconds(round.afterMs), round.atWrite ? &data : nullptr);
        game.Signal(SIGKILL);
        ChildResult killed = game.Wait();
        ASSERT_TRUE(killed.signalled) << "the game ended before it was killed\n" << output(killed);
        checkData("after the kill");
        // The next start comes up on what the kill left, runs and quits normally.
        play({"--frames", "3", "--data-dir", data.string()});
        checkData("after the next start");
        if (HasFailure()) return;
    }
    // And the player plays on from there: a whole level completes and is stored.
    play({"--autoplay", "1", "--data-dir", data.string()});
    checkData("after a level played to its end");
    EXPECT_GE(stored, 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Kills at chosen moments that the game reports (DYEHOUSE_KILL_AT): while the settings file is first made,
// and right after a level's pay reaches it, before the level's last screens and its completion. The money
// ledger holds after each: a level is paid exactly once, with its completion, and what was paid is never
// taken back.
TEST(CrashSafetyTest, KilledAtChosenMomentsNeverPaysTwiceNorLosesCoins) {
    fs::path dir = MakeTempDir("dyehouse-ledger");
    fs::path data = dir / "data", db = data / "settings.db";
    auto output = [](const ChildResult& r) { return "game output:\n" + r.out + r.err; };
    SaveState last;  // as the game last left it: nothing completed, nothing paid
    for (const char* moment : {"prefs-creating", "prefs-commit:keshkolica"}) {
        SCOPED_TRACE(std::string("killed at ") + moment);
        ChildResult killed = RunChild(Game({"--autoplay", "1", "--data-dir", data.string()}),
                                      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                       std::string("DYEHOUSE_KILL_AT=") + moment});
        ASSERT_TRUE(killed.signalled) << "the moment never came\n" << output(killed);
        ASSERT_NE(killed.err.find(std::string("killed at ") + moment), std::string::npos) << output(killed);
        // The next start comes up on what the kill left (finishing what it must) and quits normally.
        ChildResult next = RunChild(Game({"--frames", "3", "--data-dir", data.string()}),
                                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(next.status, 0) << output(next);
        ASSERT_TRUE(fs::exists(db));
        std::optional<SaveState> save = ReadSave(db);
        ASSERT_TRUE(save);
        EXPECT_EQ(save->integrity, "ok\n");
        if (save->level == last.level) {
            EXPECT_EQ(save->money, last.money) << "paid without the level being completed: it is played "
                                                  "and paid again";
        } else {
            EXPECT_EQ(save->level, last.level + 1);
            EXPECT_GT(save->money, last.money) << "completed without its pay";
        }
        last = *save;
        if (HasFailure()) return;
    }
    EXPECT_EQ(last.level, 0) << "the paid level counts as completed";
    std::error_code ec;
    fs::remove_all(dir, ec);
}
