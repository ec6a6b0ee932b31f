#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "services/gameservices/GPGSIds.h"

namespace gelbound {

class GameServices;

// Reports earned achievements to the game services and opens the services'
// own screens. The game's events only mark an achievement earned, with 1
// under its key "ach_" N; each physics step, while the player is signed in,
// this reports every such one and marks it 2 (reported) once the report's
// answer arrives, whatever the answer. Until then it is reported again at
// every step, which the services take as the same unlock.
class achivmentsControll : public ComponentOf<achivmentsControll> {
 public:
  void Awake() override;
  void FixedUpdate() override;

  // Reports achievement `id` as fully achieved.
  void GetAchiv(int id);
  void ShowAchievements();
  void ShowLeaderBoard();
  // The services' screens close themselves; the menu's binding needs no more.
  void ExitFromGPS() {}

  static void RegisterOperations(OperationRegistry& registry);

 private:
  // The identifier of achievement `id`; an id outside 0 to 14 is First blood's.
  std::string intToStrAch(int id) const;
  GameServices* Services() const;

  std::array<std::string, GPGSIds::kAchievementCount> achievementIds_;
};

}  // namespace gelbound
