/*
 * Checks the reminder scheduling with a clock the test controls and a translator that brackets its
 * key, so that times and texts compare exactly. A test creates a manager or a package, lets frames
 * run so the manager schedules its reminders, and then reads the scheduled list. The package keeps
 * its state in a file in the data folder: one test lets two starts write it and reads it back,
 * another writes it by hand first. Translator and clock are static, so the fixture puts the
 * previous ones back after each test.
 */
#include "device/LocalNotifications.h"
#include "device/NotificationsManager.h"
#include "device/Phrases.h"
#include "platform/core/Files.h"
#include "support/TestWorld.h"

namespace {
class NotificationsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        previous = Phrases::SetTranslator([](const std::string& key) { return "[" + key + "]"; });
        clock = NotificationsManager::Now();
        // The lambda reads the member through this, so raising now in a test moves the time for
        // later managers too. It must be replaced before the fixture goes, which TearDown does.
        NotificationsManager::Now() = [this] { return now; };
    }
    void TearDown() override {
        Phrases::SetTranslator(previous);
        NotificationsManager::Now() = clock;
        TestWorld::TearDown();
    }
    // One start of the game: a manager with the desktop notifications, as the game scene makes it.
    void StartGame() {
        auto* manager = Make<NotificationsManager>("Notifications");
        Frames(1);
        // The first manager is gone before a second start, so the second can build only on what
        // was stored.
        world().Destroy(manager->gameObject());
        Frames(1);
    }
    Phrases::Translator previous;
    std::function<int64_t()> clock;
    int64_t now = 1'800'000'000;
};
}  // namespace

TEST_F(NotificationsTest, EveryStartLeavesExactlyTheTwoRemindersTimedFromIt) {
    StartGame();
    now += 3 * 60 * 60;  // played again three hours later
    StartGame();

    LocalNotifications stored;  // what a phone would have scheduled, read back from the file
    // Two starts schedule two reminders each; finding 2 and not 4 shows that the second start
    // replaced those of the first.
    ASSERT_EQ(stored.ScheduledNotifications().size(), 2u);
    const auto& day = stored.ScheduledNotifications()[0];
    const auto& twoDays = stored.ScheduledNotifications()[1];
    // now is already three hours on: 1800000000 + 10800 + 86400 = 1800097200. A reminder left over
    // from the first start would be 10800 seconds earlier.
    EXPECT_EQ(day.Notification.DeliveryTime, now + 24 * 60 * 60);
    EXPECT_EQ(twoDays.Notification.DeliveryTime, now + 48 * 60 * 60);
    EXPECT_EQ(day.Notification.Title, "[reminder_24h_title]");
    EXPECT_EQ(day.Notification.Body, "[reminder_24h_body]");
    EXPECT_EQ(twoDays.Notification.Title, "[reminder_48h_title]");
    for (const auto* s : {&day, &twoDays}) {
        EXPECT_EQ(s->Notification.Group, "reminder_channel1");
        EXPECT_EQ(s->Notification.SmallIcon, "ic_stat_icon_notification");
        EXPECT_EQ(s->Notification.LargeIcon, "icon_large");
        EXPECT_EQ(s->Notification.BadgeNumber, 1);
        EXPECT_TRUE(s->Reschedule);
    }
}

TEST_F(NotificationsTest, ChannelsAndAnEmptyChannelFallingBackToTheGameChannel) {
    auto package = std::make_shared<LocalNotifications>();
    auto* manager = Make<NotificationsManager>("Notifications");
    // Set before the first frame, so that the manager works on the object the test holds and the
    // lists can be read from memory.
    manager->Package = package;
    Frames(1);
    ASSERT_EQ(package->Channels().size(), 2u);
    EXPECT_EQ(package->Channels()[0].Id, "game_channel0");
    EXPECT_EQ(package->Channels()[0].Name, "Default Game Channel");
    EXPECT_EQ(package->Channels()[1].Description, "Reminder notifications");

    manager->SendNotification("t", "b", now, std::nullopt, false, "", "s", "l");
    // The start has scheduled its two reminders, so the notification sent here is the third, at
    // index 2.
    ASSERT_EQ(package->ScheduledNotifications().size(), 3u);
    EXPECT_EQ(package->ScheduledNotifications()[2].Notification.Group, "game_channel0");
    EXPECT_FALSE(package->ScheduledNotifications()[2].Notification.BadgeNumber.has_value());
    EXPECT_FALSE(package->ScheduledNotifications()[2].Reschedule);
}

// 2147483647 is the largest 32-bit int, so counting on from the highest id would overflow. With 1
// also taken, the free ids 2 and 3 are expected.
TEST_F(NotificationsTest, AFileHoldingTheLargestIdStillGivesEveryReminderItsOwnId) {
    const std::string entry = R"({"id": %ID%, "title": "t", "body": "b", "group": "g", "smallIcon": "s",
        "largeIcon": "l", "deliveryTime": 0, "reschedule": false})";
    std::string file = R"({"channels": [], "scheduled": [)";
    for (const char* id : {"2147483647", "1"}) {
        std::string e = entry;
        // The text ends in '[' just before the first entry, so commas come between entries only.
        // The 4 is the length of the %ID% marker.
        file += (file.back() == '[' ? "" : ",") + e.replace(e.find("%ID%"), 4, id);
    }
    ASSERT_TRUE(Files::WriteText(Files::Combine(Files::DataFolder(), LocalNotifications::FileName), file + "]}"));
    LocalNotifications package;
    ASSERT_EQ(package.ScheduledNotifications().size(), 2u);
    const int first = package.ScheduleNotification({});
    const int second = package.ScheduleNotification({});
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
}
