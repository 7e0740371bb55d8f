#pragma once
// The cache of what the game makes from code at start (synthesised sounds, painted textures and
// sprites): each entry is one file in the data folder's "cache" folder, named after what it holds and
// stamped with a key, the content hash of the recipe that made it. The recipes are the game's code, so
// the key mixes the program's build id (the linker's hash of the program) with the entry's name and
// parameters: a rebuilt game makes its entries once again, an unchanged one reads them back.
//
// An entry is trusted only when its file is whole: the right magic, the key asked for, the stated size
// and a checksum over the bytes. A missing, stale, truncated or damaged file is made again and
// replaced (written to a temporary file and renamed, so a kill leaves the old file or the new one).
// The cache stores nothing once the disk would keep less than 256 MiB free: saves come first.
// The cache is off until SetFolder names a folder (the game names its data folder's; tools and tests
// that do not ask make everything afresh), and a failed write only costs the next start its time.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ContentCache {
// Turns the cache on in `folder` (created when first written), or off with an empty string; removes the
// temporary files of writes a kill cut short (call it only while holding the data folder).
void SetFolder(const std::string& folder);
std::string Folder();
bool Enabled();

// 64-bit FNV-1a over the bytes, continued from `seed` (for names and keys).
uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed = 14695981039346656037ull);
// A checksum of the bytes, eight at a time: quick over megabytes of samples and pixels, and changed
// by any torn, cut or flipped part of them.
uint64_t Checksum(std::span<const uint8_t> bytes);
uint64_t Hash(std::string_view text, uint64_t seed = 14695981039346656037ull);
// The key of an entry: the program's build id mixed with `recipe` (its name and parameters).
uint64_t KeyOf(std::string_view recipe);

// The file that holds entry `name` (letters, digits, '-', '_' and '.'; others become '_').
std::string PathOf(const std::string& name);
// The entry's bytes when its file is whole and was stored under `key`; nothing otherwise.
std::optional<std::vector<uint8_t>> Load(const std::string& name, uint64_t key);
// Replaces the entry's file; false when it could not be written (or the cache is off).
bool Store(const std::string& name, uint64_t key, std::span<const uint8_t> bytes);

// The entry `name` (keyed by KeyOf(name)) from the cache, or made by `make` and stored. `accept` may
// refuse bytes that are whole but cannot be what `make` gives (a wrong length): they are made again.
std::vector<uint8_t> Get(const std::string& name, const std::function<std::vector<uint8_t>()>& make,
                         const std::function<bool(std::span<const uint8_t>)>& accept = {});
// The same for samples and other float arrays.
std::vector<float> GetFloats(const std::string& name, const std::function<std::vector<float>()>& make);
}  // namespace ContentCache
