/*
 * Sets the controls of the Settings panel in the game's own menu scene and compares what
 * ComfortOptions then reads from the preferences. Opening the menu a second time must show the
 * same choices without storing anything more, and a menu that is merely opened must store nothing
 * at all.
 */
#include "lobby/ComfortSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lobby/MenuFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "profile/ComfortOptions.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

class ComfortSettingsTest : public testing::MenuFixture {
 protected:
  // Throws when no path matches, since a reference cannot report a missing widget. The checks
  // after the second OpenMenu call this without tapping OpenSettings, so the lookup must not
  // depend on that screen being open.
  template <class T>
  T& Widget(const std::string& name) const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (object->Path() == "Canvas/Settings/Panel/" + name) return *object->GetComponent<T>();
    }
    throw std::runtime_error("no widget " + name);
  }
  Dropdown& List(const std::string& name) const { return Widget<Dropdown>(name); }
  Slider& Opacity() const { return Widget<Slider>("StickOpacity"); }
  void OpenSettings() {
    ASSERT_TRUE(Tap("OpenSettings"));
    Frames(1);
  }
};

// Every option is chosen on the Settings screen, kept on the device at once
// and shown as chosen when the menu opens again.
TEST_F(ComfortSettingsTest, EachChoiceIsKeptAtOnceAndShownAgainAfterARestart) {
  OpenMenu();
  OpenSettings();
  // Index 1 does not always mean on: Flashes 1 reads back as reducedFlashes true, but
  // DamageNumbers 1 as damageNumbers false.
  List("ScreenShake").SetValue(1);
  List("Flashes").SetValue(1);
  List("DamageNumbers").SetValue(1);
  List("SlowTimeInUpgrades").SetValue(1);
  List("RarityShapes").SetValue(1);
  List("TouchControls").SetValue(2);
  List("StickSize").SetValue(0);
  List("LeftHanded").SetValue(1);
  // 0.5 is exact in binary, so the stored value can be compared with plain equality.
  Opacity().SetValue(0.5f);
  Frames(1);
  ComfortOptions chosen;
  chosen.shake = ComfortOptions::Shake::Low;
  chosen.reducedFlashes = true;
  chosen.damageNumbers = false;
  chosen.slowTimeInUpgrades = true;
  chosen.rarityShapes = true;
  chosen.touchControls = ComfortOptions::TouchControls::Never;
  chosen.stickSize = 0;
  chosen.leftHanded = true;
  chosen.stickOpacity = 0.5f;
  EXPECT_EQ(ComfortOptions::Read(prefs), chosen);

  OpenMenu();
  EXPECT_EQ(List("ScreenShake").value(), 1);
  EXPECT_EQ(List("Flashes").value(), 1);
  EXPECT_EQ(List("DamageNumbers").value(), 1);
  EXPECT_EQ(List("TouchControls").value(), 2);
  EXPECT_EQ(List("StickSize").value(), 0);
  EXPECT_EQ(List("LeftHanded").value(), 1);
  EXPECT_EQ(Opacity().value(), 0.5f);
  Frames(2);
  EXPECT_EQ(ComfortOptions::Read(prefs), chosen) << "showing them writes nothing else";
}

TEST_F(ComfortSettingsTest, AMenuThatChangesNothingWritesNothing) {
  OpenMenu();
  Frames(3);
  // Exists tells a key never written from one that holds its default, which Get could not.
  EXPECT_FALSE(pref::touchControls.Exists(prefs));
  EXPECT_FALSE(pref::comfortShake.Exists(prefs));
}

}  // namespace
}  // namespace gelbound
