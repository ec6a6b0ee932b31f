#pragma once

#include <cstddef>
#include <string>

#include "app/Script.h"

namespace gelbound {

class Engine;
class UiInput;

// Runs a script's actions as the simulated time reaches them.
class ScriptRunner {
 public:
  // `pointer` carries the clicks, as the mouse's events go.
  ScriptRunner(const Script& script, UiInput& pointer) : script_(script), pointer_(pointer) {}

  // Runs every action due by `now`. False, with "script FILE:LINE: reason"
  // in `error`, when an action cannot be carried out.
  bool RunDue(Engine& engine, double now, std::string* error);
  bool Finished() const { return next_ >= script_.Actions().size(); }

 private:
  bool Run(Engine& engine, const ScriptAction& action, std::string* error);

  const Script& script_;
  UiInput& pointer_;
  std::size_t next_ = 0;
};

}  // namespace gelbound
