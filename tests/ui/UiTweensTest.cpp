/*
 * Starts tweens on a rectangle, an image, a canvas group and a scroll view side by side and checks
 * that they land on their end values. It then ends tweens early in two ways, by killing them
 * through their target and by destroying the object they work on.
 */
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

TEST_F(UiTest, UiTweensReachTheirEndsAndDieWithTheirTargets) {
    auto* img = MakeRect<UiImage>("Image", {0, 0}, {0, 0}, {100, 100});
    RectTransform* r = img->rectTransform();
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* view = MakeRect("View", {0, 0}, {500, 0}, {400, 400});
    // 1600 of content in a 400 view leaves 1200 to scroll, the range the normalized position runs
    // over.
    RectTransform* content = MakeRect("Content", {0, 1}, {0, 0}, {400, 1600}, view->transform());
    content->pivot = {0, 1};
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->inertia = false;

    DOAnchorPos(r, {30, 40}, 0.2f);
    DOSizeDelta(r, {10, 20}, 0.2f, true);
    DOFade(img, 0.25f, 0.2f);
    DOFade(group, 0.5f, 0.2f);
    DOFillAmount(img, 0.75f, 0.2f);
    DOVerticalNormalizedPos(scroll, 0.0f, 0.2f);
    Frames(20);
    EXPECT_EQ(r->anchoredPosition, Vec2(30, 40));
    EXPECT_EQ(r->sizeDelta, Vec2(10, 20));
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.75f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    // Killing by target, and destroying the target, stop the tweens.
    DOAnchorPosX(r, 500, 1.0f);
    // The count is 1 because the earlier tweens on r have already finished.
    EXPECT_EQ(Tweens::Kill(r), 1);
    DOFade(img, 1.0f, 1.0f);
    world().Destroy(img->gameObject());
    Frames(70);
    EXPECT_FALSE(Tweens::IsTweening(img));
}
