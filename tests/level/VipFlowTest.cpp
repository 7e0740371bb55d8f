// The VIP customer: her offer (taken through an advert, declined, or skipped), and her rewards (the gift
// box pays the VIP bonus once and keeps the shirt in the album beside the level's own entry).
#include "LevelScene.h"
#include "album/storage/CompletedLevelStorage.h"
#include "level/SelfieTool.h"
#include "level/VipCustomerPhase.h"
#include "level/VipRewardsPhase.h"
#include "platform/render/Texture2D.h"
#include "ui/AutoDisposeMessage.h"

namespace {
class VipFlowTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        MakeCatalogue({3, 2});
        LevelAt(1).VipClientAfterLevel = true;
        economySettings.BaseVipReward = 100;
        economySettings.StepVipReward = 25;
        configure = [this] {
            storage = Make<CompletedLevelStorage>("Album");
            toast = AutoDisposeMessage::Create();
            tool = Make<SelfieTool>("SelfieTool");
            tool->Likes = 77;
            vip = world().CreateObject("VipCustomerPhase", controller->transform())->AddComponent<VipCustomerPhase>();
            vip->StartVipTextBonus = Make<UiText>("Bonus");
            rewards = world().CreateObject("VipRewardsPhase", controller->transform())->AddComponent<VipRewardsPhase>();
            rewards->SelfieTool = tool;
            // The VIP list: her arrival, one work phase, her rewards.
            controller->VipPhases = {vip, phases.back(), rewards};
        };
        Build(2, 1);
        Frames(1);
    }

    // Plays the normal level 1 to its end, which brings the VIP variant when an advert is ready.
    void ReachVip() {
        controller->SetupLevel(1, false, false);
        PlayLevel();
        for (int i = 0; i < 600 && !vip->HasEnteredPhase; ++i) Frames(1);
        ASSERT_TRUE(controller->IsVip);
        ASSERT_TRUE(vip->HasEnteredPhase);
    }
    void Settle(int frames = 240) {
        for (int i = 0; i < frames; ++i) Frames(1);
    }

    CompletedLevelStorage* storage = nullptr;
    AutoDisposeMessage* toast = nullptr;
    SelfieTool* tool = nullptr;
    VipCustomerPhase* vip = nullptr;
    VipRewardsPhase* rewards = nullptr;
};
}  // namespace

TEST_F(VipFlowTest, HerOfferIsTakenThroughAnAdvertOrTheLevelGoesOn) {
    struct Case {
        const char* name;
        AdsMode mode;
        bool skip;         // the skip text instead of the start button
        bool staysVip;     // the VIP job goes on to its work phases
        bool notReady;     // the advert-not-ready message
    } cases[] = {{"watched", AdsMode::Ready, false, true, false},
                 {"the advert paid nothing", AdsMode::Decline, false, false, false},
                 {"skipped", AdsMode::Ready, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk.Mode = AdsMode::Ready;
        ReachVip();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(vip->StartVipTextBonus->text, "bonus <color=#FFC93C>$100</color>");
        sdk.Mode = c.mode;
        const int money = inventory->GetCurrentMoney();
        if (c.skip) vip->SkipVip(); else vip->StartServingVip();
        vip->StartServingVip();  // a second tap does nothing more
        Settle();
        if (c.staysVip) {
            EXPECT_TRUE(controller->IsVip);
            EXPECT_EQ(controller->GetCurrentPhase(), phases.back());
        } else {
            EXPECT_FALSE(controller->IsVip);
            EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2) << "the next level, without her";
            EXPECT_EQ(inventory->GetCurrentMoney(), money);
            EXPECT_TRUE(storage->Levels.empty());
        }
    }
    // No advert ready at her offer: the message, and she waits for another try or the skip.
    sdk.Mode = AdsMode::Ready;
    ReachVip();
    ASSERT_FALSE(HasFatalFailure());
    sdk.Mode = AdsMode::Never;
    vip->StartServingVip();
    Settle(30);
    EXPECT_EQ(toast->gameObject()->GetComponentInChildren<UiText>()->text, "ad_not_ready");
    EXPECT_EQ(controller->GetCurrentPhase(), vip);
    vip->SkipVip();
    Settle(30);
    EXPECT_FALSE(controller->IsVip);
}

TEST_F(VipFlowTest, TheGiftBoxPaysTheBonusOnceAndKeepsTheShirtBesideTheLevelsOwn) {
    sdk.Mode = AdsMode::Ready;
    LevelAt(0).VipClientAfterLevel = true;  // one VIP level before: the bonus is one step up
    storage->SaveNewLevel("Level_1", "", "", Texture2D(2, 2, TextureFormat::RGB24),
                          Texture2D(2, 2, TextureFormat::RGB24), Texture2D(2, 2, TextureFormat::RGB24), 5, false);
    ReachVip();
    ASSERT_FALSE(HasFatalFailure());
    vip->StartServingVip();
    Settle();
    FinishPhase();  // the work
    for (int i = 0; i < 600 && !rewards->HasEnteredPhase; ++i) Frames(1);
    ASSERT_TRUE(rewards->HasEnteredPhase);
    const int money = inventory->GetCurrentMoney();
    rewards->ClaimVipReward();
    rewards->ClaimVipReward();
    Settle();
    EXPECT_EQ(inventory->GetCurrentMoney() - money, 125);
    ASSERT_EQ(storage->Levels.size(), 2u);
    EXPECT_EQ(storage->Levels[0]->UID, "Level_1_VIP");
    EXPECT_TRUE(storage->Levels[0]->Vip);
    EXPECT_EQ(storage->Levels[0]->Likes, 77);
    EXPECT_EQ(storage->Levels[1]->UID, "Level_1");
    // On to the next level, never into her again.
    EXPECT_FALSE(controller->IsVip);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);
}
