#pragma once
// The device's local notifications as the game uses them: channels registered once, notifications made,
// scheduled and cancelled. The desktop build keeps what would be scheduled in a file
// (LocalNotifications); an Android build hands it to the system's alarm and notification services.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct GameNotification {
    std::string Title;
    std::string Body;
    std::string Group;  // the channel it is shown in
    std::string SmallIcon;
    std::string LargeIcon;
    int64_t DeliveryTime = 0;  // local date-time, seconds since 1970-01-01 00:00 of the local clock
    std::optional<int> BadgeNumber;
};

class INotificationsPackage {
public:
    virtual ~INotificationsPackage() = default;
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // A fresh notification to fill in, or none when the device has no notifications.
    virtual std::optional<GameNotification> CreateNotification() = 0;
    // Schedules it and answers the id of its pending entry.
    virtual int ScheduleNotification(const GameNotification& notification) = 0;
    // Whether the pending entry is scheduled again after the device restarts.
    virtual void SetReschedule(int id, bool reschedule) = 0;
    virtual void CancelAllNotifications() = 0;
};
