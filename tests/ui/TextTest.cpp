#include "UiFixture.h"
#include <SDL2/SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMeshText.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/UiText.h"

namespace {
// Turns UTF-8 into UTF-16 by reading the length from the lead byte and adding six bits for each
// following byte. The bytes D9 85 give (0x19 << 6) | 0x05 = 0x0645. Input must be complete and
// valid, since a lead byte that is neither one nor two bytes long is read as three.
std::u16string U16(const std::string& s) {
    std::u16string out;
    // The test strings are BMP-only.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : 3;
        cp = n == 1 ? c : n == 2 ? (c & 0x1f) : (c & 0x0f);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(static_cast<char16_t>(cp));
        i += n;
    }
    return out;
}

// Columns of the image that hold any ink.
int InkColumns(const Image& img) {
    // Faint edge pixels, with a fourth channel of 64 or less, do not count. The break makes a
    // column count once however many inked pixels it holds.
    int n = 0;
    for (int x = 0; x < img.Width; ++x)
        for (int y = 0; y < img.Height; ++y)
            if (img.Texel(x, y)[3] > 64) {
                ++n;
                break;
            }
    return n;
}
}  // namespace

TEST(TextRasterizer, RunsAreInVisualOrder) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, bool>> runs;  // text, right to left
    };
    const Case cases[] = {
        {"Hello", {{"Hello", false}}},
        {"Hi مرحبا", {{"Hi ", false}, {"مرحبا", true}}},
        // An Arabic paragraph: the Latin word and the digits sit on the left, after the Arabic on the right.
        {"مرحبا abc", {{"abc", false}, {" ", true}, {"مرحبا", true}}},
    };
    for (const Case& c : cases) {
        std::u16string line = U16(c.text);
        // The call takes one colour per UTF-16 unit, so the vector has to be as long as the
        // converted line and not the UTF-8 text.
        auto runs = TextRasterizer::VisualRuns(line, std::vector<Color>(line.size(), Color::White()));
        std::vector<std::pair<std::u16string, bool>> got, want;
        for (auto& r : runs) got.push_back({r.text, r.rightToLeft});
        for (auto& [t, rtl] : c.runs) want.push_back({U16(t), rtl});
        // Neighbouring right-to-left runs may come merged; compare the concatenated visual order.
        std::u16string gotAll, wantAll;
        // A run keeps its text in reading order, so right-to-left ones are reversed to get the
        // order on screen. A space and a word in separate runs then give the same string as one
        // merged run.
        for (auto& [t, rtl] : got) gotAll += rtl ? std::u16string(t.rbegin(), t.rend()) : t;
        for (auto& [t, rtl] : want) wantAll += rtl ? std::u16string(t.rbegin(), t.rend()) : t;
        EXPECT_EQ(gotAll, wantAll) << c.text;
    }
}

TEST(TextRasterizer, ColourTagsSplitTheText) {
    // The inner colour ends at the first closing tag and the outer one carries on for the d, so
    // the nested tags give five spans.
    auto spans = TextRasterizer::ParseRichText("a<color=#FF0000>b<color=#00ff0080>c</color>d</color>e<b>",
                                               Color::White());
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_EQ(spans[1].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(spans[2].text, "c");
    // The last two of the eight digits are the opacity: 0x80 is 128 out of 255.
    EXPECT_NEAR(spans[2].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_EQ(spans[4].text, "e<b>");  // not a colour tag: shown as written
    // A tag whose colour cannot be read stays in the text, as it does when drawn.
    EXPECT_EQ(TextRasterizer::StripTags("<color=#123456>x</color> <color=bad>y"), "x <color=bad>y");
}

TEST(TextRasterizer, ArabicIsShapedIntoJoinedLetters) {
    TextStyle style;
    style.pixelSize = 40;
    // Joined, the word is narrower than its letters set apart.
    auto word = TextRasterizer::Render("مرحبا", style);
    auto apart = TextRasterizer::Render("م ر ح ب ا", style);
    ASSERT_GT(word->width, 0);
    EXPECT_LT(word->width, apart->width);
    // Joined letters leave few empty columns, so over half must hold ink; a blank image of the
    // right width would fail here.
    EXPECT_GT(InkColumns(word->image), word->width / 2);
}

TEST(TextRasterizer, MissingGlyphsAndFontsStillDrawSomething) {
    TextStyle style;
    style.pixelSize = 32;
    // A private-use character that no bundled font draws.
    auto missing = TextRasterizer::Render("\xF4\x8F\xBF\xBD", style);
    auto replacement = TextRasterizer::Render("\xEF\xBF\xBD", style);
    EXPECT_GT(InkColumns(missing->image), 0);
    EXPECT_EQ(missing->image.Pixels, replacement->image.Pixels);
    EXPECT_EQ(missing->replacedGlyphs, 1);

    std::vector<std::string> warnings;
    auto previous = Debug::SetSink([&](LogType t, const std::string& m, const Object*) {
        if (t == LogType::Warning) warnings.push_back(m);
    });
    style.font = Font::Load("/nonexistent/NoSuchFont.ttf");
    auto boxes = TextRasterizer::Render("Hi there", style);
    Debug::SetSink(previous);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_GT(InkColumns(boxes->image), 10);
}

// Every script the game ships texts in draws from the bundled fonts (the fallback list for Devanagari,
// Thai and CJK), alone and inside a Latin line, with no replacement glyph.
TEST(TextRasterizer, EveryShippedScriptDrawsWithoutReplacement) {
    TextStyle style;
    style.pixelSize = 32;
    for (const char* word : {"Tiếng Việt", "Русский", "Türkçe", "مرحبا", "हिन्दी", "ภาษาไทย", "日本語ひらがなカタカナ",
                             "한국어", "简体中文", "繁體中文", "Day 3: दिन ३ · วันที่ ๓ · 第3天！"}) {
        auto text = TextRasterizer::Render(word, style);
        EXPECT_EQ(text->replacedGlyphs, 0) << word;
        EXPECT_GT(InkColumns(text->image), text->width / 3) << word;
    }
    style.font = Font::Bold();
    EXPECT_EQ(TextRasterizer::Render("सेटिंग्स การตั้งค่า 設定", style)->replacedGlyphs, 0);
}

// Marks are shaped with their base letter in the fallback face: Thai vowel and tone marks stack above
// the consonant and take no width, a Devanagari conjunct is narrower than its letters with the virama
// shown on its own.
TEST(TextRasterizer, FallbackRunsAreShapedWithTheirFace) {
    TextStyle style;
    style.pixelSize = 40;
    EXPECT_EQ(TextRasterizer::Measure("ที่", style).x, TextRasterizer::Measure("ท", style).x);
    EXPECT_LT(TextRasterizer::Measure("क्ष", style).x, TextRasterizer::Measure("क ् ष", style).x * 0.7f);
    // A taller fallback face grows the line instead of being cut off at the top.
    auto latin = TextRasterizer::Render("Day", style);
    auto thai = TextRasterizer::Render("Day ที่", style);
    EXPECT_GE(thai->height, latin->height);
}

TEST(TextRasterizer, WrapsAtTheWidthAndCaches) {
    TextStyle style;
    style.pixelSize = 30;
    Vec2 one = TextRasterizer::Measure("The quick brown fox jumps", style);
    style.wrapWidth = one.x * 0.7f;
    auto wrapped = TextRasterizer::Render("The quick brown fox jumps", style);
    EXPECT_EQ(wrapped->lineCount, 2);
    EXPECT_LE(wrapped->width, style.wrapWidth);
    EXPECT_EQ(TextRasterizer::Render("The quick brown fox jumps", style), wrapped);

    // Thai has no spaces between words (ICU breaks it by its dictionary) and Japanese breaks between
    // characters: both wrap inside the width too.
    for (const char* text : {"ฉันยอมจ่ายเพิ่มเพื่อเสื้อที่ทำมาเพื่อฉันโดยเฉพาะ", "新しいお客さまがタイダイシャツを待っています"}) {
        style.wrapWidth = 0;
        style.wrapWidth = TextRasterizer::Measure(text, style).x * 0.6f;
        auto lines = TextRasterizer::Render(text, style);
        EXPECT_GE(lines->lineCount, 2) << text;
        EXPECT_LE(lines->width, style.wrapWidth) << text;
    }
}

TEST_F(UiTest, BothAlignmentNumberingsPlaceTheText) {
    // The expected h runs 0, 1, 2 from left to right and v runs 0, 1, 2 from top to bottom,
    // whichever numbering the component uses.
    struct Case {
        int meshAlignment;
        TextAnchor anchor;
        int h, v;
    };
    const Case cases[] = {
        {TextAlignmentOptions::MidlineLeft, TextAnchor::MiddleLeft, 0, 1},
        {TextAlignmentOptions::MidlineRight, TextAnchor::MiddleRight, 2, 1},
        {TextAlignmentOptions::TopLeft, TextAnchor::UpperLeft, 0, 0},
        {TextAlignmentOptions::Center, TextAnchor::MiddleCenter, 1, 1},
        {TextAlignmentOptions::BottomRight, TextAnchor::LowerRight, 2, 2},
    };
    auto* mesh = MakeRect<TextMeshText>("Mesh", {0, 0}, {100, 100}, {600, 200});
    auto* plain = MakeRect<UiText>("Plain", {0, 0}, {100, 100}, {600, 200});
    mesh->text = plain->text = "Hello";
    for (const Case& c : cases) {
        mesh->alignment = c.meshAlignment;
        plain->alignment = c.anchor;
        EXPECT_EQ(mesh->HorizontalAlign(), c.h);
        EXPECT_EQ(mesh->VerticalAlign(), c.v);
        EXPECT_EQ(plain->HorizontalAlign(), c.h);
        EXPECT_EQ(plain->VerticalAlign(), c.v);
        // Both components have the same text, position and size, so equal alignment has to give
        // the same rectangle exactly.
        EXPECT_EQ(mesh->TextScreenRect(), plain->TextScreenRect());
    }
    mesh->alignment = TextAlignmentOptions::MidlineRight;
    Rect r = mesh->TextScreenRect();
    // The box runs from 100 to 700 across and from 100 to 300 upwards, so right-aligned text ends
    // at 700 and is centred on 200. One pixel is allowed for rounding.
    EXPECT_NEAR(r.xMax(), 100 + 600, 1.0f);
    EXPECT_NEAR(r.center().y, 100 + 100, 1.0f);
}

TEST(TextRasterizer, OneFaceServesEverySizeAsAFaceOpenedAtThatSize) {
    // Text fitting asks for many sizes in turn; the shared face must measure and draw each one as a
    // face opened at that size would.
    std::shared_ptr<Font> bold = Font::Bold();
    ASSERT_TRUE(bold->IsValid());
    for (int size : {27, 64, 13, 27}) {
        TTF_Font* fresh = TTF_OpenFont(bold->path().c_str(), size);
        ASSERT_NE(fresh, nullptr);
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        TTF_SizeUTF8(fresh, "Dyehouse 42", &w1, &h1);
        TTF_Font* shared = bold->At(size);
        EXPECT_EQ(shared, bold->At(size + 1)) << "one face for all sizes";
        shared = bold->At(size);
        TTF_SizeUTF8(shared, "Dyehouse 42", &w2, &h2);
        EXPECT_EQ(w1, w2) << size;
        EXPECT_EQ(h1, h2) << size;
        EXPECT_EQ(TTF_FontLineSkip(fresh), TTF_FontLineSkip(shared)) << size;
        TTF_CloseFont(fresh);
    }
}

TEST(TextRasterizer, TheCacheIsBoundedInBytesAndATextIsDrawnAgainForItsTexture) {
    TextRasterizer::ClearCache();
    TextStyle style;
    style.pixelSize = 40;
    // Texts of one size each (the digits share an advance).
    auto first = TextRasterizer::Render("Dye 1", style);
    const Image pixels = first->image;
    const uint64_t one = TextRasterizer::CacheBytes();
    ASSERT_GT(one, static_cast<uint64_t>(first->width) * first->height * 4 - 1);

    // Its pixels move into the texture (no second copy), which lets them go once they are uploaded.
    auto texture = first->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(first->image.Empty());
    EXPECT_EQ(first->width, pixels.Width);
    EXPECT_EQ(texture->Pixels().Pixels, pixels.Pixels);
    EXPECT_FALSE(texture->KeepsPixels());

    // A limit of about two such texts keeps, of those nobody shows, the ones used last; a text still
    // shown is never let go (asked for again, it would be drawn twice).
    const RenderedText* shown = first.get();
    TextRasterizer::SetCacheLimit(one * 2 + one / 2);
    for (const char* text : {"Dye 2", "Dye 3", "Dye 4", "Dye 5"}) TextRasterizer::Render(text, style);
    EXPECT_EQ(TextRasterizer::CacheSize(), 4u) << "the shown one and the last three";
    EXPECT_EQ(TextRasterizer::Render("Dye 1", style).get(), shown);
    first.reset();
    TextRasterizer::Render("Dye 6", style);
    EXPECT_EQ(TextRasterizer::CacheSize(), 3u) << "Dye 5, Dye 1 and Dye 6";
    EXPECT_LE(TextRasterizer::CacheBytes(), one * 3);
    TextRasterizer::SetCacheLimit(TextRasterizer::kDefaultCacheBytes);
}

TEST_F(UiTest, AHiddenTextLetsTheCacheGoOfItsPixels) {
    auto* label = MakeRect<UiText>("Label", {0, 0}, {100, 100}, {600, 200});
    label->text = "Shown while the screen is open";
    std::weak_ptr<RenderedText> rendered = label->Rendered();
    ASSERT_FALSE(rendered.expired());
    // With no room for texts nobody shows, the cache keeps it only while the label is shown.
    TextRasterizer::SetCacheLimit(0);
    TextRasterizer::Render("another text", TextStyle{});
    EXPECT_FALSE(rendered.expired());
    label->gameObject()->SetActive(false);
    TextRasterizer::Render("a third text", TextStyle{});
    EXPECT_TRUE(rendered.expired());
    // Shown again, it is drawn again.
    label->gameObject()->SetActive(true);
    auto again = label->Rendered();
    ASSERT_TRUE(again);
    EXPECT_GT(again->width, 0);
    TextRasterizer::SetCacheLimit(TextRasterizer::kDefaultCacheBytes);
}
