#include "lobby/SavesKeptLine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lobby/MenuFixture.h"
#include "platform/ui/Text.h"

namespace gelbound {
namespace {

class SavesKeptLineTest : public testing::MenuFixture {
 protected:
  const Text* Line() const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (object->Path() == "Canvas/Settings/Panel/SavesKept") return object->GetComponent<Text>();
    }
    return nullptr;
  }
  const std::string& Shown() const {
    if (!Line()) throw std::runtime_error("no SavesKept line");
    return Line()->text;
  }
  void OpenSettings() {
    OpenMenu();
    ASSERT_TRUE(Tap("OpenSettings"));
    Frames(1);
  }
};

// The line follows the browser's answer, which may come while the screen is open.
TEST_F(SavesKeptLineTest, SettingsSayWhetherTheBrowserKeepsTheSavesAndHowToMakeIt) {
  device.savesKept = false;
  OpenSettings();
  EXPECT_NE(Shown().find("may clear your saves"), std::string::npos) << Shown();
  EXPECT_NE(Shown().find("Install the page"), std::string::npos) << Shown();
  device.savesKept = true;
  Frames(1);
  EXPECT_EQ(Shown(), "This browser keeps your saves for good.");
}

TEST_F(SavesKeptLineTest, WhereTheSavesAreTheDevicesOwnFilesNothingIsSaid) {
  OpenSettings();
  EXPECT_EQ(Line(), nullptr);
}

}  // namespace
}  // namespace gelbound
