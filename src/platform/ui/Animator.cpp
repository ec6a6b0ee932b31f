/*
 * Turns named parameters into a pose, and the pose's clip and elapsed time into a picture id for
 * the sprite. SetInteger and Start choose the pose, Update advances the time, and all three end in
 * Show.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/SpriteRenderer.h"

namespace gelbound {

void Animator::SetInteger(const std::string& name, int value) {
  parameters_[name] = value;
  const int chosen = ChoosePose();
  // Setting a parameter without changing the pose leaves the clip running, so callers may set it
  // every frame.
  if (chosen != current_) {
    current_ = chosen;
    clipTime_ = 0.0f;
    Show();
  }
}

int Animator::GetInteger(const std::string& name) const {
  const auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second;
}

int Animator::ChoosePose() const {
  for (int i = static_cast<int>(poses.size()) - 1; i >= 0; --i) {
    const Pose& pose = poses[static_cast<std::size_t>(i)];
    // An unset parameter reads as 0, so a pose asking for 0 holds from the start.
    if (GetInteger(pose.parameter) == pose.value) return i;
  }
  return -1;
}

const Animator::Clip& Animator::ClipOf(int pose) const {
  return pose < 0 ? idle : poses[static_cast<std::size_t>(pose)].clip;
}

std::string Animator::CurrentFrame() const {
  const Clip& clip = ClipOf(current_);
  if (clip.frames.empty()) return "";
  const int count = static_cast<int>(clip.frames.size());
  int frame = static_cast<int>(std::floor(clipTime_ * clip.framesPerSecond));
  // At 8 frames a second, 0.5 seconds gives frame 4; with three frames a looping clip shows index
  // 1, and a non-looping one stays on index 2.
  frame = clip.loop ? frame % count : std::min(frame, count - 1);
  return clip.frames[static_cast<std::size_t>(std::max(frame, 0))];
}

void Animator::Show() {
  SpriteRenderer* sprite = target ? target.get() : GetComponent<SpriteRenderer>();
  if (!sprite) return;
  if (std::string frame = CurrentFrame(); !frame.empty()) sprite->sprite = std::move(frame);
}

void Animator::VisitRefs(RefVisitor& visit) { visit(target); }

void Animator::Start() {
  current_ = ChoosePose();
  Show();
}

void Animator::Update() {
  clipTime_ += Time::deltaTime;
  Show();
}

}  // namespace gelbound
