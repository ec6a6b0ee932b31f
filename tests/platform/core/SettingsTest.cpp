/*
 * Checks how key=value settings are read from a file and turned into numbers, flags and text. Each
 * getter is given a default, which comes back when the key is missing, the text does not parse or
 * the number is out of range. The log switches are global, so the test turns the echo back on at
 * its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

TEST(SettingsTest, ReadsTheFileAndFallsBackOnWhatItCannotRead) {
  Debug::SetEchoToStderr(false);
  const std::string path = testing::FreshFolder("settings") + "/settings.cfg";
  std::ofstream(path) << "# window\n  window.width = 1600 \n\nfullscreen=yes\nlatency = 0.25\nwindow.height = tall\n";
  Settings settings;
  std::string error;
  ASSERT_TRUE(settings.LoadFile(path, &error)) << error;
  EXPECT_EQ(settings.GetInt("window.width", 1280), 1600);
  EXPECT_EQ(settings.GetInt("window.height", 720), 720) << "not a number: the default";
  EXPECT_TRUE(settings.GetBool("fullscreen", false));
  EXPECT_DOUBLE_EQ(settings.GetDouble("latency", 0.0), 0.25);
  EXPECT_EQ(settings.GetString("missing", "x"), "x");

  // A bad line costs that line, not the game; a byte-order mark costs nothing.
  const std::string log = testing::FreshFolder("settings-log") + "/gelbound.log";
  Debug::SetLogFile(log);
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows, and the "f" of "fullscreen" is one.
  std::ofstream(path) << "\xEF\xBB\xBF"
                         "fullscreen = true\nno equals sign here\nok = 1\n";
  Settings rough;
  EXPECT_TRUE(rough.LoadFile(path, &error)) << error;
  EXPECT_TRUE(rough.GetBool("fullscreen", false)) << "the first key, after the mark";
  EXPECT_EQ(rough.GetInt("ok", 0), 1);
  Debug::SetLogFile("");
  std::ifstream logged(log);
  const std::string logText((std::istreambuf_iterator<char>(logged)), std::istreambuf_iterator<char>());
  EXPECT_NE(logText.find(path + ":2:"), std::string::npos) << logText;

  // Numbers no setting can mean take the default.
  Settings absurd;
  for (const char* value : {"nan", "inf", "-inf", "1e308"}) {
    // 1e308 is a finite double, so the bounds 0 to 60 have to refuse it.
    absurd.Set("latency", value);
    EXPECT_EQ(absurd.GetDouble("latency", 0.5, 0.0, 60.0), 0.5) << value;
  }
  absurd.Set("latency", "2.5");
  EXPECT_EQ(absurd.GetDouble("latency", 0.5, 0.0, 60.0), 2.5);
  Settings none;
  EXPECT_TRUE(none.LoadFile(path + ".absent", &error)) << "no file: every default stands";
  Debug::SetEchoToStderr(true);
}

}  // namespace
}  // namespace gelbound
