/*
 * Compares the time scale with the music's playing state on each Update and acts only when the two
 * disagree, so music already playing is not started again.
 */
#include "scenes/run/MusicFollowsPause.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace gelbound {

void MusicFollowsPause::Update() {
  auto* music = GetComponent<AudioSource>();
  if (!music) return;
  const bool running = Time::timeScale > 0.0f;
  if (running && !music->isPlaying()) music->Play();
  if (!running && music->isPlaying()) music->Stop();
}

}  // namespace gelbound
