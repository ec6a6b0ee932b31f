#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace gelbound {

class SpriteRenderer;

// Named bool and int parameters that pick what a sprite shows: each pose
// names a parameter and the value it needs, and the frames it then plays
// (one frame: a still pose). The last pose whose condition holds wins;
// with none, `idle` plays. The sprite is the SpriteRenderer on the same
// object, or `target` when one is set.
class Animator : public ComponentOf<Animator> {
 public:
  struct Clip {
    std::vector<std::string> frames;  // picture ids
    float framesPerSecond = 8.0f;
    bool loop = true;
  };
  struct Pose {
    std::string parameter;
    int value = 1;  // a bool parameter reads as 0 or 1
    Clip clip;
  };

  Clip idle;
  std::vector<Pose> poses;
  Ref<SpriteRenderer> target;

  void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
  bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
  void SetInteger(const std::string& name, int value);
  // 0 for a parameter never set.
  int GetInteger(const std::string& name) const;

  // The pose playing now (-1: idle) and the picture it shows.
  int CurrentPose() const { return current_; }
  std::string CurrentFrame() const;

  void VisitRefs(RefVisitor& visit) override;
  void Start() override;
  void Update() override;

 private:
  int ChoosePose() const;
  const Clip& ClipOf(int pose) const;
  void Show();

  std::map<std::string, int, std::less<>> parameters_;
  int current_ = -1;
  float clipTime_ = 0.0f;
};

}  // namespace gelbound
