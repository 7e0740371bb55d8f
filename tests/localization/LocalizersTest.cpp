/*
 * Checks the components that set a UI or audio component from the current locale, from translated
 * texts and mirrored layouts to assets chosen per locale, and the log filter for them. A helper
 * puts the driven component and its localizer on one object and fills in their fields before the
 * hooks run. The localizer then follows the service, so a switch of locale shows in the driven
 * component without a frame in between. Tables and variables arrive on later frames, which is why
 * the cases that use them run frames before checking. The static mirroring tables are checked
 * without a world.
 */
#include "localization/LocalizationLogLevelManager.h"
#include "localization/LocalizationUtils.h"
#include "localization/localizers/AudioSourceClipMappedLocalizer.h"
#include "localization/localizers/BidirHorizontalLayoutGroupLocalizer.h"
#include "localization/localizers/ImageSpriteMappedLocalizer.h"
#include "localization/localizers/ImageTransformLocalizer.h"
#include "localization/localizers/MeshTextAlignLocalizer.h"
#include "localization/localizers/MeshTextDropdownLocalizer.h"
#include "localization/localizers/SliderDirectionLocalizer.h"
#include "localization/localizers/TextLocalizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "tests/localization/LocalizationFixture.h"
#include "tests/localization/LogCapture.h"
#include "ui/ConfirmationPopup.h"
#include "variables/VariablesService.h"
#include "variables/VariablesSource.h"

using namespace Quillwerk::Localization;
using namespace Quillwerk::Localization::Localizers;
using Quillwerk::UI::BidirHorizontalLayoutGroup;

class LocalizersTest : public LocalizationFixture {
protected:
    // A UI object with the driven component and its localizer, configured before their hooks run.
    template <class L, class C>
    L* MakeLocalized(const std::string& name, const std::function<void(C*, L*)>& configure = nullptr) {
        // Holds the hooks back until the function returns, so the localizer is first enabled with
        // what configure wrote.
        ConstructionScope scope(world());
        GameObject* go = world().CreateObject(name, nullptr);
        // Gives the new object its rect transform; the returned pointer is not needed here.
        RectTransform::Of(go);
        C* c = go->AddComponent<C>();
        L* l = go->AddComponent<L>();
        // A null configure leaves both components with their defaults, as for the plain align,
        // slider and row objects below.
        if (configure) configure(c, l);
        return l;
    }
};

TEST_F(LocalizersTest, TextLocalizerEnabledBeforeTheServiceListensOnce) {
    // No service exists yet when this localizer is enabled. The text has to stay empty until one
    // appears, and the localizer must then connect without being enabled again.
    auto* text = MakeLocalized<TextLocalizer, UiText>(
        "label", [](UiText*, TextLocalizer* l) { l->_phrase = "hello"; });
    EXPECT_EQ(text->_component->text, "");
    MakeService({{"en", "ar"}});
    MakeStandalone("table", {{"hello", "en", "Hello"}, {"hello", "ar", "مرحبا"}});
    Frames(2);
    EXPECT_EQ(text->_component->text, "Hello");
    // From here on nothing waits for a frame: the switch of locale and the new phrase both show in
    // the text as soon as the call returns.
    LocalizationService::SetCurrentLocaleValue(Locale::FromString("ar"));
    EXPECT_EQ(text->_component->text, "مرحبا");
    text->SetPhrase("missing");
    EXPECT_EQ(text->_component->text, "Error: phrase 'missing' not found.");
}

TEST_F(LocalizersTest, VariablesAreFilledAndRebuiltWhenTheyChange) {
    MakeService();
    MakeStandalone("table", {{"day_of", "en", "Day {day} of {total}"}});
    world().CreateObject("Variables", nullptr)->AddComponent<Quillwerk::Variables::VariablesService>();
    auto* values =
        world().CreateObject("values", nullptr)->AddComponent<Quillwerk::Variables::VariablesSource>();
    values->SetVariable("day", "3");
    values->SetVariable("total", "10");
    auto* text = MakeLocalized<TextLocalizer, UiText>(
        "label", [](UiText*, TextLocalizer* l) { l->_phrase = "day_of"; });
    // The table, the values and the label all have to be registered and announced before the text
    // can be filled.
    Frames(3);
    EXPECT_EQ(text->_component->text, "Day 3 of 10");
    // Names are listed without their braces.
    EXPECT_EQ(text->variables(), (std::vector<std::string>{"day", "total"}));
    // One value changes, but the whole text is built again from the phrase, so total has to read
    // 10 still.
    values->SetVariable("day", "4");
    Frames(2);  // the source reports, then the service announces
    EXPECT_EQ(text->_component->text, "Day 4 of 10");
}

TEST_F(LocalizersTest, RightToLeftSwitchingAndBack) {
    MakeService({{"en", "ar"}});
    auto* align = MakeLocalized<MeshTextAlignLocalizer, TextMeshText>("align");
    // With _reverse set the localizer takes the opposite side: 4100 in en and 4097 in ar, where
    // the plain one has 4097 and 4100.
    auto* alignReversed = MakeLocalized<MeshTextAlignLocalizer, TextMeshText>(
        "alignReversed", [](TextMeshText*, MeshTextAlignLocalizer* l) { l->_reverse = true; });
    auto* slider = MakeLocalized<SliderDirectionLocalizer, Slider>("slider");
    auto* sliderReversed = MakeLocalized<SliderDirectionLocalizer, Slider>(
        "sliderReversed", [](Slider*, SliderDirectionLocalizer* l) { l->_reverse = true; });
    // Mirroring flips the sign of x and keeps its size, so a scale other than 1 is used: 2 becomes
    // -2 in ar while y stays 3.
    auto* image = MakeLocalized<ImageTransformLocalizer, UiImage>(
        "image", [](UiImage* i, ImageTransformLocalizer*) { i->transform()->localScale = Vec3(2, 3, 1); });
    auto* row = MakeLocalized<BidirHorizontalLayoutGroupLocalizer, BidirHorizontalLayoutGroup>("row");

    struct Expect {
        const char* locale;
        int align, alignReversed;
        Slider::Direction slider, sliderReversed;
        float scaleX;
        bool reversedRow;
    };
    // The third step repeats the first: going back to en has to restore the starting values,
    // whatever the Arabic step left in the components.
    const Expect steps[] = {
        {"en", 4097, 4100, Slider::Direction::LeftToRight, Slider::Direction::RightToLeft, 2, false},
        {"ar", 4100, 4097, Slider::Direction::RightToLeft, Slider::Direction::LeftToRight, -2, true},
        {"en", 4097, 4100, Slider::Direction::LeftToRight, Slider::Direction::RightToLeft, 2, false},
    };
    for (const Expect& e : steps) {
        SCOPED_TRACE(e.locale);
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(e.locale));
        EXPECT_EQ(align->_component->alignment, e.align);
        EXPECT_EQ(alignReversed->_component->alignment, e.alignReversed);
        EXPECT_EQ(slider->_component->direction, e.slider);
        EXPECT_EQ(sliderReversed->_component->direction, e.sliderReversed);
        EXPECT_EQ(image->_component->transform()->localScale, Vec3(e.scaleX, 3, 1));
        EXPECT_EQ(row->_component->IsReverse(), e.reversedRow);
    }
}

TEST_F(LocalizersTest, ReversedRowStartsAtTheRightEdge) {
    // Open through all the checks, so the layout does not depend on the hooks: it is asked for
    // directly in the loop.
    ConstructionScope scope(world());
    GameObject* go = world().CreateObject("row", nullptr);
    RectTransform* rowRect = RectTransform::Of(go);
    rowRect->sizeDelta = Vec2(300, 50);
    auto* row = go->AddComponent<BidirHorizontalLayoutGroup>();
    row->padding.left = 10;
    row->padding.right = 20;
    row->spacing = 5;
    // Otherwise the spare width would be shared out among the cells: 300 less 30 padding, 120 for
    // the cells and 10 spacing leaves 140, and the positions expected below would no longer hold.
    row->childForceExpandWidth = false;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        RectTransform* cell = RectTransform::Of(world().CreateObject("cell", go->transform()));
        cell->sizeDelta = Vec2(40, 30);
        cells.push_back(cell);
    }
    struct Case {
        bool reverse;
        Vec2 anchor;
        float firstX, secondX;
    };
    // Pivot 0.5: left to right 10 + 20 = 30, then 75; reversed -(20 + 20) = -40, then -85.
    for (const Case& c : {Case{false, BidirHorizontalLayoutGroup::TopLeft, 30, 75},
                          Case{true, BidirHorizontalLayoutGroup::TopRight, -40, -85}}) {
        // The same row is switched in place, so the second pass also shows that the anchors set by
        // the first are replaced. Positions count from the anchor corner, which makes them
        // negative in the reversed row.
        row->SetIsReverse(c.reverse);
        LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
        EXPECT_EQ(cells[0]->anchorMin, c.anchor);
        EXPECT_FLOAT_EQ(cells[0]->anchoredPosition.x, c.firstX);
        // The second cell lies one width and one spacing further along, 40 + 5 = 45: 30 becomes
        // 75, and -40 becomes -85.
        EXPECT_FLOAT_EQ(cells[1]->anchoredPosition.x, c.secondX);
    }
}

TEST_F(LocalizersTest, ThePopupsButtonRowRunsFromTheRightInArabic) {
    MakeService({{"en", "ar"}});
    ConfirmationPopup* popup = ConfirmationPopup::Create();
    Frames(2);
    for (bool arabic : {false, true}) {
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(arabic ? "ar" : "en"));
        ConfirmationPopup::Builder()
            .SetMessage("?")
            .SetPositiveButton("yes", {})
            .SetNegativeButton("no", {})
            .Show();
        Frames(2);
        LayoutRebuilder::RebuildAll(world());  // as the interface pass does before drawing
        // Screen positions are compared because anchored ones depend on the anchor corner, which
        // changes when the row is reversed.
        float yes = RectTransform::Of(popup->PositiveButton->gameObject())->ScreenPivot().x;
        float no = RectTransform::Of(popup->NegativeButton->gameObject())->ScreenPivot().x;
        // In English the positive button stands to the left, so yes > no is false; Arabic turns it
        // round. Comparing with arabic checks both directions in one line.
        EXPECT_EQ(yes > no, arabic) << (arabic ? "ar" : "en");
        // Both passes use this one popup, so it is hidden before the builder shows it again.
        popup->Hide();
        Frames(1);
    }
}

TEST_F(LocalizersTest, DropdownTranslatesItsPhrasesAndLeavesTheRest) {
    MakeService();
    MakeStandalone("table", {{"a", "en", "Alpha"}, {"b", "en", "Beta"}, {"c", "en", "Gamma"}});
    auto* dropdown = MakeLocalized<MeshTextDropdownLocalizer, Dropdown>(
        "dropdown", [](Dropdown* d, MeshTextDropdownLocalizer* l) {
            d->AddOptions({"1", "2", "3", "4", "5"});
            // Phrases are matched to options by position: three phrases for five options, so the
            // last two keep the texts 4 and 5.
            l->_options = std::vector<MeshTextDropdownLocalizer::Option>{{"a"}, {"b"}, {"c"}};
        });
    Frames(2);
    std::vector<std::string> texts;
    for (const auto& o : dropdown->_component->options) texts.push_back(o.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Alpha", "Beta", "Gamma", "4", "5"}));
    const std::optional<std::vector<MeshTextDropdownLocalizer::Option>> none;
    // An optional without a value clears the dropdown as a whole, including the two options that
    // had no phrase.
    dropdown->SetOptions(none);
    EXPECT_TRUE(dropdown->_component->options.empty());
}

TEST_F(LocalizersTest, SpritePerLocaleWithExactCodesOnly) {
    MakeService({{"en", "pt-BR", "pt"}});
    auto english = std::make_shared<Sprite>(), brazil = std::make_shared<Sprite>(),
         fallback = std::make_shared<Sprite>();
    auto* image = MakeLocalized<ImageSpriteMappedLocalizer, UiImage>(
        "flag", [&](UiImage*, ImageSpriteMappedLocalizer* l) {
            l->_defaultAsset = fallback;
            // pt is enabled but has no entry of its own. It has to get the default asset and not
            // the sprite of pt-BR, because the codes are compared whole.
            l->_assetList = {{"en", english}, {"pt-BR", brazil}, {"", english}};
        });
    for (auto [code, sprite] :
         {std::pair{"pt-BR", brazil}, std::pair{"pt", fallback}, std::pair{"en", english}}) {
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(code));
        EXPECT_EQ(image->_component->sprite, sprite) << code;
    }
}

TEST_F(LocalizersTest, LogLevelManagerFilterHoldsBeforeTheFirstMessage) {
    LogCapture log;
    auto* manager = Make<LocalizationLogLevelManager>("levels");
    manager->localizationFilter = LogType::Error;
    // OnValidate carries the field to the loggers, so it is called after each assignment. The
    // label does not exist yet at this point, and the filter must already hold for its first
    // message.
    manager->OnValidate();
    auto* text = MakeLocalized<TextLocalizer, UiText>("label");
    text->LogWarn("not shown");
    text->LogError("shown");
    // Puts the filter back to the value that the fixture's teardown gives the loggers too.
    manager->localizationFilter = LogType::Exception;
    manager->OnValidate();
    // Ends the case when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    // Searches for the end of the line, since the prefix parts before the class name change from
    // run to run.
    EXPECT_NE(log.lines[0].text.find("(TextLocalizer)(label) shown"), std::string::npos);
}

// Tells three operations apart: RTLReverse swaps the sides, RTL gives the right-hand form
// whichever of the two comes in, and LTR gives the left-hand one. For the pair 257 and 260,
// RTLReverse turns either into the other, RTL gives 260 for both and LTR gives 257 for both.
TEST(LocalizationUtilsTest, MirroringTables) {
    using U = LocalizationUtils;
    for (auto [l, r] :
         {std::pair{257, 260}, {513, 516}, {1025, 1028}, {2049, 2052}, {4097, 4100}, {8193, 8196}}) {
        EXPECT_EQ(U::RTLReverse(l), r);
        EXPECT_EQ(U::RTLReverse(r), l);
        EXPECT_EQ(U::RTL(l), r);
        EXPECT_EQ(U::RTL(r), r);
        EXPECT_EQ(U::LTR(r), l);
        EXPECT_EQ(U::LTR(l), l);
    }
    // A value that belongs to no pair comes back unchanged.
    EXPECT_EQ(U::RTLReverse(514), 514);
    // The nine anchors form rows of three, and the column is the value modulo 3. Reversing swaps
    // columns 0 and 2 and leaves the middle: 3 becomes 5 and 4 stays. In the second row RTL gives
    // 5 for both 3 and 5, while LTR gives 3 for both.
    const int reversed[] = {2, 1, 0, 5, 4, 3, 8, 7, 6};
    const int rtl[] = {2, 1, 2, 5, 4, 5, 8, 7, 8};
    const int ltr[] = {0, 1, 0, 3, 4, 3, 6, 7, 6};
    for (int a = 0; a < 9; ++a) {
        auto anchor = static_cast<TextAnchor>(a);
        EXPECT_EQ(U::RTLReverse(anchor), static_cast<TextAnchor>(reversed[a]));
        EXPECT_EQ(U::RTL(anchor), static_cast<TextAnchor>(rtl[a]));
        EXPECT_EQ(U::LTR(anchor), static_cast<TextAnchor>(ltr[a]));
    }
    EXPECT_EQ(U::RTLReverse(TextAlignment::Left), TextAlignment::Right);
    EXPECT_EQ(U::RTLReverse(TextAlignment::Right), TextAlignment::Left);
    EXPECT_EQ(U::RTLReverse(TextAlignment::Center), TextAlignment::Center);
}

TEST_F(LocalizersTest, ClipPerLocaleFallsBackToTheDefault) {
    MakeService({{"en", "de"}});
    auto english = AudioClip::FromSamples("hello", {0.0f, 0.5f}),
         fallback = AudioClip::FromSamples("beep", {0.1f});
    auto* voice = MakeLocalized<AudioSourceClipMappedLocalizer, AudioSource>(
        "voice", [&](AudioSource*, AudioSourceClipMappedLocalizer* l) {
            l->_defaultAsset = fallback;
            l->_assetList = {{"en", english}, {"de", nullptr}};
        });
    // No frame is needed: the service is already there, so the clip is set when the localizer is
    // enabled at the end of MakeLocalized.
    EXPECT_EQ(voice->_component->clip, english);
    LocalizationService::SetCurrentLocaleValue(Locale::FromString("de"));  // listed without a clip
    // A null clip in the list does not silence the source; it gives way to the default, as a
    // locale without an entry does.
    EXPECT_EQ(voice->_component->clip, fallback);
}
