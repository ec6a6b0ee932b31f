#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Translation.h"
#include "platform/ui/Text.h"
#include "profile/ProfileProgress.h"
#include "progression/ClassStats.h"

namespace gelbound {

class DataControll;
class ItemsControll;

// The menu's class-stat controller. Holds the class part of the profile,
// which DataControll fills before switching it on (the scene sets it up
// switched off); its start-up then folds in the last dungeon run's results
// and raises the classes that earned a level. It shows the class screen,
// sells stat level-ups for upgrade experience and coins, switches the
// selected class and hands the class over to a dungeon run.
class UIdataControll : public ComponentOf<UIdataControll>, public ProfileProgress, public ClassStats {
 public:
  static constexpr int kXpPerLevel = 1250;  // class experience a level needs, per class level
  static constexpr int kStatLevelsPerClassLevel = 10;

  std::array<std::string, kClassCount> classNames{kClassNames[0], kClassNames[1], kClassNames[2]};
  int SelectedClass = 0;

  // The stat fields (ClassStats) hold the worn equipment's totals for the
  // selected class, recomputed by UpdateUiStats.

  // The class experience the last level test needed.
  int NeedXpToLevelUp = 0;

  // Set up with the scene.
  Ref<Text> _tNickname;
  Ref<Text> _tDungeon;
  std::vector<Ref<Text>> _tProgressAll;  // [0] level and experience, [1] the stats list
  std::vector<ObjectRef> ButtonsUpp;     // one per stat id, each with a child "price" carrying a text
  ObjectRef PunelWithCompens;            // its child "Panel" has a child "text"
  Ref<Text> countCoinsMarket;
  std::vector<ObjectRef> uiClassSelected;  // one marker per class
  Ref<Text> textClass;
  ObjectRef PunelNotHaveWeapon;
  // The object carrying the lobby's LobbyManager, which starts the runs; when
  // unset, the scene's first LobbyManager.
  ObjectRef LBM;
  // The dungeon leaderboard's identifier on the game services (a setting).
  std::string leaderBoard;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void VisitRefs(RefVisitor& visit) override;

  void SelectedClassSwap(bool isRight);
  void UpdateUiStats();
  // One stat's equipment bonus as shown: whole-number stats as whole numbers.
  std::string isAddStatEq(int idStat) const;
  void UpdatePrices();
  void UpdateButtonPrice(int id, int xp, int coins);
  void UpgradeStat(int idStat);
  // Why the stat cannot be raised now (at its highest for the class's
  // level, or too dear); empty when it can.
  std::string UpgradeRefusal(int idStat) const;
  bool AtItsHighest(int idStat) const;
  // 0 starts the dungeon, any other value the test scene.
  void SaveEqAndClPar(int level);
  void DebugLogParams();

  static void RegisterOperations(OperationRegistry& registry);

 private:
  // Whether any result key was there (and is gone now).
  bool FoldInDungeonResults();
  void ShowCompensation();
  void LevelUpClasses();
  void PostDungeonLevel(int level);
  void ComputeEquipmentBonuses();
  std::string ProgressText() const;
  std::string StatsListText() const;
  void StartRun(const std::string& operation);
  void ShowClassMarker(bool shown);
  char Separator() const;

  Ref<ItemsControll> eq;
  Ref<DataControll> dataControll;
};

}  // namespace gelbound
