/*
 * Turns the source's settings into play requests for the scene's audio system. No end of a clip is
 * reported back, so isPlaying works it out from the start time Play noted.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace gelbound {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (playing_ && loop) Stop();
}

void AudioSource::Play() {
  playing_ = true;
  startedAt_ = Time::unscaledTime;
  GetScene().Audio().Play(clip, {clip.name, outputGroup, volume, pitch, loop, 0.0});
}

void AudioSource::Stop() {
  if (loop) GetScene().Audio().StopLoops(clip);
  playing_ = false;
}

void AudioSource::PlayAsCopy() const {
  if (playOnAwake) GetScene().Audio().Play(clip, {clip.name, outputGroup, volume, pitch, false, 0.0});
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  // A 3-second clip at pitch 1.5 counts as playing for 2 seconds; a pitch of zero or below counts
  // as 1.
  return loop || Time::unscaledTime - startedAt_ < clip.length / (pitch > 0.0f ? pitch : 1.0f);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  GetScene().Audio().Play(oneShot, {oneShot.name, outputGroup, volume * volumeScale, pitch, false, 0.0});
}

}  // namespace gelbound
