#pragma once

#include <string>
#include <vector>

#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "run/RunEnding.h"

namespace gelbound {

class Collider2D;
class MovePlayer;
class Text;

// The dungeon's exit (tagged "end", with a trigger area). The enemies mark
// the resources of the kinds killed in Drop. When the player walks in, it
// draws the run's resources and equipment, works out coins and experience
// from the player's Exp and the class's Luck, hands them to the menu
// through the result keys, fills the reward panel and pauses the game until
// GoToMenu. DieInDungeon pays the smaller reward of a death.
// It is the dungeon's RunEnding: a run ends once, by the exit or by a death,
// whichever is decided first; the other then shows nothing and pays nothing.
// Every way out of the dungeon after a death goes through DieInDungeon, and
// every death brings up the interstitial. In the test room (`testRoom`)
// leaving only goes back to the menu.
// The scene sets: UIitems (a picture per equipment id), UIresours (a picture
// per resource id; its length is how many resource indexes are drawn),
// EndPanelRewards, rewText, Content, Inv_Eq and Inv_Res (cell templates with
// a child "Image", and "count" on Inv_Res), startTextDungeon, and Drop's
// length when not 8.
class EndDungeonControll : public ComponentOf<EndDungeonControll, RunEnding> {
 public:
  static constexpr int kDropKinds = 8;
  static constexpr int kHighestResource = 12;
  static constexpr int kFirstGem = 9;

  std::vector<bool> Drop = std::vector<bool>(kDropKinds, false);
  std::vector<std::string> UIitems;
  std::vector<std::string> UIresours;
  ObjectRef EndPanelRewards;
  Ref<Text> rewText;
  ObjectRef Content;
  GameObject* Inv_Eq = nullptr;
  GameObject* Inv_Res = nullptr;
  Ref<Text> startTextDungeon;
  bool testRoom = false;

  void VisitRefs(RefVisitor& visit) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  bool Ended() const override { return ended != Ending::None; }
  void Fell(MovePlayer& player) override;
  bool AdvertAtEveryDeath() const override { return true; }
  int WavesPassed() const override { return 0; }
  // The dungeon has no restart: it is left as from the pause panel.
  void Restart(MovePlayer& player) override { Leave(player); }
  void Leave(MovePlayer& player) override;
  void MarkDrop(int numberMob) override;
  // The run's summary figures: the experience held, the kills.
  void Report(const MovePlayer& player) override;

  // Bound to the death panel's and the reward panel's buttons.
  void DieInDungeon();
  void GoToMenu();

  // The steps of the exit reward.
  void ExitReward();
  void RewardsUI(int coins, int xpc, int xpu);
  void GenerateResours();
  void GenerateEquipments();
  void AddResoursToInv(const std::string& data);
  std::string GenerateStat(int id) const;

  // The formulas of the exit's pay, for the run's `exp` and the class's `luck`.
  static int ClassExperience(int exp) { return exp / 13; }
  static int UpgradeExperience(int exp) { return exp / 8; }
  static int Coins(int exp, double luck);

  // Read-outs for the HUD, the bot and tests.
  const std::vector<std::string>& NewResourses() const { return newResourses; }
  const std::vector<std::string>& NewEquipments() const { return newEquipments; }
  double RunLuck() const { return Luck; }
  int RunDungeon() const { return Dungeon; }
  bool Rewarded() const { return ended == Ending::Exit; }
  // Test set-up: the level and luck a test plays at.
  void SetRun(int dungeon, double luck) {
    Dungeon = dungeon;
    Luck = luck;
  }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  enum class Ending { None, Exit, Death };

  const MovePlayer* Player() const;
  int EquipmentLuckDigit() const;
  int EquipmentId(int t, int l) const;
  GameObject* AddCell(const GameObject* cellTemplate, int id, const std::vector<std::string>& pictures);

  double Luck = 0.0;
  int Dungeon = 0;
  std::vector<std::string> newResourses;
  std::vector<std::string> newEquipments;
  std::vector<GameObject*> InventoryObjects;
  std::vector<GameObject*> ResoursesObjects;
  Ending ended = Ending::None;
};

}  // namespace gelbound
