/*
 * Runs one scoring function over a table of requested and used colours and checks the colour
 * share, stars and money it returns, with the two other parts of the score at 1 in each row.
 */
#include "level/SelfieScore.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SelfieScoreTest, ColoursStarsAndMoney) {
    PaintToolData red, blue, green;
    red.ColorToPaint = Color(1, 0, 0, 1);
    blue.ColorToPaint = Color(0, 0, 1, 1);
    green.ColorToPaint = Color(0, 1, 0, 1);
    const Color nearlyRed(0.99f, 0, 0, 1), pink(1, 0.5f, 0.5f, 1);
    struct Case {
        const char* name;
        std::vector<const PaintToolData*> requested;
        std::vector<Color> used;
        int reward;
        float colors;
        int stars, money;
    };
    // In these rows the money follows the stars and not the colour share: it is reward * stars /
    // 3, rounded. A reward of 31 with two stars gives 20.67 and pays 21. Missing colours cost one
    // star in total, whether one of three is missing or none matches.
    const Case cases[] = {
        {"no request: full marks whatever was painted", {}, {pink}, 30, 1.0f, 3, 30},
        {"every requested colour, in any order, with extras", {&red, &blue}, {pink, blue.ColorToPaint, red.ColorToPaint},
         45, 1.0f, 3, 45},
        {"two of three: two thirds of the reward", {&red, &blue, &green}, {red.ColorToPaint, green.ColorToPaint}, 30,
         2.0f / 3.0f, 2, 20},
        {"two thirds rounded to the nearest coin", {&red, &blue, &green}, {red.ColorToPaint, blue.ColorToPaint}, 25,
         2.0f / 3.0f, 2, 17},
        {"a nearly equal colour does not count", {&red}, {nearlyRed}, 30, 0.0f, 2, 20},
        {"nothing painted", {&red, &blue}, {}, 31, 0.0f, 2, 21},
        {"a zero reward", {&red}, {red.ColorToPaint}, 0, 1.0f, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SelfieScore s = SelfieScore::Of(c.requested, c.used, c.reward);
        EXPECT_FLOAT_EQ(s.Colors, c.colors);
        EXPECT_EQ(s.Stars, c.stars);
        EXPECT_EQ(s.Money, c.money);
        EXPECT_EQ(s.Skills, 1.0f);
        EXPECT_EQ(s.Creativity, 1.0f);
    }
}
