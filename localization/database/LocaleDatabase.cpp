/*
 * Holds a set of locale records that is loaded once, and answers lookups by code or English name,
 * parent paths and sorted lists. Loading copies the accepted records and indexes them, validates
 * them if asked, and then derives lists and path caches in Rebuild; failed validation empties the
 * set. Indexes, lists and caches refer to records by position or address, so the records must not
 * move or change afterwards. Lookups that miss give the empty locale, an empty text, null or -1.
 */
#include "localization/database/LocaleDatabase.h"

#include <algorithm>
#include <stdexcept>

#include "common/ObjectLoggerExt.h"
#include "common/QuillBehaviour.h"
#include "common/ToStringExts.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace Quillwerk::Localization::Database {

using Common::QuillBehaviour;

namespace {
// Returned by reference when no cached path exists, so it has to outlive the call.
const std::string kEmptyText;

unsigned char AsciiLower(unsigned char c) {
    // 'A' is 65 and becomes 97, 'a'. Bytes from 0x80 up pass unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The order of the lower-case forms of ASCII texts (or of texts already in lower case), without
// making them.
bool LessIgnoringAsciiCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = AsciiLower(a[i]), y = AsciiLower(b[i]);
        if (x != y) return x < y;
    }
    // With equal beginnings the shorter text comes first, so "en" sorts before "en-US".
    return a.size() < b.size();
}
}  // namespace

// Both hash and compare the lower-case form (Locale::NormalizeLocaleName); ASCII texts, which are
// nearly all, are folded byte by byte without a copy.
size_t LocaleDatabase::CaseInsensitiveHash::operator()(std::string_view s) const {
    // Declared outside the branch because s views it until the end of the loop.
    std::string folded;
    if (!IsAscii(s)) {
        folded = Locale::NormalizeLocaleName(s);
        s = folded;
    }
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : s) {
        // Folding a byte that is already lower case changes nothing, so both kinds of text share
        // this loop, and "EN" and "en" hash alike.
        h ^= AsciiLower(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

bool LocaleDatabase::CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const {
    // One non-ASCII side is enough for the slow way, because Unicode folding can lead to ASCII:
    // the Kelvin sign becomes "k". It can also change the length in bytes, so the size test below
    // suits ASCII texts only.
    if (!IsAscii(a) || !IsAscii(b)) return Locale::NormalizeLocaleName(a) == Locale::NormalizeLocaleName(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

LocaleDatabase& LocaleDatabase::EmptyDatabase() {
    static LocaleDatabase empty = [] {
        LocaleDatabase db;
        // Marked as loaded so that a later load is refused and the shared instance stays empty.
        db.loaded_ = true;
        return db;
    }();
    return empty;
}

LocaleDatabase LocaleDatabase::Of(const std::vector<Locale>& locales, bool validate) {
    LocaleDatabase db;
    db.LoadFromCollection(locales, validate);
    return db;
}

void LocaleDatabase::LoadFromCollection(const std::vector<Locale>& locales, bool validate) {
    if (loaded_) {
        QuillBehaviour::LogLog<LocaleDatabase>(
            "db already loaded with {0} entries. LocaleDatabases are immutable once loaded.",
            records_.size());
        return;
    }
    // Set before the records are looked at, so a load that fails validation still uses up the
    // single chance.
    loaded_ = true;
    records_.reserve(locales.size());  // never exceeded: the indexes view the records' texts
    normalizedNames_.reserve(locales.size());
    byName_.reserve(locales.size());
    byEnglishName_.reserve(locales.size());
    for (const Locale& locale : locales) {
        // Both key checks come before anything is stored, so a skipped record leaves no trace in
        // the indexes.
        if (byName_.count(locale.name)) continue;  // the first record with a name wins
        if (auto other = byEnglishName_.find(locale.englishName); other != byEnglishName_.end()) {
            // Both keys identify a record: a second record with the same English name cannot be held.
            Debug::LogError(Text::Format("Locale {0} skipped: its English name '{1}' is already used by {2}",
                                         locale.name, locale.englishName, records_[other->second].name));
            continue;
        }
        // The position the record is about to take: the first accepted one gets 0. Skipped records
        // use up no number.
        auto index = static_cast<uint32_t>(records_.size());
        // The keys below must come from this held copy, because they view its texts and the
        // caller's list may be gone later.
        const Locale& held = records_.emplace_back(locale);
        normalizedNames_.push_back(held.NormalizedName());
        // Children are filed in load order under the parent's text, whether or not that parent has
        // been loaded yet.
        if (!held.parent.empty()) parentToChildren_[held.parent].push_back(index);
        byName_.emplace(held.name, index);
        byEnglishName_.emplace(held.englishName, index);
    }
    // Validation needs just the records and name indexes, so it can run before Rebuild. When it is
    // skipped, loops and missing parents can reach Rebuild, and the path code has to cope with
    // them.
    if (!validate || ValidateDatabase())
        Rebuild();
    else
        Clear();
}

bool LocaleDatabase::LoadFromJson(const std::string& text, const std::string& sourceName) {
    std::string error;
    std::optional<Json> json = JsonUtil::Parse(text, &error);
    std::vector<Locale> list;
    if (json && !json->is_array()) error = "not an array of locale records";
    if (json && error.empty()) {
        try {
            // One record with a member of the wrong type rejects the whole list.
            list = json->get<std::vector<Locale>>();
        } catch (const std::exception& e) {
            error = e.what();
            list.clear();
        }
    }
    // Taken before the load, so the result tells whether the text could be read. A readable list
    // that fails validation still returns true, with no records held.
    bool ok = error.empty();
    if (!ok)
        Debug::LogError("cannot read the locale database " +
                        (sourceName.empty() ? std::string("text") : sourceName) + ": " + error);
    // Runs after a failed read too, with an empty list. The database then counts as loaded and
    // stays empty.
    LoadFromCollection(list, true);
    QuillBehaviour::LogLog<LocaleDatabase>("loaded locale db: {0} entries\n{1}", records_.size(),
                                           ToListString());
    return ok;
}

int LocaleDatabase::IndexOfLower(std::string_view lower) const {
    // Codes are tried before English names, so a text that is a code of one record and the English
    // name of another finds the first.
    if (auto it = byName_.find(lower); it != byName_.end()) return static_cast<int>(it->second);
    if (auto it = byEnglishName_.find(lower); it != byEnglishName_.end()) return static_cast<int>(it->second);
    return -1;
}

int LocaleDatabase::IndexOf(std::string_view text) const {
    // Empty text is turned away here, so a record with an empty name cannot be reached by it.
    return text.empty() ? -1 : IndexOfLower(text);
}

const Locale* LocaleDatabase::FindLower(std::string_view lower) const {
    // Looks at codes alone, unlike IndexOfLower, which goes on to English names.
    auto it = byName_.find(lower);
    return it == byName_.end() ? nullptr : &records_[it->second];
}

const Locale* LocaleDatabase::FindByEnglishName(std::string_view lower) const {
    auto it = byEnglishName_.find(lower);
    return it == byEnglishName_.end() ? nullptr : &records_[it->second];
}

const Locale* LocaleDatabase::FindByName(std::string_view text) const {
    return FindLower(text);
}

bool LocaleDatabase::ContainsLocale(std::string_view text) const {
    return IndexOf(text) >= 0;
}

const Locale& LocaleDatabase::operator[](std::string_view text) const {
    int index = IndexOf(text);
    // The reference points into the held records, or to the shared empty locale on a miss, so
    // callers should test IsEmpty.
    return index < 0 ? Locale::EmptyLocale() : records_[index];
}

const Locale& LocaleDatabase::GetNeutralLocale(const Locale& locale) const {
    // "sr-Latn-RS" looks up "sr-Latn", and a neutral locale finds its own record. If the language
    // is not held, the empty locale comes back.
    return (*this)[locale.LanguageInName()];
}

std::string LocaleDatabase::BuildPath(const Locale& locale, std::string_view delimiter, bool english) const {
    std::vector<std::string> chain{english ? locale.englishName : locale.name};
    std::string parent = locale.parent;
    // The walk is bounded so that a loop in an unvalidated set cannot hang it.
    for (size_t steps = 0; !parent.empty() && steps <= records_.size(); ++steps) {
        // This lookup accepts English names too, so a parent may be given in either form.
        const Locale& p = (*this)[parent];
        if (p.IsEmpty()) {
            chain.emplace_back();  // a missing parent: an empty segment ends the chain
            break;
        }
        chain.push_back(english ? p.englishName : p.name);
        parent = p.parent;
    }
    // Collected from the child upwards, so it is turned round: "en-US", "en" becomes "en/en-US".
    // With a missing parent the empty segment lands first and gives "/en-US".
    std::reverse(chain.begin(), chain.end());
    return Text::Join(chain, delimiter);
}

std::string LocaleDatabase::GetLocaleNamePath(const Locale& locale, std::string_view delimiter) const {
    return BuildPath(locale, delimiter, false);
}

std::string LocaleDatabase::GetLocaleEnglishNamePath(const Locale& locale, std::string_view delimiter) const {
    return BuildPath(locale, delimiter, true);
}

const std::string& LocaleDatabase::GetLocalePathFromCache(const Locale& locale) const {
    auto it = byName_.find(locale.name);
    // Found by name, so a record from elsewhere with the same name gets this database's path. The
    // size test covers a cache that has not been built. Cached paths use "/" as their delimiter.
    return it == byName_.end() || it->second >= pathCache_.size() ? kEmptyText : pathCache_[it->second];
}

const std::string& LocaleDatabase::GetLocaleEnglishPathFromCache(const Locale& locale) const {
    auto it = byName_.find(locale.name);
    return it == byName_.end() || it->second >= englishPathCache_.size() ? kEmptyText
                                                                         : englishPathCache_[it->second];
}

bool LocaleDatabase::HasChildren(const Locale& locale) const {
    auto it = parentToChildren_.find(locale.name);
    return it != parentToChildren_.end() && !it->second.empty();
}

std::vector<Locale> LocaleDatabase::GetSpecificLocales(const Locale& locale, bool includeNeutral) const {
    // A specific locale is a caller's mistake and throws, instead of returning an empty list that
    // would look like a language without regions.
    if (!locale.isNeutral)
        throw std::invalid_argument(Text::Format(
            "GetSpecificLocales must be called with neutral locales. {0} is specific.", locale.name));
    std::vector<Locale> out;
    if (includeNeutral) out.push_back(locale);
    auto it = parentToChildren_.find(locale.name);
    if (it != parentToChildren_.end())
        for (uint32_t child : it->second) out.push_back(records_[child]);
    return out;
}

bool LocaleDatabase::ValidateDatabase() const {
    std::vector<const Locale*> byName;
    byName.reserve(records_.size());
    for (const Locale& l : records_) byName.push_back(&l);
    // Sorts pointers, not records, so error messages come in name order while the positions used
    // by the indexes stay put.
    std::sort(byName.begin(), byName.end(),
              [](const Locale* a, const Locale* b) { return a->NormalizedName() < b->NormalizedName(); });

    bool loops = false;
    for (const Locale* locale : byName) {
        // At most four ancestors: meeting a fifth (or going round a loop) fails.
        std::string parent = locale->parent;
        int ancestors = 0;
        while (!parent.empty()) {
            // With four ancestors the count stops at 4 and passes. A locale that is its own parent
            // reaches 5 and is reported as a loop.
            if (++ancestors == 5) {
                Debug::LogError(Text::Format("Locale parent loop starting with {0}", locale->name));
                loops = true;
                break;
            }
            // An unknown parent gives the empty locale, whose parent is empty, so the walk ends
            // here and the second pass reports it.
            parent = (*this)[parent].parent;
        }
    }
    bool badParents = false;
    for (const Locale* locale : byName) {
        if (locale->parent.empty()) {
            // A neutral locale may stand without a parent, but a specific one may not.
            if (!locale->isNeutral) {
                Debug::LogError(
                    Text::Format("Locale {0} is not neutral but doesn't have a parent.", locale->name));
                badParents = true;
            }
        } else if (ContainsLocale(locale->parent)) {
            // Only neutral locales are held to a neutral parent; a specific locale below another
            // specific one passes.
            if (locale->isNeutral && !(*this)[locale->parent].isNeutral) {
                Debug::LogError(Text::Format("Neutral locale '{0}' has non-neutral parent '{1}'",
                                             locale->name, locale->parent));
                badParents = true;
            }
        } else {
            Debug::LogError(Text::Format("Locale {0} has a non-existing locale as its parent: '{1}'",
                                         locale->name, locale->parent));
            badParents = true;
        }
    }
    if (!loops && !badParents) {
        QuillBehaviour::LogLog<LocaleDatabase>("validation passed.");
        return true;
    }
    std::string text;
    if (loops) text += "Loops detected among locales.\n";
    if (badParents) text += "Some locales don't have valid neutral parents.\n";
    // Through the class's logger, not the static channel: a broken database must not go unreported.
    Common::ObjectLoggerExt::LogClass<LocaleDatabase>(LogType::Error,
                                                      "validation failed ({0} of {1} rules failed): {2}",
                                                      (loops ? 1 : 0) + (badParents ? 1 : 0), 2, text);
    return false;
}

// Empties the set but leaves loaded_ set, so the database cannot be filled again. Rebuild then
// runs over no records and drops the lists, whose pointers would otherwise refer to destroyed
// records.
void LocaleDatabase::Clear() {
    records_.clear();
    normalizedNames_.clear();
    byName_.clear();
    byEnglishName_.clear();
    parentToChildren_.clear();
    Rebuild();
}

// The path of a record: its parent's path (built first) and its own name. A missing parent gives an
// empty first segment; a loop (possible only without validation) falls back to the bounded walk.
void LocaleDatabase::BuildCachedPath(int index, bool english, std::vector<uint8_t>& state) {
    std::vector<std::string>& cache = english ? englishPathCache_ : pathCache_;
    // States are 0 for not built, 1 for in progress and 2 for done. A parent shared by many
    // children is thus built once.
    if (state[index] == 2) return;
    const Locale& l = records_[index];
    const std::string& own = english ? l.englishName : l.name;
    int parent = parentIndex_[index];
    if (l.parent.empty()) {
        cache[index] = own;
    } else if (parent < 0) {
        // An index of -1 with a non-empty parent text means the parent is not held. The result
        // matches what BuildPath gives with "/".
        cache[index] = "/" + own;
    } else if (state[parent] == 1 || parent == index) {
        cache[index] = BuildPath(l, "/", english);
    } else {
        state[index] = 1;
        // The parent's path must be complete before the next line reads it. Marking this record
        // first is what stops the recursion in a loop.
        BuildCachedPath(parent, english, state);
        cache[index] = cache[parent] + "/" + own;
    }
    state[index] = 2;
}

void LocaleDatabase::Rebuild() {
    // The old lists hold pointers to records, so they are emptied before new ones are added.
    for (auto& kind : lists_)
        for (auto& list : kind) list.clear();
    const size_t n = records_.size();
    parentIndex_.assign(n, -1);
    for (size_t i = 0; i < n; ++i)
        if (!records_[i].parent.empty()) parentIndex_[i] = IndexOfLower(records_[i].parent);

    std::vector<uint32_t> order(n);
    for (int by = kByName; by <= kByEnglish; ++by) {
        // Starts again from load order for the second key, since the first pass may have
        // rearranged it.
        for (uint32_t i = 0; i < n; ++i) order[i] = i;
        // Sort keys: the text itself when ASCII (folded while comparing), else its lower-case form,
        // made once.
        std::vector<std::string> folded;
        folded.reserve(n);  // never exceeded: keys view these texts
        std::vector<std::string_view> keys(n);
        for (uint32_t i = 0; i < n; ++i) {
            const std::string& text = by == kByName ? records_[i].name : records_[i].englishName;
            // Views the record's own text. The next line replaces it with the folded copy when it
            // has non-ASCII letters, because the comparison folds ASCII alone.
            keys[i] = text;
            if (!IsAscii(text)) keys[i] = folded.emplace_back(Locale::NormalizeLocaleName(text));
        }
        auto less = [&](uint32_t a, uint32_t b) { return LessIgnoringAsciiCase(keys[a], keys[b]); };
        // A table that is already in order costs one pass and no sort.
        if (!std::is_sorted(order.begin(), order.end(), less)) std::sort(order.begin(), order.end(), less);
        lists_[kAll][by].reserve(n);
        for (uint32_t i : order) {
            const Locale* locale = &records_[i];
            lists_[kAll][by].push_back(locale);
            // Besides the full list, a record goes into exactly one of the neutral and specific
            // lists, in the same order.
            lists_[locale->isNeutral ? kNeutral : kSpecific][by].push_back(locale);
        }
    }
    pathCache_.assign(n, std::string());
    englishPathCache_.assign(n, std::string());
    for (bool english : {false, true}) {
        // Fresh for each cache, because a path finished by name says nothing about the one by
        // English name.
        std::vector<uint8_t> state(n, 0);
        for (size_t i = 0; i < n; ++i) BuildCachedPath(static_cast<int>(i), english, state);
    }
}

void LocaleDatabase::Dump() const {
    Debug::Log(ToListString());
}

std::string LocaleDatabase::ToListString() const {
    std::vector<std::string> names;
    names.reserve(records_.size());
    // Listed in name order, not load order.
    for (const Locale* l : allLocalesByName()) names.push_back(l->name);
    return Common::ToStringExts::ToStringExt(names);
}

int LocaleDatabase::NormalizeAndCompare(std::string_view x, std::string_view y) {
    // Negative, zero or positive as x sorts before, with or after y: "EN" and "en" give 0.
    return Locale::NormalizeLocaleName(x).compare(Locale::NormalizeLocaleName(y));
}

}  // namespace Quillwerk::Localization::Database
