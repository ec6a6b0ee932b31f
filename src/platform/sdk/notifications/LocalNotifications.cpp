/*
 * Keeps reminders in memory and, when a path is given, mirrors them to a text file so they outlast
 * the game. SendNotification puts a record into scheduled_, and Pump, run at frame start with the
 * device's time, moves due ones to displayed_ or drops them. A change to the channels or lists is
 * followed by Save, which writes the whole state; the constructor reads it back through Load. A
 * channel must be registered before a notification names it. Ids come from nextId_ and are unique
 * across both lists, which status queries and loading depend on.
 */
#include "platform/sdk/notifications/LocalNotifications.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/LineEscape.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/LocalTime.h"
#include "platform/engine/Engine.h"

namespace gelbound {

namespace {

// The file: a header line, then one record a line, fields split by tabs.
//   gelbound-notifications <TAB> 1
//   next <TAB> id
//   channel <TAB> id <TAB> low|default|high <TAB> name <TAB> description
//   scheduled|displayed <TAB> id <TAB> fire time <TAB> channel <TAB> title <TAB> text
constexpr std::string_view kHeader = "gelbound-notifications\t1";

// For the last field tab is npos, and the huge count that results is cut by substr to what
// remains. Two tabs in a row give an empty field, and even an empty line gives one field, so
// ReadLine can look at fields[0].
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The whole text has to be a number of at least 1: "12x", "0" and a value too big for int all give
// nothing.
std::optional<int> ParseId(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

const char* ImportanceName(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Low: return "low";
    case NotificationImportance::Default: return "default";
    case NotificationImportance::High: return "high";
  }
  return "default";
}

std::optional<NotificationImportance> ParseImportance(std::string_view text) {
  for (auto importance : {NotificationImportance::Low, NotificationImportance::Default, NotificationImportance::High}) {
    if (text == ImportanceName(importance)) return importance;
  }
  return std::nullopt;
}

// The free texts are escaped because a raw tab or line break would break the format of six fields
// on one line.
std::string RecordLine(std::string_view state, const NotificationRecord& r) {
  return std::string(state) + '\t' + std::to_string(r.id) + '\t' + FormatLocalDateTime(r.notification.fireTime) + '\t' +
         EscapeLine(r.channelId) + '\t' + EscapeLine(r.notification.title) + '\t' + EscapeLine(r.notification.text);
}

std::optional<NotificationRecord> ParseRecord(const std::vector<std::string>& fields) {
  if (fields.size() != 6) return std::nullopt;
  const auto id = ParseId(fields[1]);
  const auto fireTime = ParseLocalDateTime(fields[2]);
  auto channel = UnescapeLine(fields[3]), title = UnescapeLine(fields[4]), text = UnescapeLine(fields[5]);
  if (!id || !fireTime || !channel || !title || !text) return std::nullopt;
  return NotificationRecord{*id, std::move(*channel), {std::move(*title), std::move(*text), *fireTime}};
}

// The id breaks ties, so reminders for the same moment come in the order they were scheduled.
bool FiresFirst(const NotificationRecord& a, const NotificationRecord& b) {
  const auto order = a.notification.fireTime <=> b.notification.fireTime;
  return order != 0 ? order < 0 : a.id < b.id;
}

}  // namespace

LocalNotifications::LocalNotifications(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) Load();
}

std::unique_ptr<LocalNotifications> LocalNotifications::FromSettings(const Settings& settings) {
  const std::string dataDir = settings.GetString("dataDir", "");
  if (dataDir.empty()) {
    Debug::LogWarning("no data folder is set: notifications are kept only until the game closes");
    return std::make_unique<LocalNotifications>();
  }
  return std::make_unique<LocalNotifications>(dataDir + "/" + kFileName);
}

// Offered under both types, so a lookup by the interface or by this class finds the same object.
// The hook keeps a pointer to this object, which must stay alive as long as the engine runs
// frames.
void LocalNotifications::AttachTo(Engine& engine) {
  engine.ProvideService<Notifications>(this);
  engine.ProvideService<LocalNotifications>(this);
  engine.AddFrameStartHook([this, &engine] { Pump(engine.GetDevice().Now()); });
}

// A reminder that comes due between two pumps close together came due
// while the player was playing: it has nothing to remind of and is dropped.
// What came due while the game was closed (or stalled) is displayed.
void LocalNotifications::Pump(const LocalDateTime& now) {
  // The previous time is taken before it is overwritten, and lastPump_ moves on even when nothing
  // is due, so the gap is measured between neighbouring pumps and not between deliveries.
  const std::optional<LocalDateTime> previous = lastPump_;
  lastPump_ = now;
  // Waiting reminders move to the front in their old order and due ones to the back, so the tail
  // can be sorted and erased as one block.
  const auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                         [&](const NotificationRecord& r) { return r.notification.fireTime > now; });
  if (due == scheduled_.end()) return;
  std::sort(due, scheduled_.end(), FiresFirst);
  // On the first pump there is no previous time, so running is false and what is due gets
  // displayed.
  const bool running = previous && AddSeconds(*previous, kRunningGapSeconds) >= now;
  for (auto it = due; it != scheduled_.end(); ++it) {
    // Suppose the last pump was at 10:00:00, this one is at 10:00:01 and the gap is within the
    // limit. A reminder for 10:00:01 is dropped, but one for 09:59:00, scheduled since the last
    // pump with a time already past, is displayed.
    if (running && it->notification.fireTime > *previous) {
      Debug::Log("notification \"" + it->notification.title + "\" came due while the game was running: dropped");
      continue;
    }
    displayed_.push_back(std::move(*it));
  }
  scheduled_.erase(due, scheduled_.end());
  Save();
}

void LocalNotifications::CancelAllDisplayedNotifications() {
  if (displayed_.empty()) return;
  displayed_.clear();
  Save();
}

// An identical registration returns before Save, so repeating it costs no write. A changed channel
// replaces the old one in place, which keeps ids unique in channels_.
void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  const auto it = std::find_if(channels_.begin(), channels_.end(),
                               [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it == channels_.end()) {
    channels_.push_back(channel);
  } else if (it->name != channel.name || it->importance != channel.importance ||
             it->description != channel.description) {
    *it = channel;
  } else {
    return;
  }
  Save();
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
  if (!FindChannel(channelId)) {
    Debug::LogWarning("notification \"" + notification.title + "\" was not scheduled: no channel \"" + channelId +
                      "\" is registered");
    return kNoNotification;
  }
  if (!IsValidLocalDateTime(notification.fireTime)) {
    Debug::LogWarning("notification \"" + notification.title + "\" was not scheduled: its fire time " +
                      FormatLocalDateTime(notification.fireTime) + " is not a date");
    return kNoNotification;
  }
  // The same reminder asked for again (every scene start asks) is the one already waiting.
  for (const NotificationRecord& r : scheduled_) {
    if (r.channelId == channelId && r.notification.title == notification.title &&
        r.notification.text == notification.text && r.notification.fireTime == notification.fireTime) {
      // The id already given out is returned and nothing is saved. Displayed reminders aren't
      // compared, so the same one can be scheduled again after it was shown.
      return r.id;
    }
  }
  const int id = nextId_++;
  scheduled_.push_back({id, channelId, notification});
  Save();
  return id;
}

NotificationStatus LocalNotifications::CheckScheduledNotificationStatus(int id) const {
  const auto has = [id](const std::vector<NotificationRecord>& list) {
    return std::any_of(list.begin(), list.end(), [id](const NotificationRecord& r) { return r.id == id; });
  };
  if (has(scheduled_)) return NotificationStatus::Scheduled;
  if (has(displayed_)) return NotificationStatus::Delivered;
  return NotificationStatus::Unknown;
}

const NotificationChannel* LocalNotifications::FindChannel(const std::string& id) const {
  const auto it =
      std::find_if(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == id; });
  return it == channels_.end() ? nullptr : &*it;
}

// The next line is needed besides the records: once the highest id has been dropped or cleared, no
// record would show that it was used.
std::string LocalNotifications::Serialise() const {
  std::string out = std::string(kHeader) + "\nnext\t" + std::to_string(nextId_) + '\n';
  for (const NotificationChannel& c : channels_) {
    out += "channel\t" + EscapeLine(c.id) + '\t' + ImportanceName(c.importance) + '\t' + EscapeLine(c.name) + '\t' +
           EscapeLine(c.description) + '\n';
  }
  for (const NotificationRecord& r : scheduled_) out += RecordLine("scheduled", r) + '\n';
  for (const NotificationRecord& r : displayed_) out += RecordLine("displayed", r) + '\n';
  return out;
}

// A failed write keeps the state in memory; the next change tries again.
void LocalNotifications::Save() const {
  if (path_.empty()) return;
  std::string error;
  if (!WriteFileAtomically(path_, Serialise(), &error)) {
    Debug::LogError("the notifications could not be saved: " + error);
  }
}

void LocalNotifications::Load() {
  std::string error;
  const std::optional<std::string> content = ReadWholeFile(path_, &error);
  if (!content) {
    if (!error.empty()) Debug::LogError("the saved notifications could not be read: " + error);
    return;
  }
  std::istringstream lines(*content);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) {
    Debug::LogWarning(path_ + " is not a notifications file this game can read; it starts empty");
    return;
  }
  int lineNumber = 1;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    if (!ReadLine(SplitTabs(line))) {
      Debug::LogWarning(path_ + " line " + std::to_string(lineNumber) + " is unreadable and was left out");
    }
  }
  // Ids are never reused, even when the "next" line was lost.
  for (const auto* list : {&scheduled_, &displayed_}) {
    // With ids 3 and 7 in the lists and no next line, nextId_ ends at 8 or more.
    for (const NotificationRecord& r : *list) nextId_ = std::max(nextId_, r.id + 1);
  }
}

// The order of lines doesn't matter for ids, as next only raises nextId_, and records aren't
// checked against channels. A false return makes Load log the line and go on with the following
// one.
bool LocalNotifications::ReadLine(const std::vector<std::string>& fields) {
  const std::string& kind = fields[0];
  if (kind == "next" && fields.size() == 2) {
    const auto id = ParseId(fields[1]);
    if (id) nextId_ = std::max(nextId_, *id);
    return id.has_value();
  }
  if (kind == "channel" && fields.size() == 5) {
    auto id = UnescapeLine(fields[1]), name = UnescapeLine(fields[3]), description = UnescapeLine(fields[4]);
    const auto importance = ParseImportance(fields[2]);
    // Of two lines with the same channel id the first is kept, and the same holds for record ids
    // below, across both lists.
    if (!id || !name || !description || !importance || FindChannel(*id)) return false;
    channels_.push_back({std::move(*id), std::move(*name), *importance, std::move(*description)});
    return true;
  }
  if (kind == "scheduled" || kind == "displayed") {
    auto record = ParseRecord(fields);
    if (!record || CheckScheduledNotificationStatus(record->id) != NotificationStatus::Unknown) return false;
    (kind == "scheduled" ? scheduled_ : displayed_).push_back(std::move(*record));
    return true;
  }
  return false;
}

// Sorts a copy, so printing leaves the stored order alone. Displayed ones are printed in the order
// they are held.
void PrintNotifications(std::ostream& out, const LocalNotifications& notifications) {
  std::vector<NotificationRecord> scheduled = notifications.Scheduled();
  std::stable_sort(scheduled.begin(), scheduled.end(), FiresFirst);
  for (const NotificationRecord& r : scheduled) out << RecordLine("scheduled", r) << '\n';
  for (const NotificationRecord& r : notifications.Displayed()) out << RecordLine("displayed", r) << '\n';
  out.flush();
}

}  // namespace gelbound
