/*
 * Plays its clip through the AudioSource on the same object when enabled, or stays silent without
 * one.
 */
#include "scenes/run/SoundOnShow.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace gelbound {

void SoundOnShow::OnEnable() {
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip, volume);
}

}  // namespace gelbound
