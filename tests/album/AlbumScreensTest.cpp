/*
 * Tests the album screen against a real storage component, and the album button's badge against
 * the inventory. The fixture builds a small panel in code, with four visible rows of three cards
 * and two spare rows above and below, so that expected sizes and indexes can be worked out by
 * hand. Tests fill the storage first, then show the tab, scroll by writing the content's offset
 * and calling PositionChanged, and compare cards with storage->Levels. Pictures load in the
 * background, so checks on them go through Wait.
 */
#include "album/storage/CompletedLevelStorage.h"
#include "album/screens/EnterAlbumCollectionButton.h"
#include "album/screens/LevelsItemCollectionPanel.h"
#include "album/screens/LevelsItemElement.h"
#include "catalogue/DyeInventoryItem.h"
#include "catalogue/LevelSeries.h"
#include "inventory/progress/Inventory.h"
#include "platform/animation/Animator.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/GlTest.h"
#include "ui/TabPanel.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
class AlbumScreensTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        storage = Make<CompletedLevelStorage>("Album");
        auto* canvas = Make<Canvas>("Canvas");
        auto* root = canvas->gameObject()->AddComponent<RectTransform>();
        root->Stretch();
        auto* viewport = Make<RectTransform>("Viewport", root->transform());
        // The height is 4 * 110 - 10 = 430, as the last row needs no gap below it.
        viewport->Place({0.5f, 0.5f}, {0, 0}, {900, 4 * 110 - 10});  // four rows of 100 + 10 gap
        auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        auto* content = Make<RectTransform>("Content", viewport->transform());
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content;
        auto* gridRect = Make<RectTransform>("Grid", content->transform());
        gridRect->anchorMin = {0, 1};
        gridRect->anchorMax = {1, 1};
        gridRect->pivot = {0.5f, 1};
        auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {280, 100};
        grid->spacing = {10, 10};
        grid->padding.top = 6;
        grid->padding.bottom = 4;
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        GameObject* o = world().CreateObject("Panel", root->transform());
        // Kept inactive while it is wired up, so that the panel first becomes active with its
        // fields and template in place.
        o->SetActive(false);
        panel = o->AddComponent<LevelsItemCollectionPanel>();
        tab = o->AddComponent<TabPanel>();
        panel->Panel = tab;
        panel->ScrollRect = scroll;
        panel->Content = content;
        panel->Grid = grid;
        // Two rows on either side of the four visible ones make 8 rows, or 24 cards.
        panel->RowsOutsideDrawArea = 2;
        likes = Make<UiText>("Likes", root->transform());
        panel->Likes = likes;
        panel->ItemTemplate = [this](Transform* parent) {
            auto* cell = Make<RectTransform>("Card", parent);
            auto* card = cell->gameObject()->AddComponent<LevelsItemElement>();
            card->BackgroundImage = cell->gameObject()->AddComponent<UiImage>();
            card->ItemImage = Make<UiImage>("Front", cell->transform());
            card->SelfieImage = Make<UiImage>("Back", cell->transform());
            card->ShadowImage = Make<UiImage>("Shadow", cell->transform());
            card->VipBadge = Make<UiImage>("Vip", cell->transform());
            card->Animator = cell->gameObject()->AddComponent<Animator>();
            card->Animator->controller = LevelsItemElement::FlipController();
            return card;
        };
        o->SetActive(true);
    }
    // Counts down because SaveNewLevel puts the newest entry first, which leaves Level_0 at
    // Levels[0]. The branch without pictures appends instead and so leaves the highest number
    // there; tests compare with storage->Levels rather than with names.
    void Store(int count, bool withPictures = false) {
        auto picture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGB24);
        for (int i = count - 1; i >= 0; --i) {
            // Even and odd entries get different colours.
            picture->Fill(Color(i % 2, 0.5f, 1 - i % 2, 1));
            if (withPictures) {
                storage->SaveNewLevel("Level_" + std::to_string(i), "tee", "spiral", *picture, *picture, *picture, i,
                                      i % 4 == 0);
            } else {
                // The paths lead to no picture, and each entry has one like, so the total of likes
                // equals the number of entries.
                storage->Levels.push_back(std::make_shared<StoredLevel>("Level_" + std::to_string(i), "tee", "spiral",
                                                                        "/none", "/none", "/none", 1, false));
            }
        }
    }
    int ShownCards() const {
        int n = 0;
        for (auto* cell : panel->Cells) n += cell->CurrentLevel != nullptr;
        return n;
    }
    // Steps frames and also sleeps, since the reads need real time as well as frames. Running out
    // of tries is not reported here: the checks after the call have to fail.
    void Wait(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    CompletedLevelStorage* storage = nullptr;
    LevelsItemCollectionPanel* panel = nullptr;
    TabPanel* tab = nullptr;
    UiText* likes = nullptr;
};
}  // namespace

TEST_F(AlbumScreensTest, AnEmptyAlbum) {
    tab->Show(false);
    EXPECT_EQ(likes->text, "0");
    // No rows leave the paddings 6 + 4 minus one gap of 10, which is 0.
    EXPECT_FLOAT_EQ(panel->Content->sizeDelta.y, 6 + 4 - 10);
    EXPECT_EQ(ShownCards(), 0);
    // The full set of 24 cards exists even with nothing to show; their backgrounds are just
    // switched off.
    EXPECT_EQ(panel->Cells.size(), 3u * (4 + 2 * 2));
    for (auto* cell : panel->Cells) EXPECT_FALSE(cell->BackgroundImage->enabled());
}

TEST_F(AlbumScreensTest, AHundredEntriesScrollThroughTwentyFourCards) {
    Store(100);
    tab->Show(false);
    ASSERT_EQ(panel->Cells.size(), 24u);
    EXPECT_EQ(likes->text, "100");
    // 100 entries in threes need 34 rows, the last with a single card: 34 * 110 - 10 for rows and
    // gaps, plus 10 of padding, is 3740.
    EXPECT_FLOAT_EQ(panel->Content->sizeDelta.y, 110 * 34 - 10 + 10);
    EXPECT_EQ(panel->Cells[0]->CurrentLevel, storage->Levels[0]);

    // Scrolled three rows down, one row at a time: the rows that left the top moved to the end with the
    // next entries, and the grid moved down with them so every card keeps its place on screen.
    auto* grid = panel->Grid->GetComponent<RectTransform>();
    for (int row = 1; row <= 3; ++row) {
        // The offsets are 286, 396 and 506, one row of 110 apart. Without the top padding the
        // first is 280, two rows and 60 of the next, so no step falls on a row boundary.
        panel->Content->anchoredPosition.y = 6 + 110.0f * (2 + row) - 50;
        panel->PositionChanged();
    }
    EXPECT_EQ(panel->FirstItemIndex, 3 * 3);
    // The grid moves down by the three rows taken from its top, 330 units, and down is negative
    // here.
    EXPECT_FLOAT_EQ(grid->anchoredPosition.y, -110.0f * 3);
    for (size_t i = 0; i < panel->Cells.size(); ++i) {
        EXPECT_EQ(panel->Cells[i]->CurrentLevel, storage->Levels[9 + i]);
        // The layout group places children in sibling order, so a recycled card must move in the
        // hierarchy as well as in Cells.
        EXPECT_EQ(panel->Cells[i]->transform()->GetSiblingIndex(), static_cast<int>(i));
    }
    // Back to the top.
    for (int row = 0; row < 3; ++row) {
        panel->Content->anchoredPosition.y = 0;
        panel->PositionChanged();
    }
    EXPECT_EQ(panel->FirstItemIndex, 0);
    EXPECT_EQ(panel->Cells[0]->CurrentLevel, storage->Levels[0]);

    // Re-showing starts from the top again.
    panel->Content->anchoredPosition.y = 6 + 110.0f * 3;
    panel->PositionChanged();
    tab->Hide();
    tab->Show(false);
    EXPECT_EQ(panel->FirstItemIndex, 0);
    EXPECT_FLOAT_EQ(panel->Content->anchoredPosition.y, 0);
}

// Scrolled to the end a row at a time, then in one jump back to the top and to the end: the card objects
// stay those that fit plus the rows outside, and only the entries on them keep their pictures.
TEST_F(AlbumScreensTest, ScrollingTheWholeAlbumKeepsTheCardsAndOnlyTheirPictures) {
    Store(40, true);
    tab->Show(false);
    auto cardObjects = [&] { return world().FindObjectsOfType<LevelsItemElement>(true).size(); };
    auto onCards = [&](const std::shared_ptr<StoredLevel>& level) {
        return std::any_of(panel->Cells.begin(), panel->Cells.end(),
                           [&](LevelsItemElement* c) { return c->CurrentLevel == level; });
    };
    // Waits until no entry has a read under way, then requires that an entry is loaded exactly
    // when a card shows it. This catches both pictures left behind by scrolling and pictures
    // missing from cards.
    auto checkPictures = [&] {
        Wait([&] {
            return std::none_of(storage->Levels.begin(), storage->Levels.end(),
                                [](const auto& l) { return l->ThumbnailTexture.Loader != nullptr; });
        });
        for (const auto& level : storage->Levels)
            EXPECT_EQ(level->ThumbnailTexture.Loaded, onCards(level)) << level->UID;
    };
    // The furthest offset is the content height minus the viewport's 430. Forty entries make 14
    // rows and a height of 1540, so the end is 1110.
    const float end = panel->Content->sizeDelta.y - 4 * 110 + 10;
    // Steps of 37 are about a third of a row, so the panel is also asked to update at offsets
    // where no row has to move.
    for (float y = 0; y < end; y += 37) {
        panel->Content->anchoredPosition.y = y;
        panel->PositionChanged();
        Frames(1);
        ASSERT_EQ(cardObjects(), 24u);
    }
    checkPictures();
    // Each jump skips more rows than the cards cover, so no card can keep its entry from before
    // the jump.
    for (float y : {0.0f, end}) {
        panel->Content->anchoredPosition.y = y;
        panel->PositionChanged();
        EXPECT_EQ(cardObjects(), 24u);
        EXPECT_TRUE(onCards(storage->Levels[y == 0 ? 0 : 39]));
    }
    // Of the 14 rows the cards hold the last 8, so they start at row 6, entry 6 * 3 = 18.
    EXPECT_EQ(panel->FirstItemIndex, 40 - 24 + 2);  // the last row holds one entry
    checkPictures();
}

TEST_F(AlbumScreensTest, CardsShowTheirOwnPicturesFlipAndReloadAfterHiding) {
    Store(2, true);
    tab->Show(false);
    LevelsItemElement* card = panel->Cells[0];
    // Recycled to another entry before its picture arrived: the first entry's picture never shows.
    card->Setup(storage->Levels[1]);
    // Waits for both pictures, so that the one of entry 0 has had its chance to overwrite the card
    // before the checks.
    Wait([&] { return storage->Levels[1]->ThumbnailTexture.Loaded && storage->Levels[0]->ThumbnailTexture.Loaded; });
    Frames(1);
    EXPECT_EQ(card->ItemImage->sprite, storage->Levels[1]->ThumbnailTexture.Sprite);
    EXPECT_EQ(panel->Cells[1]->ItemImage->sprite, storage->Levels[1]->ThumbnailTexture.Sprite);

    // Entry 0 is a VIP entry and entry 1 is not (1 % 4 is 1), so the badge must have changed when
    // the card was set up again.
    EXPECT_TRUE(card->VipBadge->gameObject()->activeSelf() == storage->Levels[1]->Vip);
    card->Click();
    EXPECT_TRUE(card->Animator->GetBool("Flipped"));
    // The selfie arrives some frames after the flip; until then the back has no sprite.
    Wait([&] { return card->SelfieImage->sprite != nullptr; });
    EXPECT_EQ(card->SelfieImage->sprite, storage->Levels[1]->SelfieTexture.Sprite);
    card->Click();
    EXPECT_FALSE(card->ShowSelfie);

    // Hiding the tab releases the pictures, and showing it again has to load them anew.
    tab->Hide();
    EXPECT_FALSE(storage->Levels[0]->ThumbnailTexture.Loaded);
    tab->Show(false);
    Wait([&] { return panel->Cells[0]->ItemImage->sprite != nullptr; });
    EXPECT_TRUE(storage->Levels[0]->ThumbnailTexture.Loaded);
}

TEST_F(AlbumScreensTest, TheButtonBadgeShowsUnviewedRewardsOfLevelsPlayed) {
    // The preferences go to a database in the test's data folder.
    Prefs::Open(Files::Combine(DataDir().string(), "settings.db"));
    DyeInventoryItem pink("dye_pink", {}), blue("dye_blue", {});
    Level a, b, c;
    a.LevelReward = &pink;
    c.LevelReward = &blue;
    LevelSeries series;
    // Level b, in the middle, has no reward.
    series.Days.push_back(LevelDay{false, {&a, &b, &c}});
    auto* inventory = Make<Inventory>("Inventory");
    auto* button = Make<EnterAlbumCollectionButton>("AlbumButton");
    button->LevelSeries = &series;
    button->ItemsAvailableAnimator = button->gameObject()->AddComponent<Animator>();
    struct Case {
        int lastCompleted;
        // The cases share one inventory and depend on their order. At -1 nothing is completed. At
        // 0 level a is, and its pink reward is unviewed, so the badge shows. At 1 pink is marked
        // as viewed first, and b adds no reward, so it goes off.
        bool viewPink;
        bool active;
    } cases[] = {{-1, false, false}, {0, false, true}, {1, true, false}, {2, true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lastCompleted);
        inventory->SaveLastCompletedLevelIndex(k.lastCompleted);
        if (k.viewPink) inventory->MarkViewed(std::vector<const DyeInventoryItem*>{&pink});
        EXPECT_EQ(button->HasUnviewedReward(), k.active);
    }
    // Reached even when a check above fails, as EXPECT_EQ does not leave the test.
    Prefs::Close();
}
