// The confirmation popup and its builder, and the toast.
#include "LevelScene.h"
#include "ui/AutoDisposeMessage.h"
#include "ui/ConfirmationPopup.h"

namespace {
// The popup is made once in SetUp and never handed to a Builder, yet Show opens this very one, so
// its texts, buttons and Shown flag carry over from one Show to the next within a test.
class PopupTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ConstructionScope scope(world());
        popup = MakeBarePopup(world());
    }
    ConfirmationPopup* popup = nullptr;
};
}  // namespace

TEST_F(PopupTest, BuilderCases) {
    struct Case {
        bool positive, negative;
        // Null where there is no negative button; it is read only when negative is true, so a null
        // never reaches the text comparison.
        const char* negativeText;
    } cases[] = {{true, true, "no"}, {true, false, nullptr}, {false, true, ""}, {false, false, nullptr}};
    for (const Case& c : cases) {
        ConfirmationPopup::Builder b;
        b.SetMessage("msg");
        if (c.positive) b.SetPositiveButton("yes", {});
        if (c.negative) b.SetNegativeButton(c.negativeText, {});
        b.Show();
        EXPECT_TRUE(popup->Shown);
        EXPECT_EQ(popup->MessageText->text, "msg");
        EXPECT_EQ(popup->PositiveButton->gameObject()->activeSelf(), c.positive);
        // an empty text still shows the button
        EXPECT_EQ(popup->NegativeButton->gameObject()->activeSelf(), c.negative);
        if (c.positive) {
            EXPECT_EQ(popup->PositiveButtonText->text, "yes");
        }
        if (c.negative) {
            EXPECT_EQ(popup->NegativeButtonText->text, c.negativeText);
        }
        // The popup has to be closed before the next case, because a Show while it is open is
        // dropped and the case would then see the previous texts.
        popup->Hide();
    }
}

TEST_F(PopupTest, BackHidesOnlyCancelablePopupsAndASecondPopupIsDropped) {
    int negatives = 0;
    // Without SetCancelable the popup ignores TryHide, while Hide closes it regardless.
    ConfirmationPopup::Builder().SetMessage("first").SetNegativeButton("no", [&] { ++negatives; }).Show();
    // Had this one been taken, the text would read "second" and the TryHide below would close the
    // popup, since it is cancelable.
    ConfirmationPopup::Builder().SetMessage("second").SetCancelable(true).Show();
    EXPECT_EQ(popup->MessageText->text, "first");
    popup->TryHide();
    EXPECT_TRUE(popup->Shown);
    popup->Hide();
    ConfirmationPopup::Builder()
        .SetMessage("third")
        .SetCancelable(true)
        .SetNegativeButton("no", [&] { ++negatives; })
        .Show();
    popup->TryHide();
    EXPECT_FALSE(popup->Shown);
    // Closing by TryHide or Hide does not count as pressing "no", so neither the first nor the
    // third popup runs its negative action.
    EXPECT_EQ(negatives, 0);
}

TEST_F(PopupTest, ThePositiveActionRunsBeforeThePopupHides) {
    bool shownDuringAction = false;
    ConfirmationPopup::Builder()
        .SetMessage("m")
        .SetPositiveButton("yes", [&] { shownDuringAction = popup->Shown; })
        .Show();
    popup->HandlePositiveAction();
    EXPECT_TRUE(shownDuringAction);
    EXPECT_FALSE(popup->Shown);
}

TEST_F(PopupTest, ANewToastReplacesTheText) {
    AutoDisposeMessage* toast = nullptr;
    {
        ConstructionScope scope(world());
        toast = Make<AutoDisposeMessage>("Toast");
        toast->MessageText = world().CreateObject("Text", toast->transform())->AddComponent<UiText>();
    }
    toast->Show("one");
    toast->Show("two");  // the animation restarting is the toast screen's test
    EXPECT_EQ(toast->MessageText->text, "two");
}
