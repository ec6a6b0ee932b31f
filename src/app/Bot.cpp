/*
 * Plays one frame by setting the shared input state (axes, fire button, sticks) and pressing
 * buttons. The first branch that applies wins: an open advert rests the hands, a dungeon or arena
 * run goes to its own player, and anything else gets random moves. Both run branches return early,
 * so the random tapping below happens only outside runs or under an advert.
 */
#include "app/Bot.h"

#include <string>
#include <vector>

#include "app/UiQuery.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/sdk/adverts/AdOverlay.h"
#include "platform/sdk/adverts/Adverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace gelbound {

namespace {

constexpr double kTapEvery = 0.8;
constexpr double kTurnEvery = 0.6;

// Operations a bot must not tap: they end the session or leave the game.
bool EndsTheSession(const Button& button) {
  // Matched as case-sensitive parts of the label and object name together, so "QuitButton" is
  // avoided but "quit" is not.
  static const std::vector<std::string> avoided = {"Quit", "Exit", "OpenURL", "Link", "LogOut"};
  const std::string label = button.Label() + " " + button.gameObject()->name;
  for (const std::string& word : avoided) {
    if (label.find(word) != std::string::npos) return true;
  }
  return false;
}

bool AdvertOnScreen(Engine& engine) {
  Adverts* adverts = engine.FindService<Adverts>();
  return adverts && adverts->Overlay().IsOpen();
}

}  // namespace

float Bot::Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

void Bot::Act(Engine& engine, double now) {
  Scene& scene = *engine.ActiveScene();
  // Tested before the runs, since the scene behind an advert may still be one.
  if (AdvertOnScreen(engine)) {
    // Nobody plays through a full-screen advert: the hands are off the sticks.
    Input::SetAxis("Horizontal", 0.0f);
    Input::SetAxis("Vertical", 0.0f);
    Input::SetButton("Fire1", false);
    for (int role : {0, 1}) {
      for (Joystick* stick : ShownJoysticks(scene, role)) stick->SetThumb({});
    }
  } else if (DungeonBot::Plays(scene)) {
    // The run player's taps are added to the same count that ButtonsPressed reports.
    pressed_ += dungeon_.Act(scene, now);
    return;
  } else if (ArenaBot::Plays(scene)) {
    pressed_ += arena_.Act(scene, now);
    return;
  } else if (now >= nextTurn_) {
    // Input stays as set between turns, so each random direction is held for about 0.6 seconds.
    nextTurn_ = now + kTurnEvery;
    const Vector2 move{Uniform(-1, 1), Uniform(-1, 1)};
    const Vector2 aim{Uniform(-1, 1), Uniform(-1, 1)};
    Input::SetAxis("Horizontal", move.x);
    Input::SetAxis("Vertical", move.y);
    Input::SetButton("Fire1", true);
    for (Joystick* stick : ShownJoysticks(scene, 0)) stick->SetThumb(move);
    for (Joystick* stick : ShownJoysticks(scene, 1)) stick->SetThumb(aim);
  }
  if (now >= nextTap_) {
    nextTap_ = now + kTapEvery;
    // An empty text box (a nickname) gets a name before anything is tapped.
    for (InputField* field : scene.FindObjectsOfType<InputField>()) {
      if (field->IsActiveAndEnabled() && field->interactable && field->text().empty()) {
        field->SetText("Bot" + std::to_string(std::uniform_int_distribution<int>(10000, 99999)(rng_)));
        field->EndEdit();
      }
    }
    std::vector<Button*> buttons;
    for (Button* b : PressableButtons(scene)) {
      if (!EndsTheSession(*b) && reach_.CanTap(scene, *b)) buttons.push_back(b);
    }
    if (!buttons.empty()) {
      // The distribution includes its upper bound, hence size() - 1; the emptiness test above
      // keeps that from wrapping round.
      const auto pick = std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(rng_);
      buttons[pick]->Press();
      ++pressed_;
    }
  }
}

}  // namespace gelbound
