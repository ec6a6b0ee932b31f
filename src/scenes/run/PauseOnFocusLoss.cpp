/*
 * Sends each pause and resume made here through SetPaused, which changes the panel and the
 * player's PauseGame together. The panel's own active flag serves as the paused state, so there is
 * no second flag to keep in step.
 */
#include "scenes/run/PauseOnFocusLoss.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "run/MovePlayer.h"

namespace gelbound {

bool PauseOnFocusLoss::IsPaused() const { return pausePanel && pausePanel->activeSelf(); }

bool PauseOnFocusLoss::RunEnded() const { return deathPanel && deathPanel->activeSelf(); }

void PauseOnFocusLoss::SetPaused(bool paused) {
  if (!player || !pausePanel || RunEnded()) return;
  pausePanel->SetActive(paused);
  player->PauseGame(paused ? 0 : 1);
}

void PauseOnFocusLoss::Update() {
  if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::P)) SetPaused(!IsPaused());
}

void PauseOnFocusLoss::OnApplicationPause(bool paused) {
  // Only the loss of focus is acted on; its return leaves the panel up.
  if (paused && !IsPaused()) SetPaused(true);
}

}  // namespace gelbound
