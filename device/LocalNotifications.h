#pragma once
// Notifications on the desktop: nothing pops up; the channels and every scheduled notification are kept
// in "notifications.json" in the data folder (rewritten atomically on every change), where a developer or
// a test can read what a phone would show and when.
#include "device/INotificationsPackage.h"

#include <cstdint>
#include <string>
#include <vector>

class LocalNotifications : public INotificationsPackage {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Scheduled {
        int Id = 0;
        GameNotification Notification;
        bool Reschedule = false;
    };

    // Reads what an earlier run left scheduled (a file that cannot be read counts as nothing scheduled).
    LocalNotifications();

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<GameNotification> CreateNotification() override { return GameNotification{}; }
    int ScheduleNotification(const GameNotification& notification) override;
    void SetReschedule(int id, bool reschedule) override;
    void CancelAllNotifications() override;

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    std::string Path() const;

private:
    void Write() const;
    int NewId();
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    // One past the highest id seen; wider than an id, so that the file's largest id cannot overflow it.
    int64_t nextId_ = 1;
};
