/*
 * Key bindings built from settings are compared with their default scancodes and then with a
 * rebound `key.fire`.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/KeyBindings.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace gelbound {
namespace {

TEST(KeyBindingsTest, DefaultsAndRebindingsFromSettings) {
  Debug::SetEchoToStderr(false);
  Settings settings;
  const KeyBindings defaults = KeyBindings::FromSettings(settings);
  EXPECT_EQ(defaults.up, (std::vector<int>{SDL_SCANCODE_W, SDL_SCANCODE_UP}));
  EXPECT_EQ(defaults.fire, (std::vector<int>{SDL_SCANCODE_LCTRL, SDL_SCANCODE_J}));
  // Spaces around names, an empty entry and an unknown name are mixed in on purpose; the two valid
  // keys must survive in their written order.
  settings.Set("key.fire", " Space ,Nonsense,, K");
  EXPECT_EQ(KeyBindings::FromSettings(settings).fire, (std::vector<int>{SDL_SCANCODE_SPACE, SDL_SCANCODE_K}))
      << "unknown names are left out";
  // Echo is a global switch, so it is turned back on for later tests.
  Debug::SetEchoToStderr(true);
}

}  // namespace
}  // namespace gelbound
