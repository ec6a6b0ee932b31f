/*
 * A generated script plays through the lobby in a separate headless run, and the test then reads
 * what the run printed. Preferences and scheduled notifications arrive in the same output as
 * tab-separated lines and are told apart by their number of fields. The device clock is read
 * before and after the run, which gives the bounds for the reminder's time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/DesktopDevice.h"
#include "platform/device/LocalTime.h"
#include "profile/ProfileText.h"
#include "support/LocalDateTimePrinter.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// Splits each line into its tab-separated cells. `getline` yields no cell after a trailing tab, so
// a preference with an empty value gives two fields and is not taken for a preference below.
std::vector<std::vector<std::string>> TabbedLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    lines.push_back(fields);
  }
  return lines;
}

// A player in the lobby changes every choice, buys with crystals the profile
// holds, sets the volumes and presses play: the arena starts, and the keys
// show what the run was handed.
TEST(LobbyScript, TheChoicesReachThePreferencesAndTheRemindersAreAnHourAhead) {
  const std::string data = testing::FreshFolder("lobby-script");
  const std::string script = data + "/lobby.txt";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game opens it.
  std::ofstream(script) << "wait 0.1\n"
                           "press ComplexityUp\npress ComplexityUp\n"
                           "press OpenMarket\npress Buy0\npress Buy4\npress Back\n"
                           "press Element1\npress Buf0\npress Map1\nchoose Joystick 2\n"
                           "press OpenSettings\nslide MusicSlider -12.5\nslide EffectSlider -30\npress Back\n"
                           "wait 0.1\npress Play\nwait 0.1\n";
  // The 500 crystals appear twice, in the third piece of the profile's head and in the `Crystals`
  // key set on the command line, so both agree when the lobby opens.
  const std::string profile = "0%000000%500%" + ProfileText::NewProfileBody("Tester");
  DesktopDevice clock(std::nullopt, true);
  const LocalDateTime before = clock.Now();
  const auto result =
      testing::RunGame("--headless --data-dir " + data + " --set-pref DATA=string:" + profile +
                       " --set-pref Crystals=int:500 --script " + script + " --print-prefs --print-notifications");
  const LocalDateTime after = clock.Now();
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("summary: scene=Game "), std::string::npos) << "the run started: " << result.out;

  std::map<std::string, std::string> prefs;
  std::vector<LocalDateTime> reminders;
  for (const std::vector<std::string>& line : TabbedLines(result.out)) {
    // Preferences have three fields: key, type and value. Reminders have six, starting with
    // `scheduled`, with the time in the third.
    if (line.size() == 3) prefs[line[0]] = line[1] + " " + line[2];
    if (line.size() == 6 && line[0] == "scheduled") {
      EXPECT_EQ(line[3], "channel_id");
      EXPECT_EQ(line[4], "Hey! Come back!");
      EXPECT_EQ(line[5], "Slimes awaits you!");
      // A time that cannot be parsed still counts as a reminder, holding a default value, so the
      // count below stays true to what was printed.
      reminders.push_back(ParseLocalDateTime(line[2]).value_or(LocalDateTime{}));
    }
  }
  // The two purchases take 140 of the 500 crystals, leaving 360, and show as the ones in `Unlock`
  // at places 0 and 4. The music volume is stored as slid, while an effect slider at -30 is stored
  // as -80.
  const std::map<std::string, std::string> expected{
      {"Complexity", "int 3"},        {"Element", "int 1"},          {"Buf", "int 0"},        {"Map", "int 1"},
      {"joystick", "int 2"},          {"Unlock", "string 100010"},   {"Crystals", "int 360"}, {"ach_0", "int 1"},
      {"musicVolume", "float -12.5"}, {"effectVolume", "float -80"},
  };
  // A key the run never printed reads as an empty string through `prefs[key]`, so it fails as a
  // mismatch naming the key instead of throwing.
  for (const auto& [key, value] : expected) EXPECT_EQ(prefs[key], value) << key;

  ASSERT_EQ(reminders.size(), 1u) << "the start's two identical reminders are one: " << result.out;
  // The run scheduled its reminder at some moment between the two clock readings, so an hour added
  // to each brackets it without needing a fixed clock.
  EXPECT_GE(reminders[0], AddHours(before, 1));
  EXPECT_LE(reminders[0], AddHours(after, 1));
}

}  // namespace
}  // namespace gelbound
