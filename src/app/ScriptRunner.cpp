/*
 * Carries out a script's timed actions against the live engine. RunDue moves a cursor forward
 * through the action list and hands each due action to Run, which looks up its target in the
 * active scene and drives it directly, or goes through the pointer, the input state, the operation
 * registry or the engine itself. Run reports a failure as a bare reason, and RunDue puts the
 * script's name and line in front of it.
 */
#include "app/ScriptRunner.h"

#include "app/UiQuery.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sdk/adverts/AdOverlay.h"
#include "platform/sdk/adverts/Adverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "render/UiInput.h"

namespace gelbound {

namespace {

// The sum relies on the number keys having consecutive codes: n = 3 gives Alpha1 + 2.
KeyCode NumberKey(int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + n - 1); }

// An engine with no advert service counts as having no advert on screen.
bool AdvertOnScreen(Engine& engine) {
  Adverts* adverts = engine.FindService<Adverts>();
  return adverts && adverts->Overlay().IsOpen();
}

// The first active object of that name, else of that tag, as a console finds it.
GameObject* NamedOrTagged(const Scene& scene, const std::string& nameOrTag) {
  GameObject* named = scene.Find(nameOrTag);
  return named ? named : scene.FindWithTag(nameOrTag);
}

// A teleport: the transform (which carries its body along before the next
// step) goes to the point and the body stops.
void Teleport(GameObject& object, Vector2 to) {
  // Only a 2D point is given, so the object keeps its own depth.
  object.transform.SetPosition({to.x, to.y, object.transform.position().z});
  // Speed left over from the old place would carry the body on from the new one; an object without
  // a body is only moved.
  if (auto* body = object.GetComponent<Rigidbody2D>()) body->velocity = {};
}

}  // namespace

// The loop stops at the first action not yet due, so the list has to be in time order; actions
// sharing a time all run in one call, in list order.
bool ScriptRunner::RunDue(Engine& engine, double now, std::string* error) {
  // A hair of slack so "wait 1" is due on the frame that reaches one second.
  while (next_ < script_.Actions().size() && script_.Actions()[next_].at <= now + 1e-9) {
    // The cursor moves on before the action runs, so a failed action is not tried again by a later
    // call.
    const ScriptAction& action = script_.Actions()[next_++];
    std::string reason;
    if (!Run(engine, action, &reason)) {
      *error = "script " + script_.Name() + ":" + std::to_string(action.line) + ": " + reason;
      return false;
    }
    // Actions after a quit stay unrun even when they are due at the same moment, and Finished()
    // then remains false.
    if (engine.QuitRequested()) break;
  }
  return true;
}

bool ScriptRunner::Run(Engine& engine, const ScriptAction& action, std::string* error) {
  using Kind = ScriptAction::Kind;
  // Fetched again for each action, so no scene reference is carried from one action to the next.
  // An active scene must exist here.
  Scene& scene = *engine.ActiveScene();
  switch (action.kind) {
    case Kind::Press: {
      Button* button = FindPressableButton(scene, action.text);
      if (!button) {
        *error = "no shown, interactable button is labelled or named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      // A full-screen advert takes every tap: only its own buttons are reached.
      if (AdvertOnScreen(engine) && !pointer_.CanTap(scene, *button)) {
        *error = "button \"" + action.text + "\" lies under the advert on screen";
        return false;
      }
      // The press goes to the button itself, not through the pointer, so without an advert open it
      // does not matter what is drawn over the button.
      button->Press();
      return true;
    }
    case Kind::Click: {
      // As a mouse does it: onto the spot, down, up.
      const Vector2 at = pointer_.letterbox().ToOutput(Vector2{action.x, action.y});
      // The pointer gets output pixels, converted from the script's layout pixels by the
      // letterbox. The action succeeds whatever lies at that spot.
      pointer_.PointerMove(scene, UiInput::kMouse, at);
      pointer_.PointerDown(scene, UiInput::kMouse, at);
      pointer_.PointerUp(scene, UiInput::kMouse, at);
      return true;
    }
    case Kind::Call: return engine.Operations().Invoke(action.call, scene, nullptr, error);
    case Kind::Type: {
      InputField* field = FindInputField(scene, action.text);
      if (!field) {
        *error = "no shown input field is named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      // The text goes in before the edit ends, so the edit closes with the new value in place.
      field->SetText(action.value);
      field->EndEdit();
      return true;
    }
    case Kind::Choose: {
      Dropdown* list = FindDropdown(scene, action.text);
      if (!list) {
        *error = "no shown, interactable choice list is named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      // Options count from 0: in a list of three, index 2 is the last one accepted and 3 is
      // refused.
      if (action.number >= static_cast<int>(list->options.size())) {
        *error = "choice list \"" + action.text + "\" has no option " + std::to_string(action.number);
        return false;
      }
      list->SetValue(action.number);
      return true;
    }
    case Kind::Slide: {
      Slider* slider = FindSlider(scene, action.text);
      if (!slider) {
        *error = "no shown, interactable slider is named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      slider->SetValue(action.x);
      return true;
    }
    case Kind::Key:
      Input::NoteDevice(InputDevice::KeyboardMouse);
      // Press and release come in the same action, so a key is a tap and is not left held for the
      // actions that follow.
      Input::PressKey(NumberKey(action.number));
      Input::ReleaseKey(NumberKey(action.number));
      return true;
    case Kind::Axis:
      Input::NoteDevice(InputDevice::KeyboardMouse);
      Input::SetAxis(action.text, action.x);
      return true;
    case Kind::Fire: Input::SetButton("Fire1", action.on); return true;
    case Kind::Place: {
      GameObject* object = NamedOrTagged(scene, action.text);
      if (!object) {
        *error = "no active object is named or tagged \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      Vector2 to{action.x, action.y};
      if (!action.value.empty()) {
        const GameObject* other = NamedOrTagged(scene, action.value);
        // Both objects are looked up before anything moves, so an unknown destination leaves the
        // first one where it was.
        if (!other) {
          *error = "no active object is named or tagged \"" + action.value + "\" in scene " + scene.name();
          return false;
        }
        to = other->transform.position().xy();
      }
      Teleport(*object, to);
      return true;
    }
    case Kind::Joystick: {
      const std::vector<Joystick*> sticks = ShownJoysticks(scene, action.number);
      if (sticks.empty()) {
        *error =
            std::string("no shown ") + (action.number == 0 ? "move" : "aim") + " joystick in scene " + scene.name();
        return false;
      }
      Input::NoteDevice(InputDevice::Touch);  // a thumb on the stick, as on a phone
      // Every shown stick of the role gets the same reading.
      for (Joystick* stick : sticks) {
        // A reading of exactly 0, 0 means the thumb is lifted, so "joystick aim 0 0" releases the
        // stick while "joystick aim 1 0" holds it to one side.
        if (action.x == 0.0f && action.y == 0.0f) {
          stick->Release();
        } else {
          stick->SetThumb({action.x, action.y});
        }
      }
      return true;
    }
    case Kind::Pause: engine.SetApplicationPaused(true); return true;
    case Kind::Resume: engine.SetApplicationPaused(false); return true;
    case Kind::Quit: engine.Quit(); return true;
  }
  // Each kind has a case that returns, so only a value outside the enum gets here.
  return true;
}

}  // namespace gelbound
