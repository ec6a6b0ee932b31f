/*
 * Stamps each play with its clip name and time, sends it to the output if one is set, and records
 * it either way.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Time.h"

namespace gelbound {

void AudioSystem::Play(const AudioClip& clip, AudioPlay play) {
  play.clip = clip.name;
  play.atSeconds = Time::unscaledTime;
  if (output_) output_->Play(clip, play, mixer_.GroupGain(play.group) * play.volume);
  // Moved only now, since the output call above still reads it.
  recorded_.push_back(std::move(play));
  if (recorded_.size() > kRecordLimit) recorded_.pop_front();
  ++total_;
}

void AudioSystem::StopLoops(const AudioClip& clip) {
  if (output_) output_->StopLoops(clip.name);
}

}  // namespace gelbound
