#include <gtest/gtest.h>

#include <fstream>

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

  std::ofstream(path) << "ok = 1\nno equals sign here\n";
  Settings broken;
  EXPECT_FALSE(broken.LoadFile(path, &error));
  EXPECT_EQ(error, path + ":2: expected key = value");
  Settings none;
  EXPECT_TRUE(none.LoadFile(path + ".absent", &error)) << "no file: every default stands";
  Debug::SetEchoToStderr(true);
}

}  // namespace
}  // namespace gelbound
