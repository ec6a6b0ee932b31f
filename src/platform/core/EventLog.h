#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gelbound {

// What happened in a run, for the developer reading why it went as it did
// and for scripted tests: one JSON object a line, each starting with the
// simulated time "t" and the "event" name, then the event's own fields in
// the order they were given. Closed, it costs nothing but the check. Lines
// reach the file at the end of each frame, so a crash loses at most one.
class EventLog {
 public:
  EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Starts a new file at `path` (an existing one is replaced). False, with
  // the reason, when it cannot be written.
  bool Open(const std::string& path, std::string* error);
  // Hands the last lines to the file and closes it; false when the file has
  // not taken every line (Failure says why).
  bool Close();
  // Hands what was written to the file; the engine does it at every frame's
  // end. A file that refuses lines (a full disk, a file that takes no
  // writes) is closed, logged once, and its reason kept in Failure.
  void Flush();
  bool IsOpen() const { return out_.is_open(); }
  // Why the file did not take every line; empty while it has.
  const std::string& Failure() const { return failure_; }
  // Where "t" comes from: the engine's simulated seconds.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // `fields` is an object (or null for an event with no fields of its own).
  void Emit(std::string_view event, const nlohmann::ordered_json& fields);
  void Emit(std::string_view event);
  // The lines written so far, also while no file is open, when asked to keep
  // them (tests read them from memory).
  void KeepLines(bool keep) { keep_ = keep; }
  const std::vector<std::string>& KeptLines() const { return kept_; }
  void ClearKept() { kept_.clear(); }

 private:
  // Closes the file if it has not taken what was handed to it.
  void CheckWritten();

  std::ofstream out_;
  std::string path_;
  std::string failure_;
  std::function<double()> clock_;
  bool pending_ = false;  // written since the last flush
  bool keep_ = false;
  std::vector<std::string> kept_;
};

}  // namespace gelbound
