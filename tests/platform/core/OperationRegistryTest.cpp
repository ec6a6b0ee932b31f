/*
 * Turns labels such as "Shop.Buy(4)" into method calls on components and checks which ones run and
 * which are refused. OperationCall::Parse splits a label into names and typed arguments, and the
 * registry then looks for an operation of that class whose parameters fit. The Shop component
 * writes down each call it gets, so the tests can see which overload ran and on which object.
 * Buttons and sliders use the same path through their bindings.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

using testing::EngineFixture;

class Shop : public ComponentOf<Shop> {
 public:
  std::vector<std::string> calls;
  void Buy(int index) { calls.push_back("Buy " + std::to_string(index)); }
  void Buy(std::string what) { calls.push_back("Buy " + what); }
  void SetVolume(float v) { calls.push_back("SetVolume " + std::to_string(v)); }
  void Toggle(bool on) { calls.push_back(on ? "Toggle on" : "Toggle off"); }
  void Open() { calls.push_back("Open"); }
};

void RegisterShop(OperationRegistry& registry) {
  // Buy has two overloads, so its argument type is named to pick one. The other methods have a
  // single form and need no help.
  registry.Class<Shop>("Shop")
      .Op<int>("Buy", &Shop::Buy)
      .Op<std::string>("Buy", &Shop::Buy)
      .Op("SetVolume", &Shop::SetVolume)
      .Op("Toggle", &Shop::Toggle)
      .Op("Open", &Shop::Open);
}

TEST(OperationCallTest, ParsesLabelsAndRefusesMalformedOnes) {
  struct Case {
    const char* label;
    bool ok;
    size_t args;
  };
  const Case cases[] = {
      {"ItemsControll.Buy(4)", true, 1},
      {"DataControll.Registration()", true, 0},
      {" Shop.Buy( -3 ) ", true, 1},
      {"Shop.SetVolume(1.5)", true, 1},
      {"Shop.Toggle(true)", true, 1},
      {"Shop.Say(\"a, \\\"b\\\"\", 2)", true, 2},
      {"Shop.Say(word)", true, 1},
      {"Shop.Buy", false, 0},
      {"Buy(4)", false, 0},
      {"Shop.Buy(4", false, 0},
      {"Shop.Buy(\"open)", false, 0},
      {"Shop.Buy(4,)", false, 0},
      {"Shop.Buy(4 5)", false, 0},
      {"1Shop.Buy()", false, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto call = OperationCall::Parse(c.label, &error);
    EXPECT_EQ(call.has_value(), c.ok) << c.label << ": " << error;
    // A refused label gives an empty optional, so the arguments are counted only after a
    // successful parse.
    if (call) {
      EXPECT_EQ(call->args.size(), c.args) << c.label;
    }
  }
  // The comma inside the quotes does not split the arguments, and the escaped quotes lose their
  // backslashes. The null pointer means that no error text is wanted.
  const auto quoted = OperationCall::Parse("Shop.Say(\"a, \\\"b\\\"\", 2)", nullptr);
  EXPECT_EQ(std::get<std::string>(quoted->args[0]), "a, \"b\"");
  // std::get throws if the argument was stored as another type, so this checks the type along with
  // the value.
  EXPECT_EQ(std::get<int>(quoted->args[1]), 2);
}

class OperationRegistryTest : public EngineFixture {
 protected:
  Shop* shop = nullptr;
  Shop* otherShop = nullptr;
  GameObject* panel = nullptr;
  void SetUp() override {
    RegisterShop(engine.Operations());
    Load([&](Scene& scene) {
      GameObject* hidden = scene.CreateObject("hidden");
      shop = hidden->AddComponent<Shop>();
      // The first shop is on an inactive object, so a call without a target reaches it only if the
      // search includes hidden objects.
      hidden->SetActive(false);
      otherShop = scene.CreateObject("other")->AddComponent<Shop>();
      panel = scene.CreateObject("panel");
    });
  }
  bool Run(const std::string& label, GameObject* target = nullptr, std::string* error = nullptr) {
    auto call = OperationCall::Parse(label, error);
    // A label that does not parse stops here with the parser's error; otherwise Invoke reports
    // through the same pointer.
    return call && engine.Operations().Invoke(*call, *engine.ActiveScene(), target, error);
  }
};

TEST_F(OperationRegistryTest, RunsTheOverloadTheArgumentsName) {
  EXPECT_TRUE(Run("Shop.Buy(4)"));
  EXPECT_TRUE(Run("Shop.Buy(\"gem\")"));
  EXPECT_TRUE(Run("Shop.SetVolume(2)")) << "a whole number passes for a float";
  EXPECT_TRUE(Run("Shop.Toggle(false)"));
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"Buy 4", "Buy gem", "SetVolume 2.000000", "Toggle off"}))
      << "without a target the first component of the class runs, shown or not";
  // With a target the call goes to the shop on that object, not to the first one in the scene.
  EXPECT_TRUE(Run("Shop.Open()", otherShop->gameObject()));
  EXPECT_EQ(otherShop->calls, (std::vector<std::string>{"Open"}));
}

TEST_F(OperationRegistryTest, RefusesWhatNoOperationTakes) {
  // In order: an unknown class, an unknown operation, a number for a bool, one argument too many,
  // and a fraction where Buy takes an int or a text.
  const char* bad[] = {"Nope.Buy(1)", "Shop.Sell(1)", "Shop.Toggle(1)", "Shop.Open(1)", "Shop.Buy(1.5)"};
  for (const char* label : bad) {
    std::string error;
    EXPECT_FALSE(Run(label, nullptr, &error)) << label;
    EXPECT_FALSE(error.empty()) << label;
  }
  EXPECT_TRUE(shop->calls.empty());
}

TEST_F(OperationRegistryTest, ControlsRunTheirBindingsAndPassTheirValue) {
  GameObject* buttonObject = engine.ActiveScene()->CreateObject("close");
  auto* button = buttonObject->AddComponent<Button>();
  // Both bindings have to run on one press, each on its own target.
  button->onClick = {{"GameObject.SetActive(false)", panel}, {"Shop.Buy(7)", otherShop->gameObject()}};
  EXPECT_TRUE(button->Press());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(otherShop->calls, (std::vector<std::string>{"Buy 7"}));
  button->interactable = false;
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(otherShop->calls.size(), 1u);

  auto* slider = engine.ActiveScene()->CreateObject("volume")->AddComponent<Slider>();
  slider->minValue = -80;
  slider->maxValue = 0;
  // The label leaves its argument out, and the slider's value fills the place: SetVolume gets -80.
  slider->onValueChanged = {{"Shop.SetVolume()", otherShop->gameObject()}};
  // Values are clamped to the range before they are stored, so -100 becomes -80 and the binding
  // gets the clamped number.
  slider->SetValue(-100);
  EXPECT_EQ(slider->value(), -80.0f);
  slider->SetValue(-80);  // no change, no call
  EXPECT_EQ(otherShop->calls.back(), "SetVolume -80.000000");
  // One call came from the button and one from the first SetValue.
  EXPECT_EQ(otherShop->calls.size(), 2u);
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// Two classes that look alike, so just the type tells them apart when both claim the name "Shop".
struct FirstShop : ComponentOf<FirstShop> {
  void Buy(int) {}
};
struct SecondShop : ComponentOf<SecondShop> {
  void Buy(int) {}
};

TEST(OperationRegistryDeathTest, AClassNameTakenByAnotherClassStopsTheProgram) {
  OperationRegistry registry;
  registry.Class<FirstShop>("Shop").Op("Buy", &FirstShop::Buy);
  registry.Class<FirstShop>("Shop").Op("Sell", &FirstShop::Buy);  // more operations of the same class
  // The statement runs in a child process, which must end with an error whose output contains
  // "Shop"; the test program itself goes on.
  EXPECT_DEATH(registry.Class<SecondShop>("Shop"), "Shop");
}

}  // namespace
}  // namespace gelbound
