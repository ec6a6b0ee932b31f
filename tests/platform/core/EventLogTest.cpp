/*
 * Checks that an event log writes one JSON object a line, replaces an old file on opening, and
 * reports a file it cannot open or write. The tests take a log through Open, Emit, Flush and
 * Close, then read the file back as lines. Write errors are looked for after Flush or Close, since
 * Emit gives no result to check.
 */
#include "platform/core/EventLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/TempFolder.h"

namespace gelbound {
namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A file that opens but takes no lines (a full disk) is caught at the flush
// that hands it the first ones, and no more are written to it.
TEST(EventLogTest, AFileThatRefusesLinesIsClosedWithItsReason) {
  EventLog log;
  std::string error;
  ASSERT_TRUE(log.Open("/dev/full", &error)) << error;
  // The device opens normally and refuses every write, so a flush before the first event has
  // nothing to be refused.
  log.Flush();
  EXPECT_EQ(log.Failure(), "") << "nothing handed over yet";
  log.Emit("wave", {{"wave", 1}});
  log.Flush();
  EXPECT_EQ(log.Failure(), "cannot write the events to /dev/full: No space left on device");
  EXPECT_FALSE(log.IsOpen());
  // The failed flush has already closed the log, yet Close still answers false, so a caller that
  // looks only at the end learns of the loss.
  EXPECT_FALSE(log.Close());

  TempFolder folder;
  // The same log opens again after a failure, and the old reason must not make this Close fail.
  ASSERT_TRUE(log.Open(folder.File("events.jsonl"), &error)) << error;
  log.Emit("wave", {{"wave", 2}});
  EXPECT_TRUE(log.Close()) << log.Failure();
  EXPECT_EQ(Lines(folder.File("events.jsonl")).size(), 1u);
}

// Lines still in the buffer at the end are checked when it closes.
TEST(EventLogTest, AFileThatRefusesTheLastLinesFailsTheClose) {
  EventLog log;
  std::string error;
  ASSERT_TRUE(log.Open("/dev/full", &error)) << error;
  log.Emit("wave", {{"wave", 1}});
  EXPECT_FALSE(log.Close());
  EXPECT_NE(log.Failure().find("/dev/full"), std::string::npos) << log.Failure();
}

TEST(EventLogTest, OneObjectALineTimeAndNameFirstThenTheFieldsInTheirOrder) {
  TempFolder folder;
  EventLog log;
  double now = 12.5;
  // The clock reads now by reference, so changing it between events changes the next stamp: 12.5
  // stays as it is, 1.0 / 3.0 is written as 0.333.
  log.SetClock([&now] { return now; });
  std::string error;
  ASSERT_TRUE(log.Open(folder.File("events.jsonl"), &error)) << error;
  log.Emit("wave", {{"wave", 7}, {"spawned", {6, 1}}, {"potion", nullptr}, {"speedShoot", 1.0}});
  now = 1.0 / 3.0;
  log.Emit("ultra");
  log.Emit("pickup", {{"text", "a \"quoted\"\nline"}});
  log.Close();
  const auto lines = Lines(folder.File("events.jsonl"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"t":12.5,"event":"wave","wave":7,"spawned":[6,1],"potion":null,"speedShoot":1.0})");
  EXPECT_EQ(lines[1], R"({"t":0.333,"event":"ultra"})");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["text"], "a \"quoted\"\nline")
      << "text is escaped, one line stays one line";
}

TEST(EventLogTest, OpeningReplacesAnOldFileAndAFolderThatIsNotThereIsAnError) {
  TempFolder folder;
  const std::string path = folder.File("events.jsonl");
  { std::ofstream(path) << "old\n"; }
  EventLog log;
  std::string error;
  ASSERT_TRUE(log.Open(path, &error));
  log.Emit("leave");
  log.Flush();
  // No clock was set, so the stamp is 0.0. Reading before Close shows that Flush alone put the
  // line there.
  EXPECT_EQ(Lines(path), std::vector<std::string>{R"({"t":0.0,"event":"leave"})"}) << "on disk while still open";
  log.Close();
  EXPECT_FALSE(log.Open(folder.File("missing/events.jsonl"), &error));
  EXPECT_NE(error.find("missing/events.jsonl"), std::string::npos) << error;
  EXPECT_FALSE(log.IsOpen());
  log.Emit("leave");  // closed: nothing, and no fault
}

}  // namespace
}  // namespace gelbound
