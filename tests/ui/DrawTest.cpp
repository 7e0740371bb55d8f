#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "support/GlTest.h"
#include "ui/ItemIcons.h"

TEST_F(UiTest, MeshCarriesGroupAlphaGreyOutAndClips) {
    auto* plain = MakeRect<UiImage>("Plain", {0, 0}, {0, 0}, {100, 100});
    RectTransform* box = MakeRect("Box", {0, 0}, {200, 0}, {100, 100});
    box->pivot = {0, 0};
    box->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    box->gameObject()->AddComponent<GreyOutEffect>();
    box->gameObject()->AddComponent<RectMask2D>();
    // At 300 wide, this child sticks out of its 100-wide parent, so the mask has something to cut
    // off. It also lies under the group and the grey-out effect, which are set on the parent and
    // must reach it.
    auto* inside = MakeRect<UiImage>("Inside", {0, 0}, {0, 0}, {300, 50}, box->transform());
    inside->color = Color(1, 0, 0, 0.8f);
    plain->sprite = UiSprites::RoundedRect(8);

    UiMesh mesh;
    UiRenderer::BuildMesh(world(), mesh);
    ASSERT_EQ(mesh.commands.size(), 2u);
    EXPECT_FALSE(mesh.commands[0].grey);
    EXPECT_FALSE(mesh.commands[0].clip.has_value());
    EXPECT_EQ(mesh.commands[0].texture, static_cast<Texture*>(plain->sprite->texture.get()));
    const UiDrawCommand& c = mesh.commands[1];
    EXPECT_TRUE(c.grey);
    ASSERT_TRUE(c.clip.has_value());
    // The box has its lower left pivot at x 200, so the clip is the box's own rectangle and not
    // the wider child's.
    EXPECT_EQ(*c.clip, Rect(200, 0, 100, 100));
    // The image's alpha of 0.8 times the group's 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(mesh.vertices[mesh.indices[c.firstIndex]].color.a, 0.4f);

    // Switching the effect off, and a group at alpha 0, change what is drawn.
    box->GetComponent<GreyOutEffect>()->SetEnabled(false);
    UiRenderer::BuildMesh(world(), mesh);
    EXPECT_FALSE(mesh.commands.back().grey);
    box->GetComponent<CanvasGroup>()->alpha = 0;
    UiRenderer::BuildMesh(world(), mesh);
    // At group alpha 0 the child yields no command at all, which leaves the one of the plain
    // image.
    EXPECT_EQ(mesh.commands.size(), 1u);
}

TEST_F(UiTest, FilledBarsAndRadialFillsCoverTheirShare) {
    auto* bar = MakeRect<UiImage>("Bar", {0, 0}, {0, 0}, {400, 40});
    bar->rectTransform()->pivot = {0, 0};
    bar->type = UiImage::Type::Filled;
    bar->fillAmount = 0.25f;
    UiMesh mesh;
    UiRenderer::BuildMesh(world(), mesh);
    float maxX = 0;
    for (auto& v : mesh.vertices) maxX = std::max(maxX, v.position.x);
    // The bar starts at x 0 and is 400 wide, so a quarter fill ends at 0.25 * 400 = 100.
    EXPECT_FLOAT_EQ(maxX, 100);

    bar->fillMethod = UiImage::FillMethod::Radial360;
    bar->fillAmount = 0;
    UiRenderer::BuildMesh(world(), mesh);
    EXPECT_TRUE(mesh.indices.empty());
    bar->fillAmount = 0.5f;
    UiRenderer::BuildMesh(world(), mesh);
    // Half a turn clockwise from the bottom covers the left half.
    for (auto& v : mesh.vertices) EXPECT_LE(v.position.x, 200.01f);

    // A bar of a sliced sprite keeps its rounded ends when full too, not the sprite stretched over it.
    bar->sprite = UiSprites::RoundedRect(16);
    bar->fillMethod = UiImage::FillMethod::Horizontal;
    bar->type = UiImage::Type::Sliced;
    UiRenderer::BuildMesh(world(), mesh);
    // The vertex count of the sliced drawing is the yardstick: a filled bar with the same count,
    // at half and at full, is still built from the slices and not from one stretched quad.
    const size_t sliced = mesh.vertices.size();
    bar->type = UiImage::Type::Filled;
    for (float fill : {0.5f, 1.0f}) {
        bar->fillAmount = fill;
        UiRenderer::BuildMesh(world(), mesh);
        EXPECT_EQ(mesh.vertices.size(), sliced) << fill;
    }
}

TEST_F(UiTest, DropdownListPicksAnOption) {
    UiText* caption = nullptr;
    Dropdown* d = MakeDropdown(&caption);
    d->AddOptions({"One", "Two", "Three"});
    std::vector<int> picked;
    d->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    EXPECT_EQ(caption->text, "One");

    Tap({300, 1050});
    ASSERT_TRUE(d->IsExpanded());
    // Rows of the dropdown's height below it, after the list's padding: the third row.
    Tap({300, 1000 - 6 - 8 - 2.5f * 100});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(caption->text, "Three");

    // A press outside the list closes it without a change.
    Tap({300, 1050});
    ASSERT_TRUE(d->IsExpanded());
    Tap({1000, 200});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
}

// A list longer than the screen keeps its rows as tall as asked and scrolls, clear of a banner at the
// foot: it opens with the chosen row in view, a drag moves it without picking, and a tap then picks the
// row under the finger.
TEST_F(UiTest, ALongDropdownListScrollsAndADragPicksNothing) {
    UiText* caption = nullptr;
    Dropdown* d = MakeDropdown(&caption);
    std::vector<std::string> names;
    for (int i = 0; i < 21; ++i) names.push_back("Language " + std::to_string(i));
    d->AddOptions(names);
    d->itemHeight = 144;
    d->listBottomClearance = 190;  // a banner's strip at the foot
    d->SetValueWithoutNotify(20);
    std::vector<int> picked;
    d->onValueChanged.AddListener([&](int v) { picked.push_back(v); });

    Tap({300, 1050});
    ASSERT_TRUE(d->IsExpanded());
    ScrollRect* scroll = d->ListScroll();
    ASSERT_TRUE(scroll);
    RectTransform* content = scroll->content.Get();
    const Rect view = RectTransform::Of(scroll->gameObject())->ScreenRect();
    EXPECT_LE(view.height, 1920.0f - 190);
    EXPECT_GE(view.yMin(), 190.0f);
    EXPECT_LE(view.yMax(), 1920.0f);
    const auto row = [&](int i) { return RectTransform::Of(content->transform()->children()[i]->gameObject()); };
    EXPECT_FLOAT_EQ(row(0)->ScreenRect().height, 144.0f);
    // Opened on the chosen last row: it is on the screen, the first is not.
    EXPECT_TRUE(view.Contains(row(20)->ScreenRect().center()));
    EXPECT_FALSE(view.Contains(row(0)->ScreenRect().center()));

    // A drag down the list brings the first rows into view and picks nothing.
    Input::ScriptDrag({300, view.yMax() - 20}, {300, view.yMin() + 20}, 20);
    Frames(60);
    ASSERT_TRUE(d->IsExpanded());
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(view.Contains(row(0)->ScreenRect().center()));
    // A tap on a row picks it.
    Tap(row(1)->ScreenRect().center());
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(caption->text, "Language 1");
}

// Larger text grows each text as far as its rectangle holds it: fully where there is room, part of the
// way in a snug box, and not at all where the text already filled or overflowed it.
TEST_F(UiTest, LargerTextGrowsEachTextOnlyAsFarAsItsBoxHoldsIt) {
    struct Reset {
        ~Reset() { TextGraphic::SizeScale = 1.0f; }
    } reset;
    TextStyle style;
    style.pixelSize = 40;
    const Vec2 at40 = TextRasterizer::Measure("Larger text", style);
    style.pixelSize = 50;
    const Vec2 at50 = TextRasterizer::Measure("Larger text", style);
    const struct {
        const char* name;
        Vec2 box;
        bool autoSize, wrap;
        float atOne;  // the size at scale 1
        float lo, hi;  // the size at scale 1.25
    } cases[] = {
        {"room to spare", at50 + Vec2(40), false, false, 40, 50, 50},
        {"a snug box", {(at40.x + at50.x) / 2, at50.y + 10}, false, false, 40, 41, 49},
        {"already full", at40 + Vec2(1), false, false, 40, 40, 40},
        {"overflowing", at40 * 0.5f, false, false, 40, 40, 40},
        {"shrunk to fit", at40 * Vec2(0.7f, 1.5f), true, false, 27.5f, 26, 29},
        {"wrapping onto a second line in a tall box", {at40.x + 2, at50.y * 3}, false, true, 40, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* text = MakeRect<UiText>("Text", {0, 0}, {0, 0}, c.box);
        text->text = "Larger text";
        text->fontSize = 40;
        text->autoSize = c.autoSize;
        text->fontSizeMin = 10;
        text->wrap = c.wrap;
        TextGraphic::SizeScale = 1.0f;
        EXPECT_NEAR(text->EffectiveFontSize(), c.atOne, 1.5f);
        TextGraphic::SizeScale = 1.25f;
        const float size = text->EffectiveFontSize();
        EXPECT_GE(size, c.lo);
        EXPECT_LE(size, c.hi);
        style.pixelSize = static_cast<int>(size);
        style.wrapWidth = c.wrap ? c.box.x : 0;
        const Vec2 m = TextRasterizer::Measure("Larger text", style);
        if (size > c.atOne + 0.5f) {
            EXPECT_TRUE(m.x <= c.box.x + 0.5f && m.y <= c.box.y + 0.5f);
        }
        world().Destroy(text->gameObject());
    }
}

TEST_F(UiTest, ShadowDrawsAMovedCopyBehind) {
    canvas->scaleFactor = 0.5f;
    MakeRect<UiImage>("Before", {0, 0}, {0, 0}, {10, 10});
    auto* img = MakeRect<UiImage>("Shadowed", {0, 0}, {100, 100}, {50, 50});
    img->color = Color(1, 0, 0, 0.5f);
    auto* shadow = img->gameObject()->AddComponent<Shadow>();
    shadow->effectDistance = {4, -6};
    shadow->effectColor = Color(0, 0, 1, 0.5f);
    UiMesh mesh;
    UiRenderer::BuildMesh(world(), mesh);
    // Three quads of 4 vertices and 6 indices each: indices 0 to 5 belong to the plain image, 6 to
    // 11 to the shadow and 12 to 17 to the shadowed image. The shadow coming before its image is
    // what puts it behind.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.indices.size(), 18u);
    // Shadow: 2 and -3 pixels at scale 0.5, the effect colour with alpha times the image's.
    const UiVertex& s = mesh.vertices[mesh.indices[6]];
    const UiVertex& o = mesh.vertices[mesh.indices[12]];
    // Both are the first corner of their quad, so the difference is the shadow's offset alone.
    EXPECT_EQ(s.position - o.position, Vec2(2, -3));
    EXPECT_EQ(s.color, Vec4(0, 0, 1, 0.25f));
    EXPECT_EQ(o.color, Vec4(1, 0, 0, 0.5f));
    // The first image owns vertices 0 to 3. The indices of the shadow must be shifted past them,
    // or it would be drawn with the wrong corners.
    for (size_t i = 6; i < 12; ++i) EXPECT_GE(mesh.indices[i], 4u);
    shadow->outline = true;
    UiRenderer::BuildMesh(world(), mesh);
    // The outline draws four moved copies plus the image itself, 5 quads, after the 4 vertices of
    // the first image.
    EXPECT_EQ(mesh.vertices.size(), 4u + 5 * 4);
}

TEST_F(UiTest, NegativeScaleMirrorsTheDrawing) {
    auto* bar = MakeRect<UiImage>("Bar", {0, 0}, {100, 0}, {400, 40});
    bar->rectTransform()->pivot = {0, 0};
    bar->type = UiImage::Type::Filled;
    bar->fillAmount = 0.25f;
    // With the pivot at the left edge, local x now lands at 100 - x: the filled part, local 0 to
    // 100, covers 100 down to 0.
    bar->transform()->localScale = {-1, 1, 1};
    UiMesh mesh;
    UiRenderer::BuildMesh(world(), mesh);
    // Mirrored around its pivot at x 100 the bar covers -300..100; the filled quarter is its right end.
    float lo = 1e9f, hi = -1e9f;
    for (auto& v : mesh.vertices) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    EXPECT_FLOAT_EQ(lo, 0);
    EXPECT_FLOAT_EQ(hi, 100);

    // A whole mirrored image: its left edge shows the sprite's right edge.
    bar->type = UiImage::Type::Simple;
    UiRenderer::BuildMesh(world(), mesh);
    // The corners lie at x -300 and 100, and -100 is halfway between them. The left corners are
    // local x 400, the sprite's right edge, and so carry u 1.
    for (auto& v : mesh.vertices) EXPECT_FLOAT_EQ(v.uv.x, v.position.x < -100 ? 1.0f : 0.0f);
}

TEST_F(UiTest, AnItemIconLetGoWhileNotDrawnPaintsItselfAgain) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    std::shared_ptr<Sprite> icon = ItemIcons::Get("dye_drop", 48);
    ASSERT_TRUE(icon && icon->texture);
    Texture2D& texture = *icon->texture;
    ASSERT_TRUE(texture.Bind(0));
    const uint64_t bytes = texture.StorageBytes();
    ASSERT_GT(bytes, 0u);
    for (uint64_t i = 0; i <= Texture::kIdleFrames; ++i) Texture::EndFrame();
    ASSERT_EQ(texture.StorageBytes(), 0u);
    // Painted anew from its shape, which must still be there.
    ASSERT_TRUE(texture.Bind(0));
    EXPECT_EQ(texture.StorageBytes(), bytes);
}
