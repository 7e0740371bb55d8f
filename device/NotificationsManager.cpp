/*
 * Schedules two reminders through a notifications package, which must be set before anything is
 * sent. Start provides the package and registers the channels, then clears what was scheduled and
 * sends both reminders anew. Delivery times are built on the clock that Now holds, which can be
 * replaced by assigning to the returned reference.
 */
#include "device/NotificationsManager.h"

#include "device/Phrases.h"

#include <ctime>

namespace {
constexpr int64_t kDay = 24 * 60 * 60;

// Adds the zone's current offset to the UTC count: 12:00 UTC at an offset of 7200 becomes a count
// that reads 14:00 when split up as UTC.
int64_t LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}
}  // namespace

std::function<int64_t()>& NotificationsManager::Now() {
    static std::function<int64_t()> now = LocalNow;
    return now;
}

void NotificationsManager::Start() {
    if (!Package) Package = PlatformPackage();
    Package->Initialize({{ChannelId, "Default Game Channel", "Generic notifications"},
                         {ReminderChannelId, "Reminder Channel", "Reminder notifications"}});
    ReScheduleRetentionNotifications();
}

void NotificationsManager::ReScheduleRetentionNotifications() {
    // Clears every scheduled notification, not just the reminders; without it each start would add
    // two more.
    Package->CancelAllNotifications();
    // Read once, so that the two reminders lie exactly 86400 seconds apart.
    const int64_t now = Now()();
    SendNotification(Phrases::Get(Reminder24HTitleKey), Phrases::Get(Reminder24HBodyKey), now + kDay, 1, true,
                     ReminderChannelId, "ic_stat_icon_notification", "icon_large");
    SendNotification(Phrases::Get(Reminder48HTitleKey), Phrases::Get(Reminder48HBodyKey), now + 2 * kDay, 1, true,
                     ReminderChannelId, "ic_stat_icon_notification", "icon_large");
}

void NotificationsManager::SendNotification(const std::string& title, const std::string& body, int64_t deliveryTime,
                                            std::optional<int> badgeNumber, bool reschedule,
                                            const std::string& channelId, const std::string& smallIcon,
                                            const std::string& largeIcon) {
    auto notification = Package->CreateNotification();
    // A package may decline to make a notification; nothing is scheduled then.
    if (!notification) return;
    notification->Title = title;
    notification->Body = body;
    notification->Group = channelId.empty() ? ChannelId : channelId;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    if (badgeNumber) notification->BadgeNumber = badgeNumber;
    // The reschedule flag is set by id, so scheduling has to come first.
    const int id = Package->ScheduleNotification(*notification);
    Package->SetReschedule(id, reschedule);
}
