#pragma once
// The two reminders to come back to the workshop, a day and two days ahead, rebuilt at every start so that
// playing every day keeps pushing them forward. Texts are translated in the language current at the time.
#include "common/SingletonBehaviour.h"
#include "device/INotificationsPackage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class NotificationsManager : public SingletonBehaviour<NotificationsManager> {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";

    std::string Reminder24HTitleKey = "reminder_24h_title";
    std::string Reminder24HBodyKey = "reminder_24h_body";
    std::string Reminder48HTitleKey = "reminder_48h_title";
    std::string Reminder48HBodyKey = "reminder_48h_body";

    // The device's notifications; the platform's own when none was given before the first frame.
    std::shared_ptr<INotificationsPackage> Package;

    void Awake() override { SingletonBehaviour::Awake(); }
    void Start() override;

    void ReScheduleRetentionNotifications();
    void SendNotification(const std::string& title, const std::string& body, int64_t deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon);

    // The platform's notifications: the system's on Android, the file stand-in elsewhere.
    static std::shared_ptr<INotificationsPackage> PlatformPackage();
    // Local date-time now, in seconds of the local clock since 1970-01-01; tests replace it.
    static std::function<int64_t()>& Now();
};
