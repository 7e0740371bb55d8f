// The haptics manager: the continuous pulse on a fixed step, the switch stored across a restart, and
// one-shots through the device's record.
#include "device/HapticManager.h"
#include "device/HapticPlay.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace {
class HapticsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open(SettingsPath());
        // The record is static and outlives a test, so pulses from an earlier one would otherwise
        // be counted here.
        Haptics::ClearRecorded();
    }
    void TearDown() override {
        Prefs::Close();
        TestWorld::TearDown();
    }
    std::string SettingsPath() const { return (DataDir() / "settings.db").string(); }
    HapticManager* MakeManager() {
        auto* m = Make<HapticManager>("Haptics");
        m->ContinuousHapticType = HapticType::SoftImpact;
        return m;
    }
    // Picks the records of one type by whether they really played. With `played` false it finds
    // requests made while haptics were switched off.
    static std::vector<HapticRecord> Of(HapticType type, bool played) {
        std::vector<HapticRecord> out;
        for (const HapticRecord& r : Haptics::Recorded())
            if (r.type == type && r.played == played) out.push_back(r);
        return out;
    }
};
}  // namespace

TEST_F(HapticsTest, ContinuousPulsesKeepTheirDelayAcrossStopAndRestart) {
    HapticManager* m = MakeManager();
    Frames(1);
    // The delay is in milliseconds: 200 is 0.2 seconds, or 12 frames. Depending on rounding a
    // pulse comes every 12 or 13 frames, which gives the 8 to 10 expected in 120 frames.
    m->PlayingContinuous(200);
    Frames(120);  // two seconds at 60 frames a second
    auto pulses = Of(HapticType::SoftImpact, true);
    ASSERT_GE(pulses.size(), 8u);
    EXPECT_LE(pulses.size(), 10u);
    for (size_t i = 1; i < pulses.size(); ++i) EXPECT_GT(pulses[i].time - pulses[i - 1].time, 0.2f - 1e-4f) << i;

    // Stopped just after a pulse and started again at once: the next pulse still waits out the delay
    // since that one.
    while (Of(HapticType::SoftImpact, true).size() == pulses.size()) Frames(1);
    pulses = Of(HapticType::SoftImpact, true);
    float last = pulses.back().time;
    m->StopContinuous();
    Frames(3);
    m->PlayingContinuous(200);
    // Together with the 3 frames while stopped this makes 9, about 0.15 seconds since the last
    // pulse, so none may be due yet.
    Frames(6);
    float now = Time::time();
    ASSERT_LT(now - last, 0.2f);
    EXPECT_EQ(Of(HapticType::SoftImpact, true).size(), pulses.size());
    // Now 21 frames, about 0.35 seconds, have passed since that pulse: enough for one more but not
    // for two.
    Frames(12);
    auto after = Of(HapticType::SoftImpact, true);
    ASSERT_EQ(after.size(), pulses.size() + 1);
    EXPECT_GT(after.back().time - last, 0.2f - 1e-4f);

    m->StopContinuous();
    // Half a second, in which at least two pulses would have come had the stop not held.
    Frames(30);
    EXPECT_EQ(Of(HapticType::SoftImpact, true).size(), after.size());
}

TEST_F(HapticsTest, TheSwitchStartsOnSilencesThePulsesAndSurvivesARestart) {
    HapticManager* m = MakeManager();
    auto* tap = Make<HapticPlay>("Tap");
    tap->Haptic = HapticType::MediumImpact;
    Frames(1);
    EXPECT_TRUE(m->IsHapticEnabled());
    tap->Play();
    EXPECT_EQ(Of(HapticType::MediumImpact, true).size(), 1u);

    m->SetHapticEnabled(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(HapticManager::KeyHaptic, -1), 0);
    tap->Play();
    m->PlayingContinuous(200);
    Frames(30);
    // The package is still asked, and plays nothing.
    EXPECT_EQ(Of(HapticType::MediumImpact, true).size(), 1u);
    EXPECT_EQ(Of(HapticType::MediumImpact, false).size(), 1u);
    EXPECT_TRUE(Of(HapticType::SoftImpact, true).empty());
    EXPECT_FALSE(Of(HapticType::SoftImpact, false).empty());

    // Destroying the manager and reopening the settings stands for a restart, so the new manager
    // can know the switch only from the file.
    world().Destroy(m->gameObject());
    Frames(1);
    Prefs::Close();
    Prefs::Open(SettingsPath());
    HapticManager* again = MakeManager();
    Frames(1);
    EXPECT_EQ(HapticManager::Instance(), again);
    EXPECT_FALSE(again->IsHapticEnabled());
    EXPECT_FALSE(Haptics::IsActive());
    again->SetHapticEnabled(true);
    tap->Play();
    // The tap from before the switch-off and this one; the silenced tap between them is not
    // counted.
    EXPECT_EQ(Of(HapticType::MediumImpact, true).size(), 2u);
}
