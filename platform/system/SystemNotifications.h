#pragma once
// The phone's local notifications: channels, scheduling through the system's alarms, cancelling. On
// Android they go to the activity's Java helper com.dyehouse.game.Notifications; elsewhere there is no
// such service (Available() is false) and the game keeps its own stand-in.
#include <cstdint>
#include <optional>
#include <string>

namespace SystemNotifications {
bool Available();
void CreateChannel(const std::string& id, const std::string& name, const std::string& description);
struct Request {
    std::string title;
    std::string body;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
    int64_t deliveryTime = 0;  // local date-time, seconds since 1970-01-01 00:00 of the local clock
    std::optional<int> badgeNumber;
};
// The id of the pending entry; 0 when it could not be scheduled.
int Schedule(const Request& request);
void SetReschedule(int id, bool reschedule);
void CancelAll();
}  // namespace SystemNotifications
