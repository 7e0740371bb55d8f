// The selector strips: the colour order of the paint phase (a table), the colour strip's preselection,
// taps, alpha switch and controls, an item strip of owned outfits, and a strip in a right-to-left language.
#include "catalogue/Level.h"
#include "catalogue/PaintToolData.h"
#include "catalogue/PaintToolDataCollection.h"
#include "inventory/progress/Economy.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/ToolSelector.h"
#include "inventory/progress/TovanInventory.h"
#include "localization/GameLocalization.h"
#include "localization/LocalizationService.h"
#include "platform/core/Prefs.h"
#include "localization/localizers/TextLocalizer.h"
#include "platform/ui/UiText.h"
#include "ui/PlayerOptions.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "shirt/tools/FluidPaintTool.h"
#include "ui/UiFixture.h"

namespace {
// One object per colour for the whole file. The strips and the tests compare dyes and paints by
// address, so a second object with the same id would not match.
DyeInventoryItem red{"red", {}}, blue{"blue", {}}, green{"green", {}};
const PaintToolData redPaint{Color(1, 0, 0), &red}, bluePaint{Color(0, 0, 1), &blue},
    greenPaint{Color(0, 1, 0), &green};

TEST(ToolSelectorOrder, TheRequestedColoursComeFirstInRequestOrderThenTheOwnedOnes) {
    const PaintToolData *r = &redPaint, *b = &bluePaint, *g = &greenPaint;
    using List = std::vector<const PaintToolData*>;
    // The requested colours come first, without repeats, followed by the owned ones not yet in the
    // list: owned g, b, r with r, b requested gives r, b, g. A requested colour is listed even
    // when the player does not own it.
    struct Case {
        const char* name;
        List owned, required, expected;
    };
    const Case cases[] = {
        {"owned newest first, two asked for", {g, b, r}, {r, b}, {r, b, g}},
        {"a colour she asks for and the player lacks", {g}, {r}, {r, g}},
        {"nothing asked for", {g, b}, {}, {g, b}},
        {"nothing owned", {}, {b, r}, {b, r}},
        {"every owned colour asked for", {g, b, r}, {b, g, r}, {b, g, r}},
        {"a colour asked for twice keeps its first place", {g, r}, {r, r}, {r, g}},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolSelector::OrderTools(c.owned, c.required), c.expected) << c.name;
}

// Counts what the strip asks of the level's controls.
struct FakeControls : ILevelControls {
    // The tests read these counters to tell which call the strip made and how often.
    int instantHides = 0, slideIns = 0, slideOuts = 0;
    void InstantHide() override { ++instantHides; }
    // The co_return makes this a coroutine that ends without waiting, so the strip is not held up
    // by the controls.
    Routine SlideIn(bool) override {
        ++slideIns;
        co_return;
    }
    Routine SlideOut(bool) override {
        ++slideOuts;
        co_return;
    }
};

class SelectorsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        dyes.Items = {&red, &blue, &green};
        paints.Paints = {&redPaint, &bluePaint, &greenPaint};
        outfits.Items = {&tee, &tank, &hoodie};
        // Red and blue are requested unless a test changes this. The initial inventory has no
        // items, so a strip shows further colours only after a test unlocks them.
        level.RequiredColors = {&redPaint, &bluePaint};
        ConstructionScope scope(world());
        Make<EventSystem>("EventSystem");
        Make<Economy>("Economy");
        inventory = Make<TovanInventory>("Inventory");
        // These references are set while the construction scope is open, like the initial
        // inventory in the other inventory fixture, so they are in place when the inventory
        // starts.
        inventory->InitialInventory = &initial;
        inventory->DefaultAquarium = &basin;
        inventory->DefaultBands = &bands;
        inventory->DefaultBottle = &bottle;
        inventory->Dyes = &dyes;
        inventory->PaintsCollection = &paints;
    }
    void TearDown() override {
        Prefs::Close();
        UiTest::TearDown();
    }
    // Builds a strip and connects it by hand to the paint tool, the counting controls and the
    // level. The strip stays empty until a test runs SetupTools.
    ToolSelector* MakeToolSelector() {
        ConstructionScope scope(world());
        GameObject* toolObject = world().CreateObject("PaintTool", nullptr);
        toolObject->SetActive(false);  // only its colour and its paint event are used here
        paintTool = toolObject->AddComponent<FluidPaintTool>();
        auto parts = SelectorStrip::Build(canvas->transform(), "Colours");
        auto* s = parts.Strip->gameObject()->AddComponent<ToolSelector>();
        s->ToolsHolder = parts.Holder;
        s->ScrollRect = parts.ScrollView;
        s->PaintTool = paintTool;
        s->Controls = &controls;
        // The level is asked for through a function, so a test can still change its requested
        // colours after the strip is built.
        s->CurrentLevel = [this] { return &level; };
        s->ToolSelected.AddListener([this] { ++toolSelected; });
        return s;
    }
    // Where a button is once the layouts have placed it (they are rebuilt before presses are routed).
    Vec2 Centre(SelectorButton* b) {
        // Without the rebuild, a button that was just added or moved would report an outdated
        // place and the tap would miss it.
        LayoutRebuilder::RebuildAll(world());
        return RectTransform::Of(b->gameObject())->ScreenRect().center();
    }

    AquariumInventoryItem basin{"basin", {}};
    BandInventoryItem bands{"bands", {}};
    BottleInventoryItem bottle{"bottle", {}};
    OutfitInventoryItem tee{"tee", {}}, tank{"tank", {}}, hoodie{"hoodie", {}};
    InitialInventory initial;
    DyeInventoryItemCollection dyes;
    PaintToolDataCollection paints;
    OutfitInventoryItemCollection outfits;
    Level level;
    FakeControls controls;
    TovanInventory* inventory = nullptr;
    FluidPaintTool* paintTool = nullptr;
    int toolSelected = 0;
};
}  // namespace

TEST_F(SelectorsTest, TheColourStripPreselectsTheFirstRequestedColourWithoutAnnouncingIt) {
    ToolSelector* strip = MakeToolSelector();
    Frames(1);
    // The resting height is taken before SetupTools moves the strip, to compare with where the
    // slide ends.
    const float shownY = strip->ToolsInitialYPosition;
    // Unlocked one after another, which makes green the newest. The strip still starts with red
    // and blue, because the level asks for them, and green follows as the only one that is merely
    // owned.
    inventory->Unlock(std::vector<const DyeInventoryItem*>{&red});
    inventory->Unlock(std::vector<const DyeInventoryItem*>{&blue});
    inventory->Unlock(std::vector<const DyeInventoryItem*>{&green});

    strip->StartRoutine(strip->SetupTools());
    // No frame has run since the routine was started, so it must lower the strip before its first
    // wait. Otherwise the strip would flash at its resting place.
    EXPECT_LT(strip->OwnRect->anchoredPosition.y, 0.0f);  // starts hidden below the edge
    Frames(30);
    EXPECT_EQ(strip->AvailableTools, (std::vector<const PaintToolData*>{&redPaint, &bluePaint, &greenPaint}));
    EXPECT_EQ(strip->SelectedTool, &redPaint);
    EXPECT_EQ(paintTool->PaintColor, redPaint.ColorToPaint);
    // The preselection sets the colour of the paint tool but raises no event, so the count stays 0
    // until the player taps.
    EXPECT_EQ(toolSelected, 0);
    EXPECT_TRUE(strip->ButtonsForAvailableTools[0]->IsSelected());
    EXPECT_FALSE(strip->ButtonsForAvailableTools[2]->IsSelected());
    EXPECT_FLOAT_EQ(strip->OwnRect->anchoredPosition.y, shownY);

    // Index 2 is green, the only colour in the strip that was not requested.
    Tap(Centre(strip->ButtonsForAvailableTools[2]));
    Tap(Centre(strip->ButtonsForAvailableTools[2]));  // the selected one again announces it again
    EXPECT_EQ(toolSelected, 2);
    EXPECT_EQ(paintTool->PaintColor, greenPaint.ColorToPaint);
    EXPECT_FALSE(strip->ButtonsForAvailableTools[0]->IsSelected());
    EXPECT_TRUE(strip->ButtonsForAvailableTools[2]->IsSelected());

    paintTool->OnPaint.Invoke();  // the first dye shows the controls
    EXPECT_EQ(controls.slideIns, 1);

    strip->StartRoutine(strip->ClearTools());
    Frames(30);
    EXPECT_EQ(controls.slideOuts, 1);
    EXPECT_TRUE(strip->ButtonsForAvailableTools.empty());
    EXPECT_LT(strip->OwnRect->anchoredPosition.y, 0.0f);
    // The button list is emptied by the routine, while the button objects under the holder may
    // need one more frame to go.
    Frames(1);
    EXPECT_TRUE(strip->ToolsHolder->transform()->children().empty());
    strip->Reset();
    EXPECT_EQ(controls.instantHides, 1);
}

TEST_F(SelectorsTest, ColoursSwitchedOffBeforeSetUpAreInvisibleButStillTake) {
    ToolSelector* strip = MakeToolSelector();
    // The order is swapped against the fixture, so blue is preselected and the button at index 1
    // is red. The tap below therefore has to change the selection.
    level.RequiredColors = {&bluePaint, &redPaint};
    Frames(1);
    // Switched off while there are no buttons yet. The strip has to remember this and apply it to
    // the buttons that SetupTools makes later.
    strip->ToggleOnOff(false);
    strip->StartRoutine(strip->SetupTools());
    Frames(30);
    ASSERT_EQ(strip->ButtonsForAvailableTools.size(), 2u);  // both asked for, neither owned
    // Only the alpha of the icon is 0. The buttons stay in the layout and go on receiving taps.
    for (ToolButton* b : strip->ButtonsForAvailableTools) EXPECT_EQ(b->DrawIcon->color.a, 0.0f);
    Tap(Centre(strip->ButtonsForAvailableTools[1]));
    EXPECT_EQ(strip->SelectedTool, &redPaint);
    EXPECT_EQ(toolSelected, 1);
    strip->ToggleOnOff(true);
    EXPECT_EQ(strip->ButtonsForAvailableTools[1]->DrawIcon->color.a, 1.0f);
}

// With the dye names on, each colour's name reads under its smaller swatch inside the strip, and a tap on
// the name picks the colour; the option turned off while the strip shows hides them again.
TEST_F(SelectorsTest, TheDyeNamesReadUnderTheSwatchesWhileTheOptionIsOn) {
    PlayerOptions::Set(PlayerOptions::Option::DyeNames, true);
    ToolSelector* strip = MakeToolSelector();
    Frames(1);
    strip->StartRoutine(strip->SetupTools());
    Frames(30);
    ASSERT_EQ(strip->ButtonsForAvailableTools.size(), 2u);
    LayoutRebuilder::RebuildAll(world());
    // The rectangles are compared in screen space, where y grows upwards: a name under its swatch
    // has its top edge at or below the lower edge of the swatch, give or take one unit.
    const Rect tray = strip->OwnRect->ScreenRect();
    const char* phrases[] = {"item_red", "item_blue"};
    for (size_t i = 0; i < 2; ++i) {
        ToolButton* b = strip->ButtonsForAvailableTools[i];
        ASSERT_TRUE(b->NameText);
        EXPECT_TRUE(b->IsNameShown());
        // The label holds a phrase key made from the id of the dye, so "red" becomes "item_red"
        // and the text follows the language.
        EXPECT_EQ(b->NameText->GetComponent<Quillwerk::Localization::Localizers::TextLocalizer>()->phrase(), phrases[i]);
        const Rect name = RectTransform::Of(b->NameText->gameObject())->ScreenRect();
        const Rect swatch = b->DrawIcon->rectTransform()->ScreenRect();
        EXPECT_GE(name.yMin(), tray.yMin());
        EXPECT_LE(name.yMax(), swatch.yMin() + 1);  // under the swatch, not over it
        EXPECT_LE(swatch.yMax(), tray.yMax());
    }
    // The tap lands on the label and not on the swatch. Red is preselected, so blue can only come
    // from this tap.
    Tap(RectTransform::Of(strip->ButtonsForAvailableTools[1]->NameText->gameObject())->ScreenRect().center());
    EXPECT_EQ(strip->SelectedTool, &bluePaint);

    // The size with the names on is kept as a copy. With the names off the swatch has to be larger
    // again.
    const Vec2 named = strip->ButtonsForAvailableTools[0]->DrawIcon->rectTransform()->sizeDelta;
    // The strip is not set up again, so its existing buttons have to react to the option
    // themselves.
    PlayerOptions::Set(PlayerOptions::Option::DyeNames, false);
    for (ToolButton* b : strip->ButtonsForAvailableTools) EXPECT_FALSE(b->IsNameShown());
    EXPECT_GT(strip->ButtonsForAvailableTools[0]->DrawIcon->rectTransform()->sizeDelta.x, named.x);
}

TEST_F(SelectorsTest, AnOutfitStripOffersTheOwnedOutfitsNewestFirst) {
    OutfitSelector* strip;
    {
        ConstructionScope scope(world());
        auto parts = SelectorStrip::Build(canvas->transform(), "Outfits");
        strip = parts.Strip->gameObject()->AddComponent<OutfitSelector>();
        strip->ItemsHolder = parts.Holder;
        strip->ScrollRect = parts.ScrollView;
        strip->CollectionOfAllItems = &outfits;
    }
    std::vector<const OutfitInventoryItem*> chosen;
    strip->OnItemSelected.AddListener([&chosen](const OutfitInventoryItem* o) { chosen.push_back(o); });
    Frames(1);
    // As with the colours, the resting height is read before the first slide.
    const float shownY = strip->HolderInitialYPosition;
    strip->StartRoutine(strip->SetupItems());  // nothing owned: it slides in empty
    Frames(30);
    EXPECT_TRUE(strip->AvailableItems.empty());
    EXPECT_FLOAT_EQ(strip->OwnRect->anchoredPosition.y, shownY);

    // tee is unlocked last and so comes first. tank is in the collection but not owned, so it gets
    // no button.
    inventory->Unlock(std::vector<const OutfitInventoryItem*>{&hoodie});
    inventory->Unlock(std::vector<const OutfitInventoryItem*>{&tee});
    strip->StartRoutine(strip->SetupItems());
    Frames(30);
    // An assertion that stops the test, because the lines below index the buttons and would go out
    // of bounds on a shorter list.
    ASSERT_EQ(strip->AvailableItems, (std::vector<const OutfitInventoryItem*>{&tee, &hoodie}));
    EXPECT_FALSE(strip->ButtonsForAvailableItems[0]->IsSelected());  // nothing preselected
    // Index 1 is hoodie. The second tap finds it already selected and announces it again, so it
    // appears twice.
    Tap(Centre(strip->ButtonsForAvailableItems[1]));
    Tap(Centre(strip->ButtonsForAvailableItems[1]));
    EXPECT_EQ(chosen, (std::vector<const OutfitInventoryItem*>{&hoodie, &hoodie}));
    EXPECT_EQ(strip->SelectedItem, &hoodie);
    EXPECT_TRUE(strip->ButtonsForAvailableItems[1]->IsSelected());

    strip->StartRoutine(strip->ClearItems());
    Frames(30);
    EXPECT_TRUE(strip->ButtonsForAvailableItems.empty());
    EXPECT_LT(strip->OwnRect->anchoredPosition.y, 0.0f);
}

// A strip of eight colours (wider than the screen) in English, then in Arabic.
class StripDirectionTest : public SelectorsTest {
protected:
    void SetUp() override {
        SelectorsTest::SetUp();
        ConstructionScope scope(world());
        // Built after the base fixture, in the same world, so that the strips made later can
        // follow a change of language.
        Quillwerk::Localization::GameLocalization::Build(world());
    }
    static void Speak(const char* locale) {
        using namespace Quillwerk::Localization;
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(locale));
    }
    // Fills the strip directly, without a selector. The index of a button is its place in the row,
    // which is the reading order and not the order on screen: in Arabic, button 0 is the
    // rightmost.
    void BuildStrip() {
        ConstructionScope scope(world());
        parts = SelectorStrip::Build(canvas->transform(), "Colours");
        buttons.clear();
        for (int i = 0; i < 8; ++i) buttons.push_back(SelectorStrip::MakeToolButton(parts.Holder->transform()));
    }
    float X(int i) {
        LayoutRebuilder::RebuildAll(world());
        return RectTransform::Of(buttons[i]->gameObject())->ScreenRect().center().x;
    }
    // True only when the whole width of the button lies within the viewport, with one unit of
    // slack on either side for rounding.
    bool InView(int i) {
        LayoutRebuilder::RebuildAll(world());
        Rect view = RectTransform::Of(parts.ScrollView->viewport->gameObject())->ScreenRect();
        Rect b = RectTransform::Of(buttons[i]->gameObject())->ScreenRect();
        return b.xMin() >= view.xMin() - 1 && b.xMax() <= view.xMax() + 1;
    }
    // 0 is the left end of the row and 1 the right end, whatever the language, so the reading
    // start is 0 in English and 1 in Arabic.
    float Scrolled() {
        LayoutRebuilder::RebuildAll(world());
        return parts.ScrollView->horizontalNormalizedPosition();
    }
    SelectorStrip::Parts parts;
    std::vector<ToolButton*> buttons;
};

TEST_F(StripDirectionTest, TheRowStartsAtTheReadingStartAndScrollsToAButtonEitherWay) {
    for (bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        Speak(arabic ? "ar" : "en");
        Frames(1);
        BuildStrip();
        Frames(2);
        // The two sides are equal when button 0 is to the right of button 7 in Arabic and to the
        // left of it in English.
        EXPECT_EQ(X(0) > X(7), arabic) << "the first button at the reading start";
        EXPECT_TRUE(InView(0));
        EXPECT_FALSE(InView(7));
        EXPECT_NEAR(Scrolled(), arabic ? 1.0f : 0.0f, 0.001f);

        // A button in the middle of the row is brought to the middle of what shows of it.
        SelectorStrip::ScrollTo(parts.ScrollView, parts.Strip, parts.Holder, RectTransform::Of(buttons[3]->gameObject()));
        Frames(40);
        EXPECT_NEAR(X(3), RectTransform::Of(parts.ScrollView->viewport->gameObject())->ScreenRect().center().x, 1.0f);
        // The last button has no row behind it to scroll in, so it cannot reach the middle and is
        // only expected to be in view.
        SelectorStrip::ScrollTo(parts.ScrollView, parts.Strip, parts.Holder, RectTransform::Of(buttons[7]->gameObject()));
        Frames(40);
        EXPECT_TRUE(InView(7)) << "scrolled to the last button";
        EXPECT_FALSE(InView(0));

        // Cleared and filled again: back at the start, however wide the new row is.
        SelectorStrip::ClearAtOnce(parts.Strip, parts.Holder, parts.ScrollView);
        // The frame lets the cleared buttons go. The pointers to them are dropped next, before new
        // buttons take their indices.
        Frames(1);
        buttons.clear();
        {
            ConstructionScope scope(world());
            for (int i = 0; i < 8; ++i) buttons.push_back(SelectorStrip::MakeToolButton(parts.Holder->transform()));
        }
        Frames(2);
        EXPECT_TRUE(InView(0));
        // The strip was scrolled to its last button before it was cleared, so this shows that the
        // old scroll position is not carried over.
        EXPECT_NEAR(Scrolled(), arabic ? 1.0f : 0.0f, 0.001f);
        // The strip for the next language should have the canvas to itself.
        Destroy(parts.Strip->gameObject());
    }
}

TEST_F(StripDirectionTest, ChangingTheLanguageMirrorsABuiltStripAndKeepsItsButtonInView) {
    Speak("en");
    Frames(1);
    BuildStrip();
    Frames(2);
    // Button 5 is away from both ends of the row, so the strip is scrolled to a place it would not
    // return to by itself.
    SelectorStrip::ScrollTo(parts.ScrollView, parts.Strip, parts.Holder, RectTransform::Of(buttons[5]->gameObject()));
    Frames(40);
    ASSERT_TRUE(InView(5));
    // First to Arabic and then back to English, so the mirroring is tested both ways on the same
    // buttons.
    for (const char* locale : {"ar", "en"}) {
        SCOPED_TRACE(locale);
        Speak(locale);
        Frames(2);
        EXPECT_EQ(X(0) > X(7), std::string(locale) == "ar");
        // The button stays in view, not the scroll value: in the mirrored row it lies at the other
        // side, so an unchanged value would show different buttons.
        EXPECT_TRUE(InView(5));
    }
}
