#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

class StateHashTest : public testing::EngineFixture {};

// What is outside the run's state (a panel's way to the replay) moves,
// shows and hides without the hash seeing it, nor anything under it; the
// rest is seen as ever.
TEST_F(StateHashTest, TheStateHashLeavesOutWhatIsOutsideTheStateAndWhatLiesUnderIt) {
  GameObject* panel = nullptr;
  GameObject* link = nullptr;
  Scene& scene = Load([&](Scene& s) {
    panel = s.CreateObject("panel");
    link = s.CreateObject("link", panel);
    link->outsideState = true;
    s.CreateObject("caption", link);
  });
  const std::uint64_t before = scene.StateHash();
  link->transform.localPosition = {3, 4, 0};
  link->transform.Find("caption")->localPosition = {1, 1, 0};
  link->SetActive(false);
  EXPECT_EQ(scene.StateHash(), before);
  panel->transform.localPosition = {3, 4, 0};
  EXPECT_NE(scene.StateHash(), before);
}

}  // namespace
}  // namespace gelbound
