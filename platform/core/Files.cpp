/*
 * Picks the data and assets folders and does the whole-file reads and writes of the program.
 * ReadBytes and ReadText share one chunked loop over SDL_RWops, while ReadRegularFile uses POSIX
 * calls so that it can check kind and size on the opened descriptor. The replacing writes share
 * WriteAtomic, which fills a temporary file beside the target and renames it into place. State
 * kept between calls is the override folder, the cached assets root and the counter behind the
 * temporary names. A folder given to SetDataFolder counts only for later calls of DataFolder.
 */
#include "platform/core/Files.h"

#include <atomic>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_rwops.h>
#include <SDL2/SDL_stdinc.h>

namespace fs = std::filesystem;

namespace Files {
namespace {
// Built on first use, so it works even from another file's static initialiser. No lock guards it:
// set the folder before other threads ask for it.
std::string& OverrideFolder() {
    static std::string folder;
    return folder;
}

#ifndef __ANDROID__
std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    // SDL returns null when it cannot tell the folder, which gives an empty string here. The text
    // is copied before SDL's buffer is freed.
    std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}
#endif

std::string PrefPath() {
    // SDL creates the folder; on Linux it needs XDG_DATA_HOME or HOME, on Android it has neither.
    char* pref = SDL_GetPrefPath("", "dyehouse");
    // An empty result travels through DataFolder to the caller as "no folder".
    if (!pref) return {};
    // SDL ends the path with a separator. The loop below strips it but stops at one character, so
    // that "/" stays "/".
    std::string folder = pref;
    SDL_free(pref);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
}  // namespace

std::string DataFolder() {
    // The chosen folder is returned as it was given, neither created nor checked here.
    if (!OverrideFolder().empty()) return OverrideFolder();
    // The XDG folder first, as before SDL chose: a desktop player's saves stay where they are.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Combine(xdg, "dyehouse");
    return PrefPath();
}

void SetDataFolder(const std::string& path) { OverrideFolder() = path; }

std::string AssetsFolder() {
#ifdef __ANDROID__
    return {};
#else
    // Worked out once, on the first call; changing DYEHOUSE_ASSETS afterwards has no effect.
    static std::string cached = [] {
        if (const char* env = std::getenv("DYEHOUSE_ASSETS"); env && *env) return std::string(env);
        fs::path exe = fs::path(ExecutableFolder()).lexically_normal();
        // SDL's base path ends in a slash, so "/opt/game/bin/" has an empty file name and becomes
        // "/opt/game/bin". Otherwise the first step up in the loop would remove only the slash and
        // the search would end one level short.
        if (!exe.has_filename()) exe = exe.parent_path();
        fs::path dir = exe;
        // From "/a/b/c" this tries "/a/b/c/assets", "/a/b/assets" and "/a/assets". Asking for
        // "shaders" inside keeps an unrelated folder named "assets" from matching.
        for (int i = 0; i < 3 && !dir.empty(); ++i, dir = dir.parent_path())
            if (fs::is_directory(dir / "assets" / "shaders")) return (dir / "assets").string();
        // Installed: <prefix>/bin/dyehouse reads <prefix>/share/dyehouse/assets.
        if (fs::path shared = exe.parent_path() / "share" / "dyehouse" / "assets"; fs::is_directory(shared))
            return shared.string();
#ifdef DYEHOUSE_SOURCE_DIR
        return std::string(DYEHOUSE_SOURCE_DIR) + "/assets";
#else
        // Never the working directory: a folder planted there must not stand in for the game's assets.
        return (exe / "assets").string();
#endif
    }();
    return cached;
#endif
}

std::string AssetPath(const std::string& relative) {
    const std::string root = AssetsFolder();
    return root.empty() ? relative : Combine(root, relative);
}

SDL_RWops* OpenRead(const std::string& path) {
    // stdio opens a folder for reading on Linux and fails only at the first read; say no at once.
    if (IsDirectory(path)) return nullptr;
    return SDL_RWFromFile(path.c_str(), "rb");
}

// An absolute `b` replaces `a` altogether: Combine("/data", "/x") gives "/x".
std::string Combine(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Exists(const std::string& path) {
    std::error_code ec;
    // With an error code the call does not throw on a failed lookup; it counts as "not there".
    return fs::exists(path, ec);
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreateFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks for the state afterwards because create_directories returns false for a folder that
    // already existed.
    return fs::is_directory(path, ec);
}

bool Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // A file that was never there also counts as deleted. A folder with something in it is not
    // removed, which gives false.
    return !fs::exists(path, ec);
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    // On POSIX systems this replaces an existing target file in one step, which WriteAtomic relies
    // on.
    fs::rename(from, to, ec);
    return !ec;
}

namespace {
// Reads to the end in chunks: an APK entry or a pipe need not know its size in advance.
template <typename Buffer>
std::optional<Buffer> ReadAll(const std::string& path) {
    SDL_RWops* rw = OpenRead(path);
    if (!rw) return std::nullopt;
    Buffer data;
    // The size only saves reallocations; an unknown one is negative and skipped, and the loop
    // below decides where the data ends.
    if (Sint64 size = SDL_RWsize(rw); size > 0) data.reserve(static_cast<size_t>(size));
    char chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        // A message left by some earlier SDL call would make a normal end look like a read error.
        SDL_ClearError();
        size_t got = SDL_RWread(rw, chunk, 1, sizeof chunk);
        data.insert(data.end(), chunk, chunk + got);
        if (got == 0) {
            // SDL answers 0 both at the end and on an error; only an error leaves a message.
            ok = *SDL_GetError() == '\0';
            break;
        }
    }
    SDL_RWclose(rw);
    // What was read before the error is dropped, so a caller never takes a partial file for a
    // whole one.
    if (!ok) return std::nullopt;
    return data;
}
}  // namespace

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    return ReadAll<std::vector<uint8_t>>(path);
}

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, size_t maxBytes,
                                                    std::string* why) {
    auto fail = [why](const std::string& reason) -> std::optional<std::vector<uint8_t>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail("cannot be opened");
    // Closes the descriptor on each return below, and also if allocating the buffer throws.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Checks the open descriptor rather than the path, so the file checked is the file read even
    // if the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("is not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail("is larger than " + std::to_string(maxBytes) + " bytes");
    std::vector<uint8_t> data(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // One byte past the size, to see a file that grew since fstat.
    uint8_t extra = 0;
    while (true) {
        // For a 10-byte file the reads fill `data` until `got` is 10, then ask for one byte into
        // `extra`: 0 means the end, 1 means the file grew.
        uint8_t* into = got < data.size() ? data.data() + got : &extra;
        const size_t room = got < data.size() ? data.size() - got : 1;
        const ssize_t n = ::read(fd, into, room);
        // A signal interrupted the read before any data came; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot be read");
        if (n == 0) break;
        if (got >= data.size()) return fail("grew while it was read");
        got += static_cast<size_t>(n);
    }
    // A file that shrank after fstat ends early, so the unused zero bytes are cut off.
    data.resize(got);
    return data;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) return path;
    // Works on the text alone: links are not followed and the path need not exist.
    std::string out = p.lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool IsInside(const std::string& path, const std::string& folder) {
    std::error_code ec;
    // Both paths are resolved to real ones first, so a link or ".." that leads out of the folder
    // counts as outside.
    const fs::path file = fs::canonical(path, ec);
    if (ec) return false;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return false;
    // Compares whole path components, not characters, so "/data/ab" is not inside "/data/a".
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // The root must be used up and the file must have a component left; a folder is therefore not
    // inside itself.
    return rootEnd == root.end() && fileAt != file.end();
}

std::optional<std::string> ReadText(const std::string& path) { return ReadAll<std::string>(path); }

namespace {
bool WriteAtomic(const std::string& path, const char* data, size_t size, bool sync = true) {
    fs::path target(path);
    // The result is not needed: without the folder, fopen below fails and reports it.
    if (target.has_parent_path()) CreateFolder(target.parent_path().string());
    // A temporary name of its own for every write, so that two threads writing one file never share it.
    static std::atomic<unsigned> writes{0};
    // The process id keeps two processes apart and the counter two writes of one process. Staying
    // in the target's folder keeps the rename within one file system.
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    // An empty vector may have a null data pointer, so nothing is passed to fwrite for size 0.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // `ok` stands last in these lines so that each call still runs after a failure; the file must
    // be closed either way. The flush comes before fsync, which sees only what has left stdio's
    // buffer.
    ok = std::fflush(f) == 0 && ok;
    if (sync) ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || !Rename(tmp, path)) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
}  // namespace

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool WriteBytesUnsynced(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false);
}

bool WriteText(const std::string& path, const std::string& text) {
    return WriteAtomic(path, text.data(), text.size());
}

bool AppendLine(const std::string& path, const std::string& line) {
    fs::path target(path);
    if (target.has_parent_path()) CreateFolder(target.parent_path().string());
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    return static_cast<bool>(out);
}

// Gives bare names without the folder, leaving out subfolders. A folder that cannot be opened
// gives an empty list.
std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file()) out.push_back(e.path().filename().string());
    // The directory's own order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
// The name is only looked up, not reserved: create the file before asking for another.
std::string AsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = base;
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

}  // namespace Files
