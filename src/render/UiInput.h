#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "render/Letterbox.h"

namespace gelbound {

class Button;
class Component;
class GridLayoutGroup;
class InputField;
class Joystick;
class Scene;
class Slider;

using PointerId = std::int64_t;

// Routes pointers (the mouse and every finger) to the UI. Positions are in
// window coordinates, mapped to the reference layout through the
// letterbox. A press lands on the topmost widget under it that takes
// pointers: buttons (greyed ones too: they swallow the tap), sliders that
// can be dragged, choice lists, text inputs, joysticks, and images that are
// raycast targets (they block what lies beneath). Each pointer keeps what
// it pressed until it lifts, so several fingers work at once.
//
// A click is a press and a release on the same widget. A widget that came
// under a resting pointer less than kSettleSeconds ago (it appeared, moved,
// or what covered it went away) ignores the press: the second click of a
// double click on a Back never lands on what lay beneath the closed panel.
class UiInput {
 public:
  static constexpr PointerId kMouse = -1;
  static constexpr double kSettleSeconds = 0.3;
  // Reference pixels a press may travel before it becomes a grid scroll.
  static constexpr float kDragThreshold = 12.0f;
  static constexpr float kWheelStep = 60.0f;  // reference pixels per wheel notch

  void SetWindowSize(float width, float height) {
    windowSize_ = {width, height};
    letterbox_ = Letterbox::Fit(width, height);
  }
  Vector2 WindowSize() const { return windowSize_; }
  const Letterbox& letterbox() const { return letterbox_; }

  // Once a frame, with the frame's clock: notes what lies under the
  // resting pointer, and keeps the keyboard's highlight on a reachable
  // button (an opened panel takes it to its first button, a closed one
  // gives it back to where it was).
  void Update(const Scene& scene, double seconds);

  void PointerDown(Scene& scene, PointerId pointer, Vector2 window);
  void PointerMove(Scene& scene, PointerId pointer, Vector2 window);
  void PointerUp(Scene& scene, PointerId pointer, Vector2 window);
  // `notches` as SDL reports the wheel: positive away from the player,
  // which shows earlier rows of the grid under the pointer.
  void Wheel(Scene& scene, Vector2 window, float notches);

  // Typing goes to the focused text input.
  void TextTyped(const std::string& utf8);
  void Backspace();
  void Submit();
  // Escape or Tab while typing: the edit ends, nothing is confirmed.
  void StopTyping() { Focus(nullptr); }
  // A text input has focus: the frontend turns on the platform's text input.
  bool WantsTextInput() const;
  // A press at `window` would land on a text input: a browser opens the
  // phone's keyboard only while the tap itself is handled.
  bool InputFieldAt(const Scene& scene, Vector2 window) const;
  // Lets go of everything (a scene change, the window losing focus).
  void ReleaseAll();

  // Keyboard and controller navigation: moves the highlight to the nearest
  // tappable button in `direction` (screen axes, y down), among those a tap
  // could reach (not covered); the first move highlights the top-left one.
  void Navigate(const Scene& scene, Vector2 direction);
  // Tab and Shift+Tab: the next or previous reachable button in reading
  // order, round at the ends.
  void NavigateNext(const Scene& scene, bool forward);
  // Taps the highlighted button.
  void ActivateHighlighted();
  // A controller has highlighted a button that can still be tapped.
  bool HasHighlight() const;
  // A press at `window` would land on a widget that takes it (a button, a
  // slider, a list, a text input, a panel), not on a stick or on nothing:
  // the arena's mouse fires where the UI does not want the press.
  bool TakesPress(const Scene& scene, Vector2 window) const;
  // A finger (or the mouse) holds `stick` now: on a phone, holding the aim
  // stick is what fires.
  bool IsHolding(const Joystick& stick) const;
  // Escape, the controller's B: closes an open choice list, or else taps
  // the topmost reachable cancel button. False when there is neither.
  bool Back(const Scene& scene);
  Button* Highlighted() const;
  // Puts the highlight on `button` (a panel's default choice).
  void HighlightButton(Button* button) {
    navigating_ = true;
    SetHighlight(button);
  }
  // Page Up and Down, a controller's shoulder buttons: scrolls the grid of
  // the highlighted button, or the one under the pointer, by most of its height.
  void ScrollPage(const Scene& scene, float pages);
  // A tap on the button's middle would reach it: shown, interactable and
  // not covered by anything above it.
  bool CanTap(const Scene& scene, const Button& button) const;
  // What a tap at `point` (reference pixels) lands on: a control, a stick,
  // a picture that takes taps, or nothing (null).
  const Component* TappedAt(const Scene& scene, Vector2 point) const { return HitTest(scene, point).component; }

 private:
  enum class TargetKind { None, Blocker, Button, Slider, Dropdown, InputField, Joystick };
  struct Target {
    TargetKind kind = TargetKind::None;
    Component* component = nullptr;
    Rect rect;
  };
  struct Capture {
    TargetKind kind = TargetKind::None;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<Joystick> stick;
    Ref<GridLayoutGroup> grid;
    Rect rect;
    Vector2 start;
    Vector2 stickBase;
    float startScroll = 0.0f;
    bool scrolling = false;
  };

  // What lies under the pointer that rests at `watch_`, and since when.
  struct Watch {
    bool valid = false;
    Vector2 at;
    const Component* target = nullptr;
    Rect rect;
    double since = 0.0;
  };

  Target HitTest(const Scene& scene, Vector2 point) const;
  // Looks again under the resting pointer; `playerMoved`: the pointer went
  // to what lies there, which is then no surprise to the player.
  void Look(const Scene& scene, Vector2 point, bool playerMoved);
  bool Unsettled(Vector2 point, const Target& hit) const;
  // Tappable, or locked with a word to say about it.
  bool CanReach(const Scene& scene, const Button& button) const;
  std::vector<Button*> ReachableButtons(const Scene& scene) const;
  void SetHighlight(Button* button);
  // A highlighted button in a grid's hidden rows scrolls them into sight.
  void ScrollIntoView(Button& button);
  void KeepHighlight(const Scene& scene);
  GridLayoutGroup* ScrollableGridAt(const Scene& scene, Vector2 point, const Target& hit) const;
  bool CloseOpenLists(Scene& scene, Vector2 point);
  void Focus(InputField* field);
  void MoveStick(Capture& capture, Vector2 point);
  void Hover(const Scene& scene, Vector2 point);

  Vector2 windowSize_{1280.0f, 720.0f};
  Letterbox letterbox_ = Letterbox::Fit(1280.0f, 720.0f);
  std::unordered_map<PointerId, Capture> captures_;
  Ref<InputField> focused_;
  Ref<Button> hovered_;
  Ref<Button> highlighted_;
  // Highlights taken away by a panel that opened over them, latest last.
  std::vector<Ref<Button>> covered_;
  bool navigating_ = false;
  Watch watch_;
  double now_ = 0.0;
};

}  // namespace gelbound
