#include "platform/core/ContentCache.h"

#include <elf.h>
#include <link.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/core/Files.h"

namespace {
// "DHCACHE" and the layout's version.
constexpr uint8_t kMagic[8] = {'D', 'H', 'C', 'A', 'C', 'H', 'E', '1'};
// Magic, key, payload size, payload checksum.
constexpr size_t kHeader = 32;
// Far above any entry (the music loop is under 2 MiB); a file claiming more is not read.
constexpr size_t kMaxEntry = 64u << 20;

std::string& FolderRef() {
    static std::string folder;
    return folder;
}

void Put64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint64_t Get64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

// The GNU build id of the running program, hashed; 0 when it has none.
uint64_t BuildId() {
    static const uint64_t id = [] {
        uint64_t found = 0;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) -> int {
                // The first object is the program itself.
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                    if (ph.p_type != PT_NOTE) continue;
                    const auto* p = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
                    const uint8_t* end = p + ph.p_memsz;
                    while (p + sizeof(ElfW(Nhdr)) <= end) {
                        ElfW(Nhdr) note;
                        std::memcpy(&note, p, sizeof note);
                        const uint8_t* name = p + sizeof note;
                        const uint8_t* desc = name + ((note.n_namesz + 3) & ~3u);
                        if (desc + note.n_descsz > end) break;
                        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                            std::memcmp(name, "GNU", 4) == 0) {
                            *static_cast<uint64_t*>(data) = ContentCache::Hash({desc, note.n_descsz});
                            return 1;
                        }
                        p = desc + ((note.n_descsz + 3) & ~3u);
                    }
                }
                return 1;
            },
            &found);
        return found;
    }();
    return id;
}
}  // namespace

namespace ContentCache {
void SetFolder(const std::string& folder) {
    FolderRef() = folder;
    // A write cut short by a kill leaves its temporary file behind; one copy of the game uses a data
    // folder at a time, so at start every one of them is left over.
    if (folder.empty()) return;
    for (const std::string& file : Files::ListFiles(folder))
        if (file.find(".bin.tmp") != std::string::npos) Files::Delete(Files::Combine(folder, file));
}

std::string Folder() {
    return FolderRef();
}

bool Enabled() {
    // Without a build id nothing would tell one build's entries from another's.
    return !FolderRef().empty() && BuildId() != 0;
}

uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed) {
    uint64_t h = seed;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Checksum(std::span<const uint8_t> bytes) {
    constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
    uint64_t h = bytes.size() * kMul;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = (h ^ word) * kMul;
        h ^= h >> 29;
    }
    return Hash(bytes.subspan(i), h);
}

uint64_t Hash(std::string_view text, uint64_t seed) {
    return Hash({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, seed);
}

uint64_t KeyOf(std::string_view recipe) {
    const uint64_t id = BuildId();
    return Hash(recipe, Hash({reinterpret_cast<const uint8_t*>(&id), sizeof id}));
}

std::string PathOf(const std::string& name) {
    std::string file = name;
    for (char& c : file) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.';
        if (!plain) c = '_';
    }
    return Files::Combine(FolderRef(), file + ".bin");
}

std::optional<std::vector<uint8_t>> Load(const std::string& name, uint64_t key) {
    if (!Enabled()) return std::nullopt;
    auto file = Files::ReadRegularFile(PathOf(name), kHeader + kMaxEntry);
    if (!file || file->size() < kHeader || std::memcmp(file->data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const uint8_t* header = file->data();
    const uint64_t size = Get64(header + 16);
    if (Get64(header + 8) != key || size != file->size() - kHeader) return std::nullopt;
    std::span<const uint8_t> payload(file->data() + kHeader, file->size() - kHeader);
    if (Get64(header + 24) != Checksum(payload)) return std::nullopt;
    file->erase(file->begin(), file->begin() + kHeader);
    return file;
}

bool Store(const std::string& name, uint64_t key, std::span<const uint8_t> bytes) {
    if (!Enabled() || bytes.size() > kMaxEntry || !Files::CreateFolder(FolderRef())) return false;
    // The cache never takes the room the saves need: it stores nothing more once the disk would be
    // left with less than this.
    constexpr uintmax_t kKeepFree = 256u << 20;
    static std::mutex lock;
    static uintmax_t room = [] {
        std::error_code ec;
        const std::filesystem::space_info space = std::filesystem::space(FolderRef(), ec);
        return ec || space.available < kKeepFree ? 0 : space.available - kKeepFree;
    }();
    {
        std::lock_guard<std::mutex> guard(lock);
        if (bytes.size() + kHeader > room) return false;
        room -= bytes.size() + kHeader;
    }
    std::vector<uint8_t> file(kMagic, kMagic + sizeof kMagic);
    file.reserve(kHeader + bytes.size());
    Put64(file, key);
    Put64(file, bytes.size());
    Put64(file, Checksum(bytes));
    file.insert(file.end(), bytes.begin(), bytes.end());
    // Through a temporary file and a rename, without waiting for the disk: a file torn by a power cut
    // fails its checksum and is made again, so the cache needs no sync of its own.
    if (!Files::WriteBytesUnsynced(PathOf(name), file)) return false;
    return true;
}

std::vector<uint8_t> Get(const std::string& name, const std::function<std::vector<uint8_t>()>& make,
                         const std::function<bool(std::span<const uint8_t>)>& accept) {
    const uint64_t key = KeyOf(name);
    if (auto cached = Load(name, key); cached && (!accept || accept(*cached))) return std::move(*cached);
    std::vector<uint8_t> made = make();
    Store(name, key, made);
    return made;
}

std::vector<float> GetFloats(const std::string& name, const std::function<std::vector<float>()>& make) {
    std::vector<uint8_t> bytes = Get(
        name,
        [&] {
            const std::vector<float> values = make();
            std::vector<uint8_t> out(values.size() * sizeof(float));
            std::memcpy(out.data(), values.data(), out.size());
            return out;
        },
        [](std::span<const uint8_t> b) { return b.size() % sizeof(float) == 0; });
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}
}  // namespace ContentCache
