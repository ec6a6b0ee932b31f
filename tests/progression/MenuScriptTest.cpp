#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileText.h"
#include "render/UiInput.h"
#include "scenes/GameScenes.h"
#include "support/TestDevice.h"

namespace gelbound {
namespace {

// The whole menu as the game builds it, played by the script a player's
// round of the shop, the inventory and the class screen follows.
class MenuScriptTest : public ::testing::Test {
 protected:
  MenuScriptTest() {
    Debug::SetEchoToStderr(false);
    Random::InitState(7);
    RegisterGameScenes(engine);
    RegisterGameOperations(engine.Operations());
  }
  ~MenuScriptTest() override { Debug::SetEchoToStderr(true); }

  MemoryPreferenceStore prefs;
  testing::TestDevice device;
  Engine engine{prefs, device};
};

TEST_F(MenuScriptTest, ShopInventoryAndClassScreenChangesAllReachTheStoredProfile) {
  // 5150 coins, 250 upgrade experience for the Mage, two gems of rarity 2.
  std::string body = ProfileText::NewProfileBody("Tester");
  body.replace(body.find("deprc0"), 6, "deprc5150");
  body.replace(body.find("xexu0"), 5, "xexu250");
  body.replace(body.find("inveresrese"), 11, "inveres#0011c2e;rese");
  const std::string seeded = "0%000000%0%" + body;
  pref::DATA.Set(prefs, seeded);

  ASSERT_TRUE(engine.LoadSceneNow("menu"));
  engine.Tick(0.02);
  auto* keeper = engine.ActiveScene()->FindObjectOfType<DataControll>();
  ASSERT_NE(keeper, nullptr);
  // The start-up loads "DATA" where there is one; this menu may be built without it.
  if (!keeper->HoldsProfile()) {
    ASSERT_FALSE(keeper->LoadProfileText(pref::DATA.Get(prefs)));
  }

  std::string error;
  const std::optional<Script> script =
      Script::Load(std::string(GELBOUND_TEST_DATA) + "/menu-progress.script", engine.Operations(), &error);
  ASSERT_TRUE(script) << error;
  UiInput pointer;
  ScriptRunner runner(*script, pointer);
  for (int frame = 0; !runner.Finished() && frame < 600; ++frame) {
    ASSERT_TRUE(runner.RunDue(engine, engine.SimulatedSeconds(), &error)) << error;
    engine.Tick(1.0 / 60.0);
  }
  ASSERT_TRUE(runner.Finished());

  const std::string data = pref::DATA.Get(prefs);
  // 5150 - 400 (gem) - 4600 (helm) - 100 (its upgrade) - 50 (HP): nothing left.
  EXPECT_NE(data.find("/ped1deprc0cecr"), std::string::npos) << data;
  EXPECT_NE(data.find("m1lex0xexu0xuest:2_"), std::string::npos) << "HP raised, experience spent: " << data;
  EXPECT_NE(data.find("steeq#0002c2est00:"), std::string::npos) << "the helm is worn at level 2: " << data;
  EXPECT_NE(data.find("seinvinveresrese%"), std::string::npos) << "no gems left and nothing in the bag: " << data;
}

}  // namespace
}  // namespace gelbound
