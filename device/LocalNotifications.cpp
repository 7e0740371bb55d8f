/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file. The constructor
 * loads the list; each later change edits the vector and then has Write rebuild the whole file
 * from the two lists. Channels are written but not read back, so a write before Initialize records
 * an empty channel list. Ids come from NewId, which starts one past the highest id loaded.
 */
#include "device/LocalNotifications.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace {
// "2026-12-26T13:05:00" for a local date-time given as seconds of the local clock.
std::string LocalIso(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);  // the seconds already count the local clock
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}
}  // namespace

LocalNotifications::LocalNotifications() {
    if (!Files::Exists(Path())) return;
    auto text = Files::ReadText(Path());
    auto json = text ? JsonUtil::Parse(*text) : std::nullopt;
    // One missing or mistyped field throws and ends the loading, so a file is taken whole or not
    // at all.
    try {
        if (!json) throw std::invalid_argument("not JSON");
        for (const auto& e : json->at("scheduled")) {
            Scheduled s;
            s.Id = e.at("id").get<int>();
            s.Notification.Title = e.at("title").get<std::string>();
            s.Notification.Body = e.at("body").get<std::string>();
            s.Notification.Group = e.at("group").get<std::string>();
            s.Notification.SmallIcon = e.at("smallIcon").get<std::string>();
            s.Notification.LargeIcon = e.at("largeIcon").get<std::string>();
            s.Notification.DeliveryTime = e.at("deliveryTime").get<int64_t>();
            if (e.contains("badgeNumber")) s.Notification.BadgeNumber = e.at("badgeNumber").get<int>();
            s.Reschedule = e.at("reschedule").get<bool>();
            // Ids 3 and 7 leave nextId_ at 8. The sum is made in 64 bits, so 2147483647 gives
            // 2147483648 and does not wrap.
            nextId_ = std::max<int64_t>(nextId_, int64_t{s.Id} + 1);
            scheduled_.push_back(std::move(s));
        }
    } catch (const std::exception&) {
        // Only reminders of an earlier run are lost; the game schedules its own again at start.
        Debug::LogWarning("Notifications file " + Path() + " cannot be read; treating it as empty");
        scheduled_.clear();
    }
}

std::string LocalNotifications::Path() const {
    return Files::Combine(Files::DataFolder(), FileName);
}

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    Write();
}

int LocalNotifications::NewId() {
    // Ids count up and are not reused after a cancel; handing out 2147483647 leaves nextId_ beyond
    // the range, and later calls take the search below.
    if (nextId_ <= std::numeric_limits<int>::max()) return static_cast<int>(nextId_++);
    // Past the last id an int holds (a file written by another tool): the lowest positive id still free.
    int id = 1;
    // With 1, 2 and 2147483647 scheduled, this stops at 3.
    while (std::any_of(scheduled_.begin(), scheduled_.end(), [id](const Scheduled& s) { return s.Id == id; }))
        ++id;
    return id;
}

int LocalNotifications::ScheduleNotification(const GameNotification& notification) {
    scheduled_.push_back({NewId(), notification, false});
    Write();
    return scheduled_.back().Id;
}

void LocalNotifications::SetReschedule(int id, bool reschedule) {
    // An id that is not scheduled changes nothing; ids repeated in a loaded file are all updated.
    for (Scheduled& s : scheduled_)
        if (s.Id == id) s.Reschedule = reschedule;
    Write();
}

void LocalNotifications::CancelAllNotifications() {
    scheduled_.clear();
    Write();
}

// A failed write is only logged: the lists in memory stay as they are, and the next change writes
// them in full again.
void LocalNotifications::Write() const {
    OrderedJson channels = OrderedJson::array();
    for (const auto& c : channels_)
        channels.push_back({{"id", c.Id}, {"name", c.Name}, {"description", c.Description}});
    OrderedJson scheduled = OrderedJson::array();
    for (const auto& s : scheduled_) {
        const GameNotification& n = s.Notification;
        // "delivery" is the readable form of "deliveryTime" for whoever opens the file; loading
        // takes the number and ignores the text.
        OrderedJson e = {{"id", s.Id},
                         {"title", n.Title},
                         {"body", n.Body},
                         {"group", n.Group},
                         {"smallIcon", n.SmallIcon},
                         {"largeIcon", n.LargeIcon},
                         {"deliveryTime", n.DeliveryTime},
                         {"delivery", LocalIso(n.DeliveryTime)},
                         {"reschedule", s.Reschedule}};
        // Left out when unset, which is why the constructor asks whether the key exists.
        if (n.BadgeNumber) e["badgeNumber"] = *n.BadgeNumber;
        scheduled.push_back(std::move(e));
    }
    OrderedJson root = {{"channels", std::move(channels)}, {"scheduled", std::move(scheduled)}};
    if (!Files::WriteText(Path(), JsonUtil::Indented(root, 2)))
        Debug::LogWarning("Notifications file " + Path() + " cannot be written");
}
