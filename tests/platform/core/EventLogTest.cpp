/*
 * Writes events to a log in a temporary folder, then reads the file back as lines and compares
 * them with the expected JSON. In the first test the clock reads a local variable, so the expected
 * times are exact.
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

TEST(EventLogTest, OneObjectALineTimeAndNameFirstThenTheFieldsInTheirOrder) {
  TempFolder folder;
  EventLog log;
  double now = 12.5;
  log.SetClock([&now] { return now; });
  std::string error;
  ASSERT_TRUE(log.Open(folder.File("events.jsonl"), &error)) << error;
  log.Emit("wave", {{"wave", 7}, {"spawned", {6, 1}}, {"potion", nullptr}, {"speedShoot", 1.0}});
  // One third comes out as 0.333, so times are rounded to three decimals, while 12.5 above gets no
  // padding zeros.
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
  // The file is read while the log still holds it open, so the event has to reach the disk here
  // and not first in Close.
  log.Flush();
  EXPECT_EQ(Lines(path), std::vector<std::string>{R"({"t":0.0,"event":"leave"})"}) << "on disk while still open";
  log.Close();
  // A failed open must name the path in its error and leave the log closed.
  EXPECT_FALSE(log.Open(folder.File("missing/events.jsonl"), &error));
  EXPECT_NE(error.find("missing/events.jsonl"), std::string::npos) << error;
  EXPECT_FALSE(log.IsOpen());
  log.Emit("leave");  // closed: nothing, and no fault
}

}  // namespace
}  // namespace gelbound
