/*
 * Play sends loops at once and gathers one-shots by clip name and group until EndFrame turns each
 * entry into one play. Both paths end in Send, which stamps the time, gives the output the volume
 * scaled by the group's gain, and records the play without that gain.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace gelbound {

void AudioSystem::Play(const AudioClip& clip, AudioPlay play) {
  play.clip = clip.name;
  if (play.loop) {
    Send(clip, std::move(play));
    return;
  }
  const auto same = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.play.clip == play.clip && p.play.group == play.group;
  });
  if (same == pending_.end()) {
    const float volume = play.volume;
    pending_.push_back({clip, std::move(play), volume * volume, volume});
    return;
  }
  same->power += play.volume * play.volume;
  same->loudest = std::max(same->loudest, play.volume);
}

void AudioSystem::EndFrame() {
  // A pending list of a handful of clips: kept, not freed, from frame to frame.
  for (Pending& p : pending_) {
    // Four plays at 0.5 add up to a power of 1 and sound at 1.0; nine would reach 1.5, but twice
    // the loudest caps them at 1.0.
    p.play.volume = std::min(std::sqrt(p.power), kMostMergedGain * p.loudest);
    Send(p.clip, std::move(p.play));
  }
  pending_.clear();
}

void AudioSystem::Send(const AudioClip& clip, AudioPlay play) {
  play.atSeconds = Time::unscaledTime;
  if (output_) output_->Play(clip, play, mixer_.GroupGain(play.group) * play.volume);
  recorded_.push_back(std::move(play));
  if (recorded_.size() > kRecordLimit) recorded_.pop_front();
  ++total_;
}

void AudioSystem::StopLoops(const AudioClip& clip) {
  if (output_) output_->StopLoops(clip.name);
}

}  // namespace gelbound
