#include "render/ArenaControls.h"

#include "platform/core/Scene.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "render/WorldRenderer.h"

namespace gelbound {

namespace {

constexpr float kRest = 0.05f;

template <class Act>
void ForShownSticks(Scene& scene, JoystickRole role, Act act) {
  for (Joystick* stick : scene.FindObjectsOfType<Joystick>()) {
    if (stick->role == role && stick->IsActiveAndEnabled()) act(*stick);
  }
}

// A stick reading exactly along an axis counts as idle to the run: a
// direction straight up or sideways is nudged off the axis, unseen.
Vector2 OffTheAxes(Vector2 v) {
  constexpr float kNudge = 1e-3f;
  if (v.x == 0.0f) v.x = kNudge;
  if (v.y == 0.0f) v.y = kNudge;
  return v;
}

}  // namespace

void ArenaControls::PushStick(Joystick& stick, Vector2 thumb) {
  // A stick pushed by keys or the autopilot shows its base where it rests.
  if (!stick.IsHeld()) {
    if (const auto* rect = stick.GetComponent<RectTransform>()) stick.baseCentre = rect->ScreenRect().Centre();
  }
  stick.SetThumb(thumb);
}

void ArenaControls::MouseMoved(Vector2 window) {
  mouse_ = window;
  mouseAims_ = true;
}

bool ArenaControls::HasPlayer(const Scene& scene) { return scene.FindWithTag("Player") != nullptr; }

bool ArenaControls::Apply(Scene& scene, const Frame& frame) {
  GameObject* player = scene.FindWithTag("Player");
  if (!player) return frame.fireHeld;
  const Vector2 move = frame.padMove.Magnitude() > kRest ? frame.padMove : frame.keyboardMove;
  if (move.Magnitude() > kRest) {
    const Vector2 thumb = move.Magnitude() > 1.0f ? move.Normalized() : move;
    ForShownSticks(scene, JoystickRole::Move, [thumb](Joystick& stick) { PushStick(stick, thumb); });
    pushingMove_ = true;
  } else if (pushingMove_) {
    ForShownSticks(scene, JoystickRole::Move, [](Joystick& stick) { stick.Release(); });
    pushingMove_ = false;
  }

  if (frame.padAim.Magnitude() > kRest) mouseAims_ = false;
  Vector2 aim = frame.padAim;
  if (mouseAims_) {
    const Camera* camera = WorldRenderer::ActiveCamera(scene);
    if (camera && frame.windowSize.x > 0 && frame.windowSize.y > 0) {
      const Vector2 at = camera->WorldToScreen(player->transform.position().xy(), frame.windowSize);
      aim = {mouse_.x - at.x, at.y - mouse_.y};  // the stick reads y up
    }
  }
  if (aim.Magnitude() > kRest) {
    const Vector2 thumb = OffTheAxes(aim.Normalized());
    ForShownSticks(scene, JoystickRole::Aim, [thumb](Joystick& stick) { PushStick(stick, thumb); });
  }
  return frame.fireHeld || mouseFire_;
}

}  // namespace gelbound
