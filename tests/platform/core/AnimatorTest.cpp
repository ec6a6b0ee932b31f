/*
 * Sets parameters on an animator and reads the chosen frame name back from the sprite renderer on
 * the same object. Parameter changes are checked without running a frame, since a pose switch must
 * show immediately; Frames is called only to let a clip advance.
 */
#include "platform/ui/Animator.h"

#include <gtest/gtest.h>

#include "platform/ui/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

class AnimatorTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    Load([this](Scene& scene) {
      GameObject* o = scene.CreateObject("Slime");
      sprite = o->AddComponent<SpriteRenderer>();
      animator = o->AddComponent<Animator>();
      animator->idle = {{"idle0", "idle1"}, 4.0f, true};
      animator->poses.push_back({"State", 1, {{"attack0", "attack1", "attack2"}, 10.0f, false}});
      // Also expects 1, which is what SetBool(true) must match; listed second so that it outranks
      // the State pose.
      animator->poses.push_back({"Attack", 1, {{"swing"}, 1.0f, true}});
    });
  }
  SpriteRenderer* sprite = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersPickThePoseAndItsFramesPlay) {
  Frames(1);
  EXPECT_EQ(sprite->sprite, "idle0");
  Frames(15);  // 0.27 s at 4 frames a second
  EXPECT_EQ(sprite->sprite, "idle1");
  Frames(15);
  EXPECT_EQ(sprite->sprite, "idle0") << "a looping clip starts over";

  animator->SetInteger("State", 1);
  // An index into poses; -1, checked further down, means that none holds and idle plays.
  EXPECT_EQ(animator->CurrentPose(), 0);
  EXPECT_EQ(sprite->sprite, "attack0") << "a new pose shows at once, from its first frame";
  // The three frames at 10 a second are used up after 0.3 s, long before these 60 frames end.
  Frames(60);
  EXPECT_EQ(sprite->sprite, "attack2") << "a clip that does not loop holds its last frame";

  animator->SetBool("Attack", true);
  EXPECT_TRUE(animator->GetBool("Attack"));
  EXPECT_EQ(sprite->sprite, "swing") << "the later pose wins when both hold";
  animator->SetBool("Attack", false);
  animator->SetInteger("State", 0);
  EXPECT_EQ(animator->CurrentPose(), -1);
  EXPECT_EQ(animator->GetInteger("Never"), 0);
}

}  // namespace
}  // namespace gelbound
