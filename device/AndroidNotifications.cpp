// Notifications on the phone: the game's package handed to the system's notification service (the
// activity's helper), with the local stand-in wherever there is none (desktop, tests).
#include "device/LocalNotifications.h"
#include "device/NotificationsManager.h"
#include "platform/system/SystemNotifications.h"

namespace {
class AndroidNotifications : public INotificationsPackage {
public:
    void Initialize(const std::vector<NotificationChannel>& channels) override {
        for (const auto& c : channels) SystemNotifications::CreateChannel(c.Id, c.Name, c.Description);
    }
    std::optional<GameNotification> CreateNotification() override { return GameNotification{}; }
    int ScheduleNotification(const GameNotification& n) override {
        return SystemNotifications::Schedule(
            {n.Title, n.Body, n.Group, n.SmallIcon, n.LargeIcon, n.DeliveryTime, n.BadgeNumber});
    }
    void SetReschedule(int id, bool reschedule) override { SystemNotifications::SetReschedule(id, reschedule); }
    void CancelAllNotifications() override { SystemNotifications::CancelAll(); }
};
}  // namespace

std::shared_ptr<INotificationsPackage> NotificationsManager::PlatformPackage() {
    if (SystemNotifications::Available()) return std::make_shared<AndroidNotifications>();
    return std::make_shared<LocalNotifications>();
}
