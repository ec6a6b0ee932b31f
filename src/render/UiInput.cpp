/*
 * Turns pointer, wheel, key and text events into presses, drags and edits on a scene's widgets.
 * Window points become reference points through the letterbox, and HitTest finds what lies there;
 * PointerDown stores a capture per pointer, which PointerMove and PointerUp follow to its end. Key
 * navigation keeps a highlight of its own, which a pointer press clears. Update must run with the
 * current time, as it notes when a widget appeared under a resting pointer, and PointerDown holds
 * back presses on one that is too new.
 */
#include "render/UiInput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "render/UiWalk.h"
#include "render/WidgetGeometry.h"

namespace gelbound {

namespace {

template <class T>
T* Enabled(const GameObject& object) {
  T* c = object.GetComponent<T>();
  return c && c->IsEnabled() ? c : nullptr;
}

// A widget scrolled out of its clip cannot be hit there, even though its rect still contains the
// point.
bool Inside(const UiNode& node, Vector2 p) { return node.rect.Contains(p) && (!node.clip || node.clip->Contains(p)); }

// An object counts as within itself, so a press on a grid's own background also belongs to the
// grid.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const Transform* t = &object.transform; t; t = t->parent()) {
    if (t == &ancestor.transform) return true;
  }
  return false;
}

// Not clamped here: on a bar from 100 to 300, x 150 gives 0.25 and x 350 gives 1.25. A bar without
// width gives 0.
float Fraction(const Rect& bar, Vector2 p) { return bar.width > 0.0f ? (p.x - bar.x) / bar.width : 0.0f; }

bool SameRect(const Rect& a, const Rect& b) {
  constexpr float kSlack = 0.5f;
  return std::fabs(a.x - b.x) < kSlack && std::fabs(a.y - b.y) < kSlack && std::fabs(a.width - b.width) < kSlack &&
         std::fabs(a.height - b.height) < kSlack;
}

// The button must have a RectTransform; CanReach checks that before a button gets into the lists
// sorted and searched here.
Vector2 Centre(const Button& button) { return button.GetComponent<RectTransform>()->ScreenRect().Centre(); }

// Reading order: top rows first, left to right within a row.
float ReadingOrder(const Button& button) {
  // One unit down weighs as much as four to the right, so buttons slightly out of line still read
  // as a row: (100, 203) scores 912, before (200, 200) with 1000.
  const Vector2 c = Centre(button);
  return c.y * 4.0f + c.x;
}

// As the time a target appeared, this is so far back that the target counts as settled at once.
constexpr double kLongAgo = -1e9;

}  // namespace

// The last node visited that catches the point wins, as each hit overwrites the one before. Sticks
// are asked before the rect test, since StickCatches decides for itself which points they take.
UiInput::Target UiInput::HitTest(const Scene& scene, Vector2 p) const {
  Target top;
  VisitUi(scene, [&](const UiNode& node) {
    const GameObject& o = node.object;
    for (Joystick* stick : o.GetComponents<Joystick>()) {
      if (stick->IsEnabled() && stick->IsDrawn() && StickCatches(*stick, node.rect, p)) {
        top = {TargetKind::Joystick, stick, node.rect};
        return;
      }
    }
    if (!Inside(node, p)) return;
    // A button is hit even when it is not interactable, so that PointerUp can make it refuse. A
    // slider in that state falls through to the checks below.
    if (Button* b = Enabled<Button>(o)) {
      top = {TargetKind::Button, b, node.rect};
    } else if (Slider* s = Enabled<Slider>(o); s && s->interactable) {
      top = {TargetKind::Slider, s, node.rect};
    } else if (Dropdown* d = Enabled<Dropdown>(o)) {
      top = {TargetKind::Dropdown, d, node.rect};
    } else if (InputField* f = Enabled<InputField>(o)) {
      top = {TargetKind::InputField, f, node.rect};
    } else if (Image* i = Enabled<Image>(o); i && i->raycastTarget) {
      // A picture without any control still stops the press from reaching what was visited before
      // it.
      top = {TargetKind::Blocker, i, node.rect};
    }
  });
  return top;
}

// Searches from the last grid visited to the first, so a later one wins. When nothing was hit, the
// last grid under the point takes the drag.
GridLayoutGroup* UiInput::ScrollableGridAt(const Scene& scene, Vector2 p, const Target& hit) const {
  std::vector<GridLayoutGroup*> grids;
  VisitUi(scene, [&](const UiNode& node) {
    GridLayoutGroup* grid = Enabled<GridLayoutGroup>(node.object);
    if (grid && grid->MaxScroll() > 0.0f && Inside(node, p)) grids.push_back(grid);
  });
  // Only a grid that holds what was pressed scrolls: a panel over a grid
  // keeps its drags to itself.
  for (auto it = grids.rbegin(); it != grids.rend(); ++it) {
    if (!hit.component || IsWithin(*hit.component->gameObject(), *(*it)->gameObject())) return *it;
  }
  return nullptr;
}

// True means the press is used up: a press beside an open list closes it and does nothing else.
// Lists of inactive dropdowns are closed as well, but do not use up the press.
bool UiInput::CloseOpenLists(Scene& scene, Vector2 p) {
  bool handled = false;
  for (Dropdown* dropdown : scene.FindObjectsOfType<Dropdown>(true)) {
    if (!dropdown->expanded) continue;
    dropdown->expanded = false;
    const auto* rect = dropdown->GetComponent<RectTransform>();
    if (!dropdown->IsActiveAndEnabled() || !rect) continue;
    handled = true;
    const std::vector<Rect> rows = DropdownOptionRects(*dropdown, rect->ScreenRect());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].Contains(p)) {
        dropdown->SetValue(static_cast<int>(i));
        return true;
      }
    }
  }
  return handled;
}

void UiInput::Focus(InputField* field) {
  if (InputField* old = focused_.get(); old && old != field) {
    // Cleared before EndEdit, so whatever that sets off finds no field still in focus here.
    focused_ = nullptr;
    if (old->focused) old->EndEdit();
  }
  if (field && field->interactable) {
    field->focused = true;
    focused_ = field;
  }
}

void UiInput::MoveStick(Capture& capture, Vector2 p) {
  Joystick* stick = capture.stick.get();
  if (!stick) return;
  // The thumb's travel for a full push: a 200 x 160 rect with handleRange 1 gives 80. The floor of
  // 1 keeps the division below from meeting zero.
  const float reach = std::max(1.0f, std::min(capture.rect.width, capture.rect.height) / 2 * stick->handleRange);
  Vector2 offset = (p - capture.stickBase) / reach;
  const float pull = offset.Magnitude();
  if (stick->Mode() == JoystickMode::Dynamic && pull > 1.0f) {
    // The base follows a thumb that pulls past the rim.
    capture.stickBase += offset.Normalized() * ((pull - 1.0f) * reach);
    offset = offset.Normalized();
  }
  stick->baseCentre = capture.stickBase;
  stick->SetThumb({offset.x, -offset.y});  // the stick reads y up
}

// The time is set first because Look stamps new targets with it. Looking again at the old point
// each frame is what notices a widget that moved under a still pointer.
void UiInput::Update(const Scene& scene, double seconds) {
  now_ = seconds;
  if (watch_.valid) Look(scene, watch_.at, false);
  if (navigating_) KeepHighlight(scene);
}

void UiInput::Look(const Scene& scene, Vector2 p, bool playerMoved) {
  const Target hit = HitTest(scene, p);
  const bool moved = !watch_.valid || (p - watch_.at).Magnitude() > 0.5f;
  const bool changed = !watch_.valid || hit.component != watch_.target || !SameRect(hit.rect, watch_.rect);
  // A target the player moved to is settled at once; one that came by itself starts its waiting
  // time now. An unchanged target keeps its old time.
  if (changed) watch_.since = playerMoved && moved ? kLongAgo : now_;
  watch_ = {true, p, hit.component, hit.rect, watch_.since};
}

// True for a control that appeared or shifted under the pointer less than kSettleSeconds ago. A
// press farther than kDragThreshold from the watched point was aimed afresh and passes.
bool UiInput::Unsettled(Vector2 p, const Target& hit) const {
  if (hit.kind == TargetKind::None || hit.kind == TargetKind::Blocker) return false;
  if (!watch_.valid || (p - watch_.at).Magnitude() > kDragThreshold) return false;
  return hit.component != watch_.target || now_ - watch_.since < kSettleSeconds;
}

void UiInput::PointerDown(Scene& scene, PointerId pointer, Vector2 window) {
  const Vector2 p = letterbox_.ToReference(window);
  // Noted first: the touch that brings the sticks into view takes hold of one.
  Input::NoteDevice(pointer == kMouse ? InputDevice::KeyboardMouse : InputDevice::Touch);
  // A pointer takes over from the keys: their highlight goes.
  navigating_ = false;
  SetHighlight(nullptr);
  covered_.clear();
  if (CloseOpenLists(scene, p)) return;
  Target hit = HitTest(scene, p);
  // What came under a resting pointer a moment ago takes the press as a
  // blocker would: the press was aimed at what was there before.
  if (Unsettled(p, hit)) hit.kind = TargetKind::Blocker;
  // After Unsettled, which compares the hit with the watch from before this press; Look overwrites
  // that watch.
  Look(scene, p, true);
  // A press on the field being edited keeps its focus; any other press that gets this far ends the
  // edit.
  if (hit.kind != TargetKind::InputField || hit.component != focused_.get()) Focus(nullptr);
  Capture capture;
  capture.kind = hit.kind;
  // The rect as it was at the press serves for the whole gesture, even if the widget moves
  // meanwhile.
  capture.rect = hit.rect;
  capture.start = p;
  // Found through the component, which stays set when the kind was turned to Blocker, so such a
  // press can still scroll its grid.
  capture.grid = ScrollableGridAt(scene, p, hit);
  if (GridLayoutGroup* grid = capture.grid.get()) capture.startScroll = grid->scroll;
  switch (hit.kind) {
    case TargetKind::Button: {
      auto* button = static_cast<Button*>(hit.component);
      capture.button = button;
      // A locked button is captured without looking pressed; its refusal comes when the pointer is
      // lifted over it.
      button->pressed = button->interactable;
      break;
    }
    case TargetKind::Slider: {
      auto* slider = static_cast<Slider*>(hit.component);
      capture.slider = slider;
      slider->SetNormalizedValue(Fraction(hit.rect, p));
      break;
    }
    case TargetKind::Dropdown: {
      auto* dropdown = static_cast<Dropdown*>(hit.component);
      // An empty list does not open. A choice from an open one is made by the next press, in
      // CloseOpenLists.
      dropdown->expanded = dropdown->interactable && !dropdown->options.empty();
      break;
    }
    case TargetKind::InputField: Focus(static_cast<InputField*>(hit.component)); break;
    case TargetKind::Joystick: {
      auto* stick = static_cast<Joystick*>(hit.component);
      const bool taken = std::any_of(captures_.begin(), captures_.end(),
                                     [stick](const auto& entry) { return entry.second.stick.get() == stick; });
      // Leaves before the capture is stored, so the second finger does not move or release the
      // stick.
      if (taken) return;  // one finger per stick
      capture.stick = stick;
      // A Fixed stick measures from its centre, so a press off centre pushes it at once; the other
      // modes start at rest under the thumb.
      capture.stickBase = stick->Mode() == JoystickMode::Fixed ? hit.rect.Centre() : p;
      MoveStick(capture, p);
      break;
    }
    case TargetKind::Blocker:
    case TargetKind::None: break;
  }
  captures_[pointer] = capture;
}

void UiInput::PointerMove(Scene& scene, PointerId pointer, Vector2 window) {
  const Vector2 p = letterbox_.ToReference(window);
  if (pointer == kMouse) Input::NoteDevice(InputDevice::KeyboardMouse);
  if (pointer == kMouse) Look(scene, p, true);
  auto it = captures_.find(pointer);
  // Without a capture a mouse still hovers, while a touch has nothing to do.
  if (it == captures_.end()) {
    if (pointer == kMouse) Hover(scene, p);
    return;
  }
  Capture& capture = it->second;
  if (Slider* slider = capture.slider.get()) slider->SetNormalizedValue(Fraction(capture.rect, p));
  if (capture.stick) MoveStick(capture, p);
  GridLayoutGroup* grid = capture.grid.get();
  if (grid && !capture.slider && !capture.stick) {
    // Past the threshold the drag becomes a scroll for the rest of the gesture, and the button
    // under it loses its press.
    if (!capture.scrolling && std::abs(p.y - capture.start.y) > kDragThreshold) {
      capture.scrolling = true;
      if (Button* button = capture.button.get()) button->pressed = false;
    }
    // Measured from the start of the drag, so errors do not add up: from scroll 100, a finger 50
    // units up wants 150, and a grid now at 120 scrolls by 30.
    if (capture.scrolling) grid->ScrollBy(capture.startScroll - (p.y - capture.start.y) - grid->scroll);
  }
  // Sliding off the button lifts it and sliding back presses it again, as long as no scroll has
  // begun.
  if (Button* button = capture.button.get(); button && !capture.scrolling) {
    button->pressed = button->interactable && capture.rect.Contains(p);
  }
}

void UiInput::PointerUp(Scene& scene, PointerId pointer, Vector2 window) {
  const Vector2 p = letterbox_.ToReference(window);
  auto it = captures_.find(pointer);
  if (it == captures_.end()) return;
  // Copied and erased before Press, so whatever the tap sets off finds this gesture already over
  // and cannot pull the capture away from under it.
  const Capture capture = it->second;
  captures_.erase(it);
  if (Joystick* stick = capture.stick.get()) stick->Release();
  if (Button* button = capture.button.get()) {
    const bool over = !capture.scrolling && capture.rect.Contains(p);
    const bool tapped = button->pressed && over;
    button->pressed = false;
    if (tapped) button->Press();
    if (over && !button->interactable) button->Refuse();
  }
  // The pointer rests here now: whatever the tap opened or closed beneath it
  // is new to the player.
  Look(scene, p, false);
  if (pointer == kMouse) Hover(scene, p);
}

void UiInput::Wheel(Scene& scene, Vector2 window, float notches) {
  const Vector2 p = letterbox_.ToReference(window);
  // Positive notches lower the scroll, towards the first rows.
  if (GridLayoutGroup* grid = ScrollableGridAt(scene, p, HitTest(scene, p))) grid->ScrollBy(-notches * kWheelStep);
  // The player moved the rows under the pointer on purpose.
  Look(scene, p, true);
  // Look would otherwise make a row brought under a still pointer wait kSettleSeconds before it
  // took a press.
  watch_.since = kLongAgo;
}

void UiInput::Hover(const Scene& scene, Vector2 p) {
  const Target hit = HitTest(scene, p);
  Button* now = hit.kind == TargetKind::Button ? static_cast<Button*>(hit.component) : nullptr;
  Button* before = hovered_.get();
  // One button at a time carries the pointer's hover; an unchanged target needs no flags touched.
  if (now == before) return;
  if (before) before->hovered = false;
  if (now) now->hovered = true;
  hovered_ = now;
}

namespace {

// The nearest grid around `object` that has rows scrolled out of sight.
GridLayoutGroup* ScrollingGridOf(const GameObject& object) {
  for (const Transform* t = object.transform.parent(); t; t = t->parent()) {
    GridLayoutGroup* grid = Enabled<GridLayoutGroup>(*t->gameObject());
    if (grid && grid->MaxScroll() > 0.0f) return grid;
  }
  return nullptr;
}

}  // namespace

// Says whether the keys may stop at a button: on screen it must be the top hit at its own centre,
// so a panel lying over it rules it out.
bool UiInput::CanReach(const Scene& scene, const Button& button) const {
  const auto* rect = button.GetComponent<RectTransform>();
  // A locked button that says why is worth a visit.
  if (!rect || !button.IsActiveAndEnabled() || (!button.interactable && button.refusal.empty())) return false;
  const Vector2 centre = rect->ScreenRect().Centre();
  if (const GridLayoutGroup* grid = ScrollingGridOf(*button.gameObject())) {
    const Rect view = grid->GetComponent<RectTransform>()->ScreenRect();
    if (!view.Contains(centre)) {
      // Scrolled out of sight: reachable where its grid is, which scrolls it in.
      const Target inGrid = HitTest(scene, view.Centre());
      // The button itself cannot be hit while out of view, so the middle of its grid is tested
      // instead; a panel over the grid fails this.
      return inGrid.component && IsWithin(*inGrid.component->gameObject(), *grid->gameObject());
    }
  }
  return HitTest(scene, centre).component == &button;
}

// Scrolls just far enough, plus the padding: in a view from 100 to 500 with padding 10, a cell
// ending at 540 scrolls by 50, and one starting at 80 by -30.
void UiInput::ScrollIntoView(Button& button) {
  GridLayoutGroup* grid = ScrollingGridOf(*button.gameObject());
  if (!grid) return;
  const Rect view = grid->GetComponent<RectTransform>()->ScreenRect();
  const Rect cell = button.GetComponent<RectTransform>()->ScreenRect();
  if (cell.y < view.y) grid->ScrollBy(cell.y - view.y - grid->padding);
  if (cell.y + cell.height > view.y + view.height) {
    grid->ScrollBy(cell.y + cell.height - (view.y + view.height) + grid->padding);
  }
}

void UiInput::ScrollPage(const Scene& scene, float pages) {
  GridLayoutGroup* grid = nullptr;
  // The highlighted button's grid goes first; without one, the grid under the last watched pointer
  // scrolls.
  if (Button* button = highlighted_.get()) grid = ScrollingGridOf(*button->gameObject());
  if (!grid && watch_.valid) grid = ScrollableGridAt(scene, watch_.at, HitTest(scene, watch_.at));
  if (!grid) return;
  // Four fifths of the view, so some rows of the old page stay in sight.
  grid->ScrollBy(pages * grid->GetComponent<RectTransform>()->ScreenRect().height * 0.8f);
}

std::vector<Button*> UiInput::ReachableButtons(const Scene& scene) const {
  std::vector<Button*> reachable;
  for (Button* candidate : scene.FindObjectsOfType<Button>()) {
    if (CanReach(scene, *candidate)) reachable.push_back(candidate);
  }
  // Stable, so buttons with equal scores keep the order the scene gave them and Tab-like stepping
  // does not jump about.
  std::stable_sort(reachable.begin(), reachable.end(),
                   [](const Button* a, const Button* b) { return ReadingOrder(*a) < ReadingOrder(*b); });
  return reachable;
}

// Takes the flags off the old button before marking the new one; null just clears the highlight.
void UiInput::SetHighlight(Button* button) {
  if (Button* old = highlighted_.get(); old && old != button) {
    old->hovered = false;
    old->highlighted = false;
  }
  highlighted_ = button;
  if (button) {
    button->hovered = true;
    button->highlighted = true;
    ScrollIntoView(*button);
  }
}

// Leaves a reachable highlight alone. Otherwise it goes back to the last covered button if that is
// free again, else to a button marked firstChoice, else to the first in reading order.
void UiInput::KeepHighlight(const Scene& scene) {
  Button* current = highlighted_.get();
  if (current && CanReach(scene, *current)) return;
  // A closed panel gives the highlight back to the button it had taken it from.
  while (!covered_.empty()) {
    Button* earlier = covered_.back().get();
    if (earlier && CanReach(scene, *earlier)) {
      covered_.pop_back();
      SetHighlight(earlier);
      return;
    }
    if (earlier && earlier->IsActiveAndEnabled()) break;  // still covered: keep waiting
    // Gone or inactive, so it cannot take the highlight back; the one covered before it is tried
    // next.
    covered_.pop_back();
  }
  const std::vector<Button*> reachable = ReachableButtons(scene);
  if (reachable.empty()) return;
  // Still active but out of reach means something lies over it, so it is remembered for when that
  // closes.
  if (current && current->IsActiveAndEnabled()) covered_.push_back(current);
  const auto chosen = std::find_if(reachable.begin(), reachable.end(), [](const Button* b) { return b->firstChoice; });
  SetHighlight(chosen != reachable.end() ? *chosen : reachable.front());
}

// The direction uses the rects' axes, with y down, so (0, 1) moves down. Without a usable
// highlight the first step just shows one instead of moving.
void UiInput::Navigate(const Scene& scene, Vector2 direction) {
  navigating_ = true;
  const Button* from = highlighted_.get();
  const bool fromUsable = from && CanReach(scene, *from);
  if (!fromUsable) {
    KeepHighlight(scene);
    return;
  }
  const Vector2 origin = Centre(*from);
  Button* best = nullptr;
  float bestScore = 0.0f;
  for (Button* candidate : ReachableButtons(scene)) {
    if (candidate == from) continue;
    const Vector2 offset = Centre(*candidate) - origin;
    const float along = offset.x * direction.x + offset.y * direction.y;
    // Skips buttons behind the start or level with it.
    if (along <= 1.0f) continue;
    const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
    // The lowest score wins: moving down, a button 100 straight below scores 100, while one 60
    // below and 40 aside scores 140 and loses, though it is nearer.
    const float score = along + 2.0f * across;  // keep to the line of the move
    if (!best || score < bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  if (best) SetHighlight(best);
}

// Steps through the reading order and wraps at both ends. With no highlight in the list it starts
// at the first button, or at the last when going backward.
void UiInput::NavigateNext(const Scene& scene, bool forward) {
  navigating_ = true;
  const std::vector<Button*> reachable = ReachableButtons(scene);
  if (reachable.empty()) return;
  const auto at = std::find(reachable.begin(), reachable.end(), highlighted_.get());
  if (at == reachable.end()) {
    SetHighlight(forward ? reachable.front() : reachable.back());
    return;
  }
  const std::size_t index = static_cast<std::size_t>(at - reachable.begin());
  const std::size_t count = reachable.size();
  // The count is added before subtracting because the index is unsigned: back from 0 of 5 gives 4.
  SetHighlight(reachable[forward ? (index + 1) % count : (index + count - 1) % count]);
}

Button* UiInput::Highlighted() const { return highlighted_.get(); }

// True when something was closed or pressed. One call does one thing: with a list open, no cancel
// button is pressed.
bool UiInput::Back(const Scene& scene) {
  navigating_ = true;
  // An open choice list is the first thing a way back closes.
  bool closedAList = false;
  for (Dropdown* dropdown : scene.FindObjectsOfType<Dropdown>()) {
    closedAList = closedAList || dropdown->expanded;
    dropdown->expanded = false;
  }
  if (closedAList) return true;
  Button* topmost = nullptr;
  VisitUi(scene, [&](const UiNode& node) {
    Button* button = Enabled<Button>(node.object);
    // The last one visited wins, and CanTap leaves out cancel buttons under another panel. It is
    // pressed after the walk, so the scene does not change during it.
    if (button && button->cancel && CanTap(scene, *button)) topmost = button;
  });
  if (!topmost) return false;
  topmost->Press();
  return true;
}

// Stricter than CanReach: a locked button or one scrolled out of view does not count, even if the
// keys could visit it.
bool UiInput::CanTap(const Scene& scene, const Button& button) const {
  const auto* rect = button.GetComponent<RectTransform>();
  if (!rect || !button.interactable || !button.IsActiveAndEnabled()) return false;
  return HitTest(scene, rect->ScreenRect().Centre()).component == &button;
}

void UiInput::ActivateHighlighted() {
  navigating_ = true;
  Button* button = highlighted_.get();
  if (!button || !button->IsActiveAndEnabled()) return;
  if (button->interactable) {
    button->Press();
  } else {
    button->Refuse();
  }
}

// Narrower than Highlighted, which may also return a locked button.
bool UiInput::HasHighlight() const {
  const Button* button = highlighted_.get();
  return button && button->interactable && button->IsActiveAndEnabled();
}

bool UiInput::IsHolding(const Joystick& stick) const {
  return std::any_of(captures_.begin(), captures_.end(),
                     [&stick](const auto& entry) { return entry.second.stick.get() == &stick; });
}

// Plain blockers count as taking the press, but sticks do not. It changes nothing, so it can be
// asked before PointerDown.
bool UiInput::TakesPress(const Scene& scene, Vector2 window) const {
  const TargetKind kind = HitTest(scene, letterbox_.ToReference(window)).kind;
  return kind != TargetKind::None && kind != TargetKind::Joystick;
}

void UiInput::TextTyped(const std::string& utf8) {
  // The field's own flag is checked too, as the edit may have ended without going through Focus.
  if (InputField* field = focused_.get(); field && field->focused) field->Append(utf8);
}

void UiInput::Backspace() {
  if (InputField* field = focused_.get(); field && field->focused) field->Backspace();
}

void UiInput::Submit() {
  InputField* field = focused_.get();
  // Let go before Submit, so the field is no longer in focus here while it handles the text.
  focused_ = nullptr;
  if (field && field->focused) field->Submit();
}

bool UiInput::InputFieldAt(const Scene& scene, Vector2 window) const {
  return HitTest(scene, letterbox_.ToReference(window)).kind == TargetKind::InputField;
}

bool UiInput::WantsTextInput() const {
  const InputField* field = focused_.get();
  return field && field->focused && field->IsActiveAndEnabled();
}

// Drops every gesture without a tap or a refusal and lets held sticks go. The text focus is left
// as it is.
void UiInput::ReleaseAll() {
  for (auto& [pointer, capture] : captures_) {
    if (Button* button = capture.button.get()) button->pressed = false;
    if (Joystick* stick = capture.stick.get()) stick->Release();
  }
  captures_.clear();
  if (Button* button = hovered_.get()) button->hovered = false;
  hovered_ = nullptr;
  SetHighlight(nullptr);
  covered_.clear();
  // With no valid watch, the next Look treats whatever it finds as new.
  watch_ = {};
}

}  // namespace gelbound
