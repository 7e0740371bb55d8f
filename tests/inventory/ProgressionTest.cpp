/*
 * Tests the widget that shows how far the player has come towards the next level whose reward is
 * still locked. Two searches find that level and the reward level before it, and Refresh turns the
 * stretch between them into a bar fill, a percentage and sparkles, at once or as an animation. The
 * inventory decides which rewards still count, so a test moves the widget along by unlocking items
 * and passing another last completed level.
 */
#include "catalogue/DyeInventoryItem.h"
#include "catalogue/Level.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/ProgressionController.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/TestWorld.h"
#include "ui/AnimatedCounter.h"
#include "ui/ProgressBar.h"

#include <memory>
#include <vector>

namespace {
// Seven levels; levels 3, 4 and 5 unlock a dye each.
class ProgressionTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open(Files::Combine(DataDir().string(), "settings.db"));
        inventory = Make<Inventory>("Inventory");
        // Level indices start at 0. The levels belong to one vector, while the other holds the
        // plain pointers that the searches and Refresh take.
        for (int i = 0; i < 7; ++i) {
            owned.push_back(std::make_unique<Level>());
            levels.push_back(owned.back().get());
        }
        owned[3]->LevelReward = &pink;
        owned[4]->LevelReward = &blue;
        owned[5]->LevelReward = &lime;
        auto* canvas = Make<RectTransform>("Canvas");
        widget = Make<ProgressionController>("Progression", canvas->transform());
        widget->Progress = ProgressBar::Create(widget->transform(), "Bar", {0.5f, 0.5f}, {0, 0}, {400, 40},
                                               Color(0, 1, 0, 1));
        widget->ItemImage = Make<UiImage>("Icon", widget->transform());
        widget->SparclesEffect = world().CreateObject("Sparkles", widget->transform());
        auto* text = Make<UiText>("Percent", widget->transform());
        widget->ProgressText = text->gameObject()->AddComponent<AnimatedCounter>();
        // Short enough for the 30 frames the tests wait to outlast the animation.
        widget->AnimatedFillDuration = 0.2f;
    }
    void TearDown() override {
        Prefs::Close();
        TestWorld::TearDown();
    }
    std::string Percent() const { return widget->ProgressText->Text->text; }
    bool BarShown() const { return widget->Progress->ProgressHolder->activeSelf(); }

    DyeInventoryItem pink{"dye_pink", {}}, blue{"dye_blue", {}}, lime{"dye_lime", {}};
    std::vector<std::unique_ptr<Level>> owned;
    std::vector<const Level*> levels;
    Inventory* inventory = nullptr;
    ProgressionController* widget = nullptr;
};
}  // namespace

TEST_F(ProgressionTest, TheBarMeasuresLevelsBetweenRewards) {
    struct Case {
        int lastCompleted;
        std::vector<const IInventoryItem*> unlocked;
        int next, prev;
        const char* text;  // nullptr: the bar is hidden
        float fill;
        bool full;
    };
    // The fill is (lastCompleted - prev) / (next - prev). With level 1 completed and no reward
    // level before, that is (1 + 1) / (3 + 1) = 0.5. With level 4 completed, prev is 4 and next is
    // 5, so the count starts again at 0 / 1. A next of -1 means that no locked reward is left, and
    // then prev is not looked at.
    const Case cases[] = {
        {-1, {}, 3, -1, "0%", 0.0f, false},
        {1, {}, 3, -1, "50%", 0.5f, false},
        {3, {}, 3, -1, "100%", 1.0f, true},  // completed, reward not handed out yet
        {4, {&pink, &blue}, 5, 4, "0%", 0.0f, false},  // two reward levels in a row
        {2, {&pink, &blue, &lime}, -1, -1, nullptr, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCompleted);
        // Unlocks add up from case to case because the cases share one inventory. Those that need
        // pink locked must therefore come first.
        for (const IInventoryItem* item : c.unlocked) inventory->Unlock(std::vector<const IInventoryItem*>{item});
        auto isUnlocked = [&](const Level& l) { return inventory->IsUnlocked(l.LevelReward); };
        const int next = ProgressionController::FindNextLevelWithUnlocks(levels, c.lastCompleted, isUnlocked);
        EXPECT_EQ(next, c.next);
        if (next >= 0) {
            EXPECT_EQ(ProgressionController::FindPreviousLevelWithUnlocks(levels, c.lastCompleted, next), c.prev);
        }
        // Shown again before the refresh, so that a hidden bar in the last case is the work of
        // Refresh.
        widget->Progress->Show();
        widget->Refresh(levels, c.lastCompleted, false);
        EXPECT_EQ(BarShown(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(Percent(), c.text);
            EXPECT_EQ(widget->SparclesEffect->activeSelf(), c.full);
            EXPECT_FLOAT_EQ(widget->Progress->GetCurrentFill(), c.fill);
        }
    }
}

TEST_F(ProgressionTest, AnAnimatedRefreshCountsFromTheLevelBefore) {
    // The animation starts from the fill of level 0, (0 + 1) / 4 = 0.25, and ends at 0.5 for level
    // 1. After a single frame it has hardly moved, hence the tolerance.
    widget->Refresh(levels, 1, true);
    Frames(1);
    EXPECT_NEAR(widget->Progress->GetCurrentFill(), 0.25f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(widget->Progress->GetCurrentFill(), 0.5f);
    EXPECT_EQ(Percent(), "50%");
    EXPECT_FALSE(widget->SparclesEffect->activeSelf());

    widget->Refresh(levels, 3, true);  // filling up to the reward: it sparkles at the end
    // The bar is on its way from 0.75 to 1 here. The sparkles wait for the end of the animation
    // although the target is already known.
    Frames(2);
    EXPECT_FALSE(widget->SparclesEffect->activeSelf());
    Frames(30);
    EXPECT_TRUE(widget->SparclesEffect->activeSelf());
    EXPECT_EQ(Percent(), "100%");
}
