/*
 * Script text is parsed against the engine's registered operations, and a `ScriptRunner` then
 * carries out the lines whose time has come, acting on a small scene of controls bound to a
 * counter. The tests decide the time themselves by passing seconds to `RunDue`, so waits cost
 * nothing. Mistakes in the text are caught at parsing, before anything runs, while a missing,
 * hidden or locked control is found when its line comes up. One test goes through the whole game
 * to check that a bad script stops it early.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/ScriptRunner.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "render/UiInput.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// The target of the controls' bound calls. Tests read `count` and `name` to see which calls ran
// and with what argument.
class Counter : public ComponentOf<Counter> {
 public:
  int count = 0;
  std::string name;
  void Add(int n) { count += n; }
  void SetName(std::string n) { name = std::move(n); }
};

// The pointers refer to objects of the scene loaded in `SetUp`. Tests that load another scene find
// or keep their own objects instead of using these.
class ScriptTest : public testing::EngineFixture {
 protected:
  Counter* counter = nullptr;
  Button* button = nullptr;
  Dropdown* list = nullptr;
  Slider* slider = nullptr;
  UiInput pointer;

  void SetUp() override {
    // Operations have to be registered before a script is parsed, because `call` lines are checked
    // against them by class, name and argument types.
    engine.Operations().Class<Counter>("Counter").Op("Add", &Counter::Add).Op("SetName", &Counter::SetName);
    Load([&](Scene& scene) {
      counter = scene.CreateObject("counter")->AddComponent<Counter>();
      button = scene.CreateObject("AddButton")->AddComponent<Button>();
      // A call written with an argument runs with that fixed value. The ones below with empty
      // parentheses receive what the control supplies: the typed text or the chosen option's
      // number.
      button->onClick = {{"Counter.Add(10)", {}}};
      auto* field = scene.CreateObject("Nick")->AddComponent<InputField>();
      field->onEndEdit = {{"Counter.SetName()", {}}};
      list = scene.CreateObject("Kinds")->AddComponent<Dropdown>();
      list->options = {{"a", ""}, {"b", ""}, {"c", ""}};
      list->onValueChanged = {{"Counter.Add()", {}}};
      slider = scene.CreateObject("Volume")->AddComponent<Slider>();
      slider->interactable = true;
    });
  }
  // Returns no script and fills `error` when a line is refused. The name `t.txt` is just a label
  // for messages; no file is read.
  std::optional<Script> Parse(const std::string& text, std::string* error) {
    return Script::Parse("t.txt", text, engine.Operations(), error);
  }
};

TEST_F(ScriptTest, BadLinesAreRefusedWithFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\n\nfly\n", "script t.txt:3: unknown action \"fly\""},
      {"wait soon", "script t.txt:1: wait expects a number of seconds"},
      {"# fine\ncall Counter.Sub(1)", "script t.txt:2: unknown operation Counter.Sub"},
      {"call Nobody.Add(1)", "script t.txt:1: unknown class Nobody"},
      {"call Counter.Add(\"x\")", "script t.txt:1: Counter.Add takes (int)"},
      {"call Counter.Add", "script t.txt:1: call Counter.Add: expected Class.Operation(arguments)"},
      {"key 7", "script t.txt:1: key expects a number key from 1 to 6"},
      {"axis Sideways 1", "script t.txt:1: axis expects Horizontal or Vertical and a value from -1 to 1"},
      {"fire maybe", "script t.txt:1: fire expects on or off"},
      {"joystick move 1", "script t.txt:1: joystick expects move or aim and two values X Y"},
      {"quit now", "script t.txt:1: quit takes nothing after it"},
      {"press", "script t.txt:1: press expects a button's label or name"},
      {"choose Kinds", "script t.txt:1: choose expects a choice list's name and an option number from 0"},
      {"choose Kinds -1", "script t.txt:1: choose expects a choice list's name and an option number from 0"},
      {"choose Kinds 1.5", "script t.txt:1: choose expects a choice list's name and an option number from 0"},
      {"slide Volume loud", "script t.txt:1: slide expects a slider's name and a value"},
      {"place Player 1",
       "script t.txt:1: place expects an object's name or tag and a world point X Y or another object"},
      {"place Player 1 2 3",
       "script t.txt:1: place expects an object's name or tag and a world point X Y or another object"},
      {"place", "script t.txt:1: place expects an object's name or tag and a world point X Y or another object"},
      {"click 10", "script t.txt:1: click expects a layout pixel X Y and, for a double click, \"double\""},
      {"click 10 20 twice", "script t.txt:1: click expects a layout pixel X Y and, for a double click, \"double\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(ScriptTest, ActionsRunWhenTheirTimeComes) {
  std::string error;
  // The first `press` names the button by its bound call and the second by its object name; both
  // reach the same button. The typed name contains a space and non-Latin letters, and must arrive
  // whole.
  auto script = Parse(
      "press Counter.Add(10)\nwait 0.5\npress AddButton\ncall Counter.Add(1)\n"
      "type Nick Вася Пупкин\nwait 0.5\nquit\n",
      &error);
  ASSERT_TRUE(script) << error;
  // The length is the sum of the waits, 0.5 and 0.5.
  EXPECT_DOUBLE_EQ(script->Length(), 1.0);
  ScriptRunner runner(*script, pointer);
  ASSERT_TRUE(runner.RunDue(engine, 0.0, &error)) << error;
  EXPECT_EQ(counter->count, 10);
  // At 0.49 the wait is not over, so nothing more happens and the actions already run are not
  // repeated.
  ASSERT_TRUE(runner.RunDue(engine, 0.49, &error));
  EXPECT_EQ(counter->count, 10);
  ASSERT_TRUE(runner.RunDue(engine, 0.5, &error));
  // Both lines due at 0.5 run in the same call: 10 from before, 10 from the button and 1 from the
  // direct call make 21.
  EXPECT_EQ(counter->count, 21);
  EXPECT_EQ(counter->name, "Вася Пупкин");
  // The `quit` line is still waiting, so the runner is not finished although its other actions are
  // done.
  EXPECT_FALSE(runner.Finished());
  ASSERT_TRUE(runner.RunDue(engine, 1.0, &error));
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(runner.Finished());
}

// The lobby's Exit under a window whose Back closes it: a scripted double
// click on Back goes through the mouse's input and its second click lands on
// nothing.
TEST_F(ScriptTest, AClickGoesThroughThePointerAndADoubleClickNeverFallsThrough) {
  Load(
      [](Scene& scene) {
        scene.CreateObject("counter")->AddComponent<Counter>();
        // Places a clickable image at a rectangle given in layout pixels, with anchor and pivot at
        // the same corner so that x and y are its position directly.
        const auto place = [&scene](const std::string& name, GameObject* parent, Rect r) {
          GameObject* o = scene.CreateObject(name, parent);
          o->AddComponent<RectTransform>()->Place({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
          o->AddComponent<Image>();
          return o;
        };
        // Exit and Back share one rectangle, x from 20 to 160 and y from 20 to 76, so 90 48 is the
        // centre of both. The window is created later and lies on top. Back hides it, which leaves
        // Exit under the pointer for the second click.
        place("Exit", nullptr, {20, 20, 140, 56})->AddComponent<Button>()->onClick = {{"Counter.Add(100)", {}}};
        GameObject* window = place("Window", nullptr, {0, 0, 1280, 720});
        place("Back", window, {20, 20, 140, 56})->AddComponent<Button>()->onClick = {
            {"Counter.Add(1)", {}}, {"GameObject.SetActive(false)", window}};
      },
      "clicks");
  std::string error;
  auto script = Parse("wait 0.5\nclick 90 48 double\nwait 0.5\nclick 90 48\n", &error);
  ASSERT_TRUE(script) << error;
  // The two waits give 1.0 and the double click adds 0.15.
  EXPECT_DOUBLE_EQ(script->Length(), 1.15) << "the next action waits for the second click";
  pointer.SetWindowSize(800, 360);  // a phone's window: the layout is letterboxed, the script's pixels are not
  ScriptRunner runner(*script, pointer);
  Counter* clicks = engine.ActiveScene()->FindObjectOfType<Counter>();
  // The frame limit ends the loop if the script never finishes, and the check after it reports
  // that.
  for (int frame = 0; !runner.Finished() && frame < 200; ++frame) {
    // Within a frame the pointer is updated first, then the due script lines run, and then the
    // engine steps. Both use the engine's simulated time, so the gap between the two clicks does
    // not depend on the machine's speed.
    pointer.Update(*engine.ActiveScene(), engine.SimulatedSeconds());
    ASSERT_TRUE(runner.RunDue(engine, engine.SimulatedSeconds(), &error)) << error;
    Frames(1);
  }
  ASSERT_TRUE(runner.Finished());
  // Back adds 1 and Exit adds 100, so the sum tells who was clicked: 101 is one of each, while a
  // double click falling through to Exit would have given 201.
  EXPECT_EQ(clicks->count, 101) << "Back, then nothing, then Exit once it had settled";
}

TEST_F(ScriptTest, PressingAHiddenOrLockedButtonIsAnError) {
  std::string error;
  auto script = Parse("press AddButton\n", &error);
  ASSERT_TRUE(script);
  button->interactable = false;
  // The script parsed without trouble, since controls are looked up when the line runs. A runner
  // keeps its own place in the script, so the second case gets a new one and starts again from the
  // first line.
  ScriptRunner locked(*script, pointer);
  EXPECT_FALSE(locked.RunDue(engine, 0.0, &error));
  EXPECT_EQ(error, "script t.txt:1: no shown, interactable button is labelled or named \"AddButton\" in scene test");
  button->interactable = true;
  button->gameObject()->SetActive(false);
  ScriptRunner hidden(*script, pointer);
  EXPECT_FALSE(hidden.RunDue(engine, 0.0, &error));
  // Neither failed press may have run the button's bound call.
  EXPECT_EQ(counter->count, 0);
}

TEST_F(ScriptTest, ChoiceListsAndSlidersAreSetAsAPlayerWould) {
  std::string error;
  // The two slides are separated by a wait so that the value inside the range can be checked
  // before the one beyond it.
  auto script = Parse("choose Kinds 2\nslide Volume 0.25\nwait 1\nslide Volume 7\n", &error);
  ASSERT_TRUE(script) << error;
  ScriptRunner runner(*script, pointer);
  ASSERT_TRUE(runner.RunDue(engine, 0.0, &error)) << error;
  EXPECT_EQ(list->value(), 2);
  EXPECT_EQ(counter->count, 2) << "the list's bound call gets the option";
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  ASSERT_TRUE(runner.RunDue(engine, 1.0, &error)) << error;
  // The slider's range ends at 1 here, so a requested 7 is stored as 1 and is not an error.
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "kept within the slider's range";
}

TEST_F(ScriptTest, ChoosingAMissingOptionOrAHiddenControlIsAnError) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The list has three options, numbered 0 to 2, so 3 is the first missing one. `Sizes` names
  // nothing in the scene, and `Volume` exists but is hidden below; these two get the same kind of
  // message.
  const Case cases[] = {
      {"choose Kinds 3", "script t.txt:1: choice list \"Kinds\" has no option 3"},
      {"choose Sizes 0", "script t.txt:1: no shown, interactable choice list is named \"Sizes\" in scene test"},
      {"slide Volume 0.5", "script t.txt:1: no shown, interactable slider is named \"Volume\" in scene test"},
  };
  slider->gameObject()->SetActive(false);
  for (const Case& c : cases) {
    std::string error;
    auto script = Parse(c.line, &error);
    ASSERT_TRUE(script) << error;
    ScriptRunner runner(*script, pointer);
    EXPECT_FALSE(runner.RunDue(engine, 0.0, &error)) << c.line;
    EXPECT_EQ(error, c.error);
  }
  // The refused choice must leave the list at its first option and must not run its bound call.
  EXPECT_EQ(list->value(), 0);
  EXPECT_EQ(counter->count, 0);
}

TEST(ScriptRunTest, ABadScriptStopsTheRunBeforeItStarts) {
  const std::string data = testing::FreshFolder("script");
  const std::string path = data + "/bad.txt";
  std::ofstream(path) << "wait 1\n# a comment\n\njump high\n";
  const auto result = testing::RunGame("--headless --data-dir " + data + " --script " + path);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "script " + path + ":4: unknown action \"jump\"\n");
  EXPECT_EQ(result.out, "") << "nothing ran";
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// A developer's teleport: by name, else by tag, to a point or onto another
// object; the body comes along and stops.
TEST_F(ScriptTest, PlacePutsAnObjectAndItsBodyAtAPointOrAnother) {
  // Filled in while the scene loads. The pointer is captured by reference so that the test can
  // follow the object afterwards.
  GameObject* hero = nullptr;
  Load([&hero](Scene& scene) {
    hero = scene.CreateObject("Hero");
    hero->tag = "Player";
    hero->AddComponent<CircleCollider2D>()->radius = 0.3f;
    hero->AddComponent<Rigidbody2D>()->velocity = {3, 0};
    // It takes the name "Hero" as well, so a lookup that ignored the active state would find two
    // candidates.
    GameObject* decoy = scene.CreateObject("Decoy");  // an inactive "Hero" is passed over
    decoy->name = "Hero";
    decoy->SetActive(false);
    GameObject* exit = scene.CreateObject("Exit");
    exit->tag = "end";
    exit->transform.localPosition = {40, -2};
  });
  std::string error;
  // The first line finds the object by its tag and gives a point; the second finds it by name and
  // gives another object by its tag. `Ghost` matches neither a name nor a tag.
  auto script = Parse("place Player 5 6.5\nwait 1\nplace Hero end\nwait 1\nplace Ghost 1 1\n", &error);
  ASSERT_TRUE(script) << error;
  ScriptRunner runner(*script, pointer);
  ASSERT_TRUE(runner.RunDue(engine, 0.0, &error)) << error;
  // A physics step runs before the position is compared. Had the body kept its velocity of 3 along
  // x, it would have drifted past 5 by now.
  Frames(1);
  EXPECT_EQ(hero->transform.position().xy(), (Vector2{5, 6.5f}));
  EXPECT_EQ(hero->GetComponent<Rigidbody2D>()->velocity, Vector2{});
  ASSERT_TRUE(runner.RunDue(engine, 1.0, &error)) << error;
  Frames(1);
  EXPECT_EQ(hero->transform.position().xy(), (Vector2{40, -2}));
  // A failed lookup is reported when its line comes due at 2 seconds, after the earlier lines have
  // taken effect.
  EXPECT_FALSE(runner.RunDue(engine, 2.0, &error));
  EXPECT_EQ(error, "script t.txt:5: no active object is named or tagged \"Ghost\" in scene test");
}

}  // namespace
}  // namespace gelbound
