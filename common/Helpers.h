#pragma once
// General helpers: edit-mode and tablet tests, a random pick from a list, distinct random numbers.
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/Random.h"

namespace Helpers {
// Only the editor has an edit mode; the game never runs in it.
constexpr bool IsEditMode() {
    return false;
}

// The screen's diagonal, sqrt((width / dpi)^2 + (height / dpi)^2) inches, is at least 6.
bool IsTablet(int widthPixels, int heightPixels, float dotsPerInch);
// The same for the current screen.
bool IsTablet();

// An element at a uniformly drawn index, or none for an empty list: nullptr for a list of pointers,
// an empty optional otherwise.
template <class T>
auto Random(const std::vector<T>& list) {
    if constexpr (std::is_pointer_v<T>) {
        return list.empty() ? T{nullptr}
                            : list[static_cast<size_t>(::Random::Range(0, static_cast<int>(list.size())))];
    } else {
        return list.empty()
                   ? std::optional<T>()
                   : std::optional<T>(
                         list[static_cast<size_t>(::Random::Range(0, static_cast<int>(list.size())))]);
    }
}

// c distinct whole numbers from min up to but excluding max, in the order drawn. Requires
// c < (max - min - 1) / 2 (rounded towards zero); otherwise throws std::invalid_argument with
// "UniqueRandom inefficient for c: {c}, max: {max}".
std::vector<int> UniqueRandom(int c, int min, int max);
}  // namespace Helpers
