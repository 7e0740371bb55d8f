// The level catalogue: lookups, wrap-around and displayed day numbers.
#include "catalogue/LevelSeries.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Owns the levels that the series only points to, numbered across all days, so At(i) is the level
// expected at global index i.
struct Catalogue {
    std::vector<std::unique_ptr<Level>> levels;
    LevelSeries series;
    // One day per entry: its level count and whether it hides the day screens.
    explicit Catalogue(std::vector<std::pair<int, bool>> days) {
        for (auto [count, hidden] : days) {
            LevelDay day;
            day.DontShowDayUI = hidden;
            for (int i = 0; i < count; ++i) {
                levels.push_back(std::make_unique<Level>());
                day.Levels.push_back(levels.back().get());
            }
            series.Days.push_back(day);
        }
    }
    const Level* At(int i) const { return levels[i].get(); }
};
}  // namespace

TEST(LevelSeriesTest, DayAndPlaceOfEveryIndex) {
    // Global indices by day: 0 and 1, none, 2 to 4, then 5. The total is 6, so index 6 wraps to
    // the first day, while -1 gives day 0 and place -1.
    Catalogue c({{2, true}, {0, false}, {3, false}, {1, false}});
    struct Case {
        int global, day, inDay;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 2, 0}, {4, 2, 2}, {5, 3, 0}, {6, 0, 0}, {-1, 0, -1}};
    for (const Case& k : cases) {
        EXPECT_EQ(c.series.GetDayIndex(k.global), k.day) << k.global;
        EXPECT_EQ(c.series.GetLevelIndexInDay(k.global), k.inDay) << k.global;
    }
    // The days before hold 2 + 0 levels, and place 1 makes 3.
    EXPECT_EQ(c.series.GetGlobalLevelIndex(2, 1), 3);
    EXPECT_EQ(c.series.GetGlobalLevelIndex(9, 0), 6);  // at most all days
    EXPECT_EQ(c.series.GetLevel(3), c.At(3));
    EXPECT_EQ(c.series.GetLevel(2, 1), c.At(3));
    EXPECT_EQ(&c.series.GetDay(5), &c.series.Days[3]);
    // Unlike the day lookups above, fetching a level doesn't wrap: 6 is one past the end, and day
    // 1 has no level to give.
    EXPECT_THROW(c.series.GetLevel(6), std::out_of_range);
    EXPECT_THROW(c.series.GetLevel(1, 0), std::out_of_range);
}

TEST(LevelSeriesTest, NextLevelWrapsToTheFirst) {
    // Five levels in all, so index 4 is the last and leads back to 0. Index -1, before any level,
    // leads to 0 as well.
    Catalogue c({{2, false}, {3, false}});
    struct Case {
        int index, next;
    } cases[] = {{-1, 0}, {0, 1}, {3, 4}, {4, 0}};
    for (const Case& k : cases) EXPECT_EQ(c.series.GetGlobalNextLevelIndex(k.index), k.next) << k.index;
    EXPECT_EQ(c.series.GetGlobalNextLevelIndex(c.At(4)), 0);
}

TEST(LevelSeriesTest, ALevelPlacedTwiceIsFoundAtItsFirstPlace) {
    Catalogue c({{2, false}});
    // The second day repeats both levels in swapped order, at indices 2 and 3; the search must
    // still answer 0 and 1.
    c.series.Days.push_back({false, {c.At(1), c.At(0)}});
    EXPECT_EQ(c.series.GetGlobalLevelIndex(c.At(0)), 0);
    EXPECT_EQ(c.series.GetGlobalLevelIndex(c.At(1)), 1);
    Level stranger;
    EXPECT_EQ(c.series.GetGlobalLevelIndex(&stranger), -1);
}

TEST(LevelSeriesTest, DaysWithoutDayScreensAreNotCountedInTheDisplayedDay) {
    Catalogue c({{1, true}, {1, false}, {1, true}, {1, false}});
    // The number is one more than the count of shown days before it. Hidden day 2 has one such day
    // before it and gives 2, the same as day 3 after it.
    EXPECT_EQ(c.series.GetDisplayableDay(0), 1);
    EXPECT_EQ(c.series.GetDisplayableDay(1), 1);
    EXPECT_EQ(c.series.GetDisplayableDay(2), 2);
    EXPECT_EQ(c.series.GetDisplayableDay(3), 2);
}

TEST(LevelSeriesTest, FirstAndLastOfADay) {
    Level a, b;
    // In a day with one level, that level is both first and last; an empty day answers no to both.
    LevelDay empty, one{false, {&a}}, two{false, {&a, &b}};
    EXPECT_FALSE(empty.IsLevelFirst(&a));
    EXPECT_FALSE(empty.IsLevelLast(&a));
    EXPECT_TRUE(one.IsLevelFirst(&a) && one.IsLevelLast(&a));
    EXPECT_TRUE(two.IsLevelFirst(&a) && !two.IsLevelLast(&a) && two.IsLevelLast(&b));
}
