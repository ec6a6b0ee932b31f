/*
 * Checks how pointer, keyboard and controller input reaches UI controls, by replaying short
 * gestures on small hand-built scenes. A scene comes from Build, which first makes an object
 * holding a Tally; buttons made by AddButton are bound to it, so a press that counts leaves its
 * number in a list the tests compare in order. One UiInput lives for the whole of a test and
 * remembers held pointers, focus and the highlight between calls, so the order of the gestures
 * matters. Time enters only through the seconds handed to Update, which lets the tests place
 * clicks milliseconds apart without waiting.
 */
#include <gtest/gtest.h>

#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "render/RenderFixture.h"
#include "render/UiInput.h"

namespace gelbound {
namespace {

using testing::Widget;

// Counts the taps each button's binding delivers.
class Tally : public ComponentOf<Tally> {
 public:
  // Kept in the order of delivery, so a comparison catches a wrong order or a double delivery as
  // well as a missing tap.
  std::vector<int> hits;
  void Hit(int which) { hits.push_back(which); }
};

class UiInputTest : public testing::EngineFixture {
 protected:
  // The buttons name their action as text, such as "Tally.Hit(3)"; registering the class and its
  // Hit operation here is what ties that text to Tally::Hit with 3 as the argument.
  UiInputTest() { engine.Operations().Class<Tally>("Tally").Op("Hit", &Tally::Hit); }

  // The tally is created before `build` runs because AddButton copies the tallyObject pointer into
  // the bindings it makes. With the order reversed the buttons would be bound to null or to an
  // earlier scene's object.
  Scene& Build(const std::function<void(Scene&)>& build) {
    return Load([this, build](Scene& s) {
      tallyObject = s.CreateObject("Tally");
      tallyObject->AddComponent<Tally>();
      build(s);
    });
  }
  // Siblings overlap in the order they are created, the later one on top, so the order of these
  // calls in a scene is part of what a test checks. The returned button lets the caller grey it,
  // mark it as the way back or add further bindings, which follow the tally's.
  Button* AddButton(Scene& s, const std::string& name, Rect rect, int which, GameObject* parent = nullptr) {
    GameObject* o = Widget(s, name, rect, parent);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->onClick.push_back({"Tally.Hit(" + std::to_string(which) + ")", tallyObject});
    return b;
  }
  std::vector<int> Hits() const { return tallyObject->GetComponent<Tally>()->hits; }
  // Press and release at one point with no move between them. Tests that give their own `pointer`
  // number are playing a finger apart from the mouse.
  void Tap(Scene& s, Vector2 at, PointerId pointer = UiInput::kMouse) {
    input.PointerDown(s, pointer, at);
    input.PointerUp(s, pointer, at);
  }

  // Set by Build and owned by the scene; Hits reads through it, so Build has to come first.
  GameObject* tallyObject = nullptr;
  UiInput input;
};

// Pairs of overlapping controls, tapped once where they overlap and, for some, once beside the
// overlap. What matters is that the topmost raycast target settles the tap even when it can do
// nothing with it: the search does not go on to the button below.
TEST_F(UiInputTest, ATapPressesTheTopmostButtonAndWhatLiesAboveDecides) {
  Scene& s = Build([this](Scene& s) {
    AddButton(s, "Under", {100, 100, 200, 100}, 1);
    AddButton(s, "Over", {150, 100, 200, 100}, 2);
    AddButton(s, "Greyed", {400, 100, 200, 100}, 3);
    Button* greyedOver = AddButton(s, "GreyedOver", {400, 100, 100, 100}, 4);
    greyedOver->interactable = false;
    AddButton(s, "Shaded", {700, 100, 200, 100}, 5);
    Widget(s, "Glass", {700, 100, 100, 100})->AddComponent<Image>()->raycastTarget = false;
    AddButton(s, "Covered", {1000, 100, 200, 100}, 6);
    Widget(s, "Popup", {1000, 100, 100, 100})->AddComponent<Image>();
    AddButton(s, "Hidden", {100, 400, 200, 100}, 7)->gameObject()->SetActive(false);
  });
  struct Case {
    Vector2 at;
    std::vector<int> hits;
    const char* why;
  };
  // Traced for the first pair: Under spans x 100 to 300 and Over 150 to 350, so x 120 meets only
  // Under while x 200 meets both and goes to Over. Likewise Greyed spans 400 to 600 and GreyedOver
  // 400 to 500, which puts 450 on both and 550 on Greyed alone.
  const Case cases[] = {
      {{120, 150}, {1}, "only the lower button is here"},
      {{200, 150}, {2}, "the later sibling is on top"},
      {{450, 150}, {}, "a greyed button swallows the tap"},
      {{550, 150}, {3}, "beside it the button below is reachable"},
      {{750, 150}, {5}, "an image that is no raycast target lets taps through"},
      {{1050, 150}, {}, "an image that is one blocks them"},
      {{150, 450}, {}, "a hidden button takes nothing"},
      {{640, 600}, {}, "empty screen"},
  };
  for (const Case& c : cases) {
    // The tally adds up over taps, so it is emptied to let each case state only its own hits.
    tallyObject->GetComponent<Tally>()->hits.clear();
    Tap(s, c.at);
    EXPECT_EQ(Hits(), c.hits) << c.why;
  }
}

TEST_F(UiInputTest, APressCountsOnlyWhenReleasedOverTheButton) {
  Scene& s = Build([this](Scene& s) { AddButton(s, "Play", {100, 100, 200, 100}, 1); });
  Button* play = s.Find("Play")->GetComponent<Button>();
  input.PointerDown(s, UiInput::kMouse, {150, 150});
  EXPECT_TRUE(play->pressed);
  input.PointerMove(s, UiInput::kMouse, {500, 500});
  EXPECT_FALSE(play->pressed) << "sliding off shows the button released";
  input.PointerUp(s, UiInput::kMouse, {500, 500});
  EXPECT_TRUE(Hits().empty());
  // Nothing is held from here on, so the same kind of moves now change `hovered` and not
  // `pressed`.
  input.PointerMove(s, UiInput::kMouse, {150, 150});
  EXPECT_TRUE(play->hovered);
  input.PointerMove(s, UiInput::kMouse, {500, 150});
  EXPECT_FALSE(play->hovered);
}

// A click as the mouse makes it, at `seconds` on the frame clock.
class DoubleClickTest : public UiInputTest {
 protected:
  // Update comes first so that the new time, and whatever changed in the scene since the last
  // click, are known before the pointer acts. The move makes it a mouse that already rests on the
  // spot when the button goes down.
  void ClickAt(Scene& s, Vector2 at, double seconds) {
    input.Update(s, seconds);
    input.PointerMove(s, UiInput::kMouse, at);
    input.PointerDown(s, UiInput::kMouse, at);
    input.PointerUp(s, UiInput::kMouse, at);
  }
  // A lobby "Exit" (1) under a panel whose "Back" (2) closes it.
  Scene& PanelOverExit() {
    // Exit and Back share one rect, so the click that closes the panel leaves the pointer resting
    // on Exit. The tally's binding is pushed before the one that hides the panel, and a tap on
    // Back therefore records a 2 and then closes it.
    return Build([this](Scene& s) {
      AddButton(s, "Exit", {20, 20, 140, 56}, 1);
      GameObject* panel = Widget(s, "Panel", {0, 0, 1280, 720});
      panel->AddComponent<Image>();
      Button* back = AddButton(s, "Back", {20, 20, 140, 56}, 2, panel);
      back->onClick.push_back({"GameObject.SetActive(false)", panel});
    });
  }
};

TEST_F(DoubleClickTest, TheSecondClickOfADoubleClickOnBackLandsOnNothing) {
  Scene& s = PanelOverExit();
  ClickAt(s, {90, 48}, 1.0);
  ClickAt(s, {90, 48}, 1.15);
  EXPECT_EQ(Hits(), std::vector<int>{2}) << "Exit came up under the pointer 150 ms ago";
  ClickAt(s, {90, 48}, 1.5);
  EXPECT_EQ(Hits(), (std::vector<int>{2, 1})) << "a click once it has settled counts";
}

// Covers the three ways a button can come to lie under a pointer that did not move to it: it was
// there all along, it was switched on, or it was moved there. Only the first may be clicked at
// once.
TEST_F(DoubleClickTest, WhatAppearsOrMovesUnderARestingPointerWaitsAMoment) {
  GameObject* popup = nullptr;
  Scene& s = Build([&](Scene& s) {
    AddButton(s, "Steady", {100, 100, 200, 100}, 1);
    popup = AddButton(s, "Popup", {100, 300, 200, 100}, 2)->gameObject();
    popup->SetActive(false);
  });
  ClickAt(s, {150, 150}, 1.0);
  ClickAt(s, {150, 150}, 1.1);
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1})) << "a double click on one button is two clicks";

  input.PointerMove(s, UiInput::kMouse, {150, 350});
  popup->SetActive(true);
  // The popup is first seen at 2.0. A click 0.2 seconds later is refused and one 0.4 seconds later
  // is taken, which brackets the wait; a change to its length must stay between the two or these
  // times must change with it.
  input.Update(s, 2.0);
  ClickAt(s, {150, 350}, 2.2);
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1})) << "it popped up under the pointer";
  ClickAt(s, {150, 350}, 2.4);
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1, 2}));

  popup->SetActive(false);
  // Puts Steady exactly where the popup was, x 100 to 300 and y 300 to 400, so the point (150,
  // 350) that was just clicked has a different button under it.
  s.Find("Steady")->GetComponent<RectTransform>()->Place({0, 0}, {100, 300}, {200, 100}, {0, 0});
  input.Update(s, 3.0);
  // Pointer 7 has not been seen before, yet its tap is refused: the wait goes with the spot tapped
  // last, not with the pointer that tapped it.
  input.PointerDown(s, 7, {150, 350});
  input.PointerUp(s, 7, {150, 350});
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1, 2})) << "a finger on the spot just tapped: the button moved there";
  ClickAt(s, {150, 150}, 3.1);
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1, 2})) << "nothing is left where Steady was";
  input.Update(s, 3.5);
  ClickAt(s, {150, 350}, 3.5);
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1, 2, 1}));
}

// The 1280 x 720 layout shrinks by half to fit a window 640 wide. Window y 120 is above the 140
// pixel bar's end, while (25, 165) maps to (25 / 0.5, (165 - 140) / 0.5) = (50, 50), inside the
// button.
TEST_F(UiInputTest, WindowPositionsMapThroughTheLetterbox) {
  Scene& s = Build([this](Scene& s) { AddButton(s, "Corner", {0, 0, 100, 100}, 1); });
  input.SetWindowSize(640, 640);  // the layout is 640 x 360, 140 pixels down
  EXPECT_NEAR(input.letterbox().ToReference({320, 320}).x, 640, 1e-3);
  EXPECT_NEAR(input.letterbox().ToReference({320, 320}).y, 360, 1e-3);
  Tap(s, {25, 120});
  EXPECT_TRUE(Hits().empty()) << "a tap in the bar above the layout";
  Tap(s, {25, 165});
  EXPECT_EQ(Hits(), std::vector<int>{1});
}

TEST_F(UiInputTest, SlidersDragChoiceListsChooseAndInputsTakeTyping) {
  Scene& s = Build([](Scene& s) {
    auto* volume = Widget(s, "Volume", {100, 100, 400, 40})->AddComponent<Slider>();
    volume->interactable = true;
    // This slider is left as made, without `interactable`, and serves as a plain bar that shows a
    // value.
    Widget(s, "Health", {100, 200, 400, 40})->AddComponent<Slider>();
    auto* kind = Widget(s, "Kind", {700, 100, 300, 50})->AddComponent<Dropdown>();
    kind->options = {{"Fixed", ""}, {"Floating", ""}, {"Dynamic", ""}};
    Widget(s, "Nick", {700, 400, 300, 50})->AddComponent<InputField>()->characterLimit = 8;
  });
  auto* volume = s.Find("Volume")->GetComponent<Slider>();
  // The value is the pointer's share of the width: (200 - 100) / 400 = 0.25. At x 900 the share
  // would be 2, and it is held at 1.
  input.PointerDown(s, 3, {200, 120});
  EXPECT_NEAR(volume->value(), 0.25f, 1e-3);
  input.PointerMove(s, 3, {900, 300});
  EXPECT_EQ(volume->value(), 1.0f) << "the drag holds the slider even off its bar";
  input.PointerUp(s, 3, {900, 300});
  Tap(s, {300, 220});
  EXPECT_EQ(s.Find("Health")->GetComponent<Slider>()->value(), 0.0f) << "a bar is not dragged";

  auto* kind = s.Find("Kind")->GetComponent<Dropdown>();
  Tap(s, {800, 125});
  EXPECT_TRUE(kind->expanded);
  // The open list hangs below the box, which ends at y 150, in rows as tall as the box. Row three
  // spans 250 to 300, so 275 picks index 2.
  Tap(s, {800, 275});  // the third row below the box
  EXPECT_FALSE(kind->expanded);
  EXPECT_EQ(kind->value(), 2);
  Tap(s, {800, 125});
  Tap(s, {200, 600});
  EXPECT_FALSE(kind->expanded) << "a tap elsewhere closes the list";
  EXPECT_EQ(kind->value(), 2);

  auto* nick = s.Find("Nick")->GetComponent<InputField>();
  input.TextTyped("lost");
  EXPECT_EQ(nick->text(), "") << "nothing has focus yet";
  Tap(s, {800, 425});
  EXPECT_TRUE(nick->focused);
  EXPECT_TRUE(input.WantsTextInput());
  // Cyrillic letters take two bytes in UTF-8, so this word is 5 characters but 10 bytes. That
  // "202" still fits under a limit of 8 shows that characters are counted, not bytes; the same
  // holds for Backspace.
  input.TextTyped("Слизь");
  input.TextTyped("2025");
  EXPECT_EQ(nick->text(), "Слизь202") << "cut at eight characters";
  input.Backspace();
  EXPECT_EQ(nick->text(), "Слизь20");
  Tap(s, {200, 600});
  EXPECT_FALSE(nick->focused) << "a tap elsewhere ends the edit";
  EXPECT_FALSE(input.WantsTextInput());
  Tap(s, {800, 425});
  input.Submit();
  EXPECT_FALSE(nick->focused);
}

TEST_F(UiInputTest, GridsScrollByDragAndWheelAndADragIsNoTap) {
  Scene& s = Build([this](Scene& s) {
    GameObject* grid = Widget(s, "Grid", {100, 100, 240, 240});
    grid->AddComponent<GridLayoutGroup>()->columns = 2;
    for (int i = 0; i < 10; ++i) {
      GameObject* cell = s.CreateObject("Cell" + std::to_string(i), grid);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<Image>();
      cell->AddComponent<Button>()->onClick.push_back({"Tally.Hit(" + std::to_string(i) + ")", tallyObject});
    }
    Widget(s, "Popup", {100, 100, 60, 60})->AddComponent<Image>();
  });
  auto* grid = s.Find("Grid")->GetComponent<GridLayoutGroup>();
  // The press starts on a cell's button and moves up 100 pixels, which turns it into a scroll of
  // 100. Once a gesture has become a drag, its release must not press the cell it began on or the
  // one it ends over.
  input.PointerDown(s, 1, {250, 250});
  input.PointerMove(s, 1, {250, 150});
  EXPECT_FLOAT_EQ(grid->scroll, 100.0f);
  input.PointerUp(s, 1, {250, 150});
  EXPECT_TRUE(Hits().empty()) << "the drag scrolled; it pressed nothing";
  Tap(s, {160, 160});  // cell 0 sits at y -92 now: cell 2 is under the pointer
  EXPECT_EQ(Hits(), std::vector<int>{2});
  // A negative step scrolls towards the end, and ten of them overshoot, so the scroll stops at
  // MaxScroll. One positive step then comes back by exactly kWheelStep, which shows the overshoot
  // was not stored.
  input.Wheel(s, {250, 250}, -10);
  EXPECT_FLOAT_EQ(grid->scroll, grid->MaxScroll());
  input.Wheel(s, {250, 250}, 1);
  EXPECT_FLOAT_EQ(grid->scroll, grid->MaxScroll() - UiInput::kWheelStep);
  const float before = grid->scroll;
  input.Wheel(s, {120, 120}, 1);
  EXPECT_EQ(grid->scroll, before) << "the panel over the grid keeps the wheel";
  input.Wheel(s, {700, 250}, 1);
  EXPECT_EQ(grid->scroll, before);
}

TEST_F(UiInputTest, JoysticksFollowTheirKindAndEachFingerHoldsItsOwn) {
  Scene& s = Build([](Scene& s) {
    // Looked up below through the base type Joystick, so the same calls serve the fixed and the
    // dynamic stick.
    Widget(s, "Move", {100, 420, 200, 200})->AddComponent<FixedJoystick>();
    auto* aim = Widget(s, "Aim", {980, 420, 200, 200})->AddComponent<DynamicJoystick>();
    aim->role = JoystickRole::Aim;
    Widget(s, "Pause", {1180, 20, 80, 80})->AddComponent<Button>();
  });
  auto* move = s.Find("Move")->GetComponent<Joystick>();
  auto* aim = s.Find("Aim")->GetComponent<Joystick>();
  // Fixed: the base is the rect's centre (200, 520), reach 100.
  input.PointerDown(s, 10, {250, 520});
  EXPECT_NEAR(move->Horizontal(), (0.5f - 0.15f) / 0.85f, 1e-3) << "read from the edge of the dead zone";
  input.PointerMove(s, 10, {400, 520});
  EXPECT_NEAR(move->Horizontal(), 1.0f, 1e-3) << "held off the stick, it reads the rim";
  input.PointerMove(s, 10, {200, 470});
  EXPECT_NEAR(move->Vertical(), (0.5f - 0.15f) / 0.85f, 1e-3) << "up the screen is up the stick";
  EXPECT_NEAR(move->Horizontal(), 0.0f, 1e-3);
  Tap(s, {50, 100}, 11);
  EXPECT_FALSE(aim->IsHeld()) << "a fixed stick only takes touches on itself";

  // Dynamic: lands where the second finger touches on the right half.
  input.PointerDown(s, 12, {800, 300});
  EXPECT_TRUE(aim->IsHeld());
  EXPECT_EQ(aim->baseCentre, (Vector2{800, 300}));
  EXPECT_EQ(aim->Direction(), Vector2{});
  // The finger is 300 pixels from the base and the reach is 100, so the base is dragged 200
  // pixels, from 800 to 1000, and trails the finger by one reach.
  input.PointerMove(s, 12, {1100, 300});  // 3 reaches away: the base follows to 2 reaches
  EXPECT_NEAR(aim->Horizontal(), 1.0f, 1e-3);
  EXPECT_NEAR(aim->baseCentre.x, 1000.0f, 1e-3);
  EXPECT_TRUE(move->IsHeld()) << "the first finger still holds the movement stick";

  Tap(s, {1200, 40}, 13);
  EXPECT_TRUE(aim->IsHeld()) << "a button over the aim half is a button";
  input.PointerUp(s, 12, {1100, 300});
  input.PointerUp(s, 10, {200, 470});
  EXPECT_FALSE(aim->IsHeld());
  EXPECT_FALSE(move->IsHeld());
  EXPECT_EQ(move->Direction(), Vector2{});

  // Floating: appears at the touch, stays put however far the thumb pulls.
  auto* floating = s.Find("Move")->AddComponent<VariableJoystick>();
  // Both sticks sit on the same object, so the fixed one is disabled to leave the touch to the new
  // one.
  s.Find("Move")->GetComponent<FixedJoystick>()->SetEnabled(false);
  floating->SetMode(JoystickMode::Floating);
  input.PointerDown(s, 14, {500, 300});
  // A pull of 400 pixels, four reaches, reads as a full -1, and unlike the dynamic stick the base
  // does not follow.
  input.PointerMove(s, 14, {500, 700});
  EXPECT_EQ(floating->baseCentre, (Vector2{500, 300}));
  EXPECT_NEAR(floating->Vertical(), -1.0f, 1e-3);
  input.ReleaseAll();
  EXPECT_FALSE(floating->IsHeld());
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// Adds no state; it groups the tests that move a highlight, without a pointer, by direction, by
// Tab order or by the way back.
class UiNavigationTest : public UiInputTest {};

TEST_F(UiNavigationTest, TheControllerWalksTheReachableButtonsAndTapsTheHighlightedOne) {
  Scene& s = Build([this](Scene& s) {
    AddButton(s, "A", {100, 100, 100, 60}, 1);
    AddButton(s, "B", {300, 100, 100, 60}, 2);
    AddButton(s, "C", {500, 100, 100, 60}, 3);
    AddButton(s, "Below", {300, 300, 100, 60}, 4);
    AddButton(s, "Locked", {700, 100, 100, 60}, 5)->interactable = false;
    // A panel over "C": it cannot be tapped, so it cannot be highlighted.
    GameObject* cover = Widget(s, "Cover", {480, 80, 140, 100});
    cover->AddComponent<Image>();
  });
  // Directions are in screen terms, so {0, 1} is down. Activating after each move records where
  // the highlight stands: A, B, B again because C is covered and Locked is greyed, then Below.
  input.Navigate(s, {1, 0});  // the first move highlights the top-left button
  input.ActivateHighlighted();
  input.Navigate(s, {1, 0});
  input.ActivateHighlighted();
  input.Navigate(s, {1, 0});  // nothing reachable further right: B stays
  input.ActivateHighlighted();
  input.Navigate(s, {0, 1});
  input.ActivateHighlighted();
  EXPECT_EQ(Hits(), (std::vector<int>{1, 2, 2, 4}));
}

TEST_F(UiNavigationTest, EscapeClosesAnOpenChoiceListBeforeAnyWayBack) {
  Scene& s = Build([this](Scene& s) {
    AddButton(s, "Exit", {20, 20, 140, 56}, 1)->cancel = true;
    auto* list = Widget(s, "Joystick", {300, 300, 220, 56})->AddComponent<Dropdown>();
    list->options = {{"Fixed", ""}, {"Floating", ""}};
  });
  auto* list = s.Find("Joystick")->GetComponent<Dropdown>();
  Tap(s, {400, 320});
  ASSERT_TRUE(list->expanded);
  // Back returns true when it found something to do. The first call spends itself on the open
  // list; only the second reaches the button marked `cancel`.
  EXPECT_TRUE(input.Back(s));
  EXPECT_FALSE(list->expanded);
  EXPECT_EQ(list->value(), 0) << "closed as it was";
  EXPECT_TRUE(Hits().empty()) << "the Escape was the list's, not the lobby's Exit";
  EXPECT_TRUE(input.Back(s));
  EXPECT_EQ(Hits(), (std::vector<int>{1}));
}

TEST_F(UiNavigationTest, TabWalksInReadingOrderAndEscapeTakesThePanelsWayBack) {
  Scene& s = Build([this](Scene& s) {
    AddButton(s, "Exit", {20, 20, 140, 56}, 1)->cancel = true;
    AddButton(s, "Open", {300, 20, 140, 56}, 2);
    AddButton(s, "Play", {300, 300, 140, 56}, 3);
    GameObject* panel = Widget(s, "Panel", {0, 0, 1280, 720});
    panel->AddComponent<Image>();
    AddButton(s, "Buy", {600, 300, 140, 56}, 4, panel);
    Button* back = AddButton(s, "Back", {1100, 20, 140, 56}, 5, panel);
    back->cancel = true;
    back->onClick.push_back({"GameObject.SetActive(false)", panel});
    panel->SetActive(false);
    // Bound last because the panel it opens has to exist first.
    s.Find("Open")->GetComponent<Button>()->onClick.push_back({"GameObject.SetActive(true)", panel});
  });
  const auto highlighted = [this] {
    return input.Highlighted() ? input.Highlighted()->gameObject()->name : std::string();
  };
  // With nothing highlighted yet, the first step lands on the first button in reading order: top
  // row from left to right, then the next row.
  input.NavigateNext(s, true);
  EXPECT_EQ(highlighted(), "Exit");
  input.NavigateNext(s, true);
  EXPECT_EQ(highlighted(), "Open");
  input.NavigateNext(s, true);
  input.NavigateNext(s, true);
  EXPECT_EQ(highlighted(), "Exit") << "round at the end";
  input.NavigateNext(s, false);
  EXPECT_EQ(highlighted(), "Play");
  EXPECT_TRUE(input.Highlighted()->highlighted);

  input.Navigate(s, {0, -1});
  input.ActivateHighlighted();
  // The highlight moves to the panel in Update, not in the activation itself. Back comes before
  // Buy although it was created later, since it lies higher on the screen.
  input.Update(s, 1.0);
  EXPECT_EQ(highlighted(), "Back") << "an opened panel takes the highlight to its first button";
  input.NavigateNext(s, true);
  EXPECT_EQ(highlighted(), "Buy");
  input.NavigateNext(s, true);
  EXPECT_EQ(highlighted(), "Back") << "only the panel's buttons are walked";
  // Exit is marked `cancel` too, but the panel covers it, so the way back is the panel's own
  // button until the panel is gone.
  EXPECT_TRUE(input.Back(s));
  input.Update(s, 1.1);
  EXPECT_EQ(highlighted(), "Open") << "closing it gives the highlight back";
  EXPECT_TRUE(input.Back(s));
  EXPECT_EQ(Hits(), (std::vector<int>{2, 5, 1})) << "Escape in the lobby takes its Exit";
}

TEST_F(UiNavigationTest, KeysAndTheControllerScrollABagOfSixtyToItsLastRow) {
  Scene& s = Build([this](Scene& s) {
    GameObject* bag = Widget(s, "Bag", {100, 100, 640, 400});
    bag->AddComponent<Image>();
    auto* grid = bag->AddComponent<GridLayoutGroup>();
    grid->columns = 6;
    for (int i = 0; i < 60; ++i) {
      GameObject* cell = s.CreateObject("Cell" + std::to_string(i), bag);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<Image>();
      cell->AddComponent<Button>()->onClick.push_back({"Tally.Hit(" + std::to_string(i) + ")", tallyObject});
    }
  });
  auto* grid = s.Find("Bag")->GetComponent<GridLayoutGroup>();
  // If the rows all fitted, the scroll checks below would hold with nothing scrolled.
  ASSERT_GT(grid->MaxScroll(), 0.0f);
  input.Navigate(s, {0, 1});
  // Sixty cells in 6 columns make 10 rows. The move before the loop highlights cell 0, nine more
  // reach row 9, whose first cell is 9 * 6 = 54, and the last three find nothing lower and must
  // leave the highlight there.
  for (int row = 0; row < 12; ++row) input.Navigate(s, {0, 1});
  input.ActivateHighlighted();
  EXPECT_EQ(Hits(), std::vector<int>{54}) << "down the first column to the last row";
  EXPECT_FLOAT_EQ(grid->scroll, grid->MaxScroll()) << "the highlight scrolled the rows into sight";
  input.ScrollPage(s, -1.0f);
  EXPECT_LT(grid->scroll, grid->MaxScroll());
  // Ten pages up is far more than the grid has; the scroll stops at 0.
  input.ScrollPage(s, -10.0f);
  EXPECT_FLOAT_EQ(grid->scroll, 0.0f);
}

}  // namespace
}  // namespace gelbound
