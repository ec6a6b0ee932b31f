/*
 * Decides how a dungeon run ends and what it pays. Awake fixes the level; ExitReward, set off by
 * the player entering the trigger, draws resources and equipment as texts, stores them with coins
 * and experience in the preferences, fills the panel and stops time. A death is only recorded by
 * Fell; outside the test room, Leave then goes on to DieInDungeon for the smaller pay. The ended
 * field ties these paths together, and GoToMenu sets time running again before it loads the menu.
 */
#include "dungeon/EndDungeonControll.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "dungeon/DungeonLevel.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/Item.h"
#include "profile/NumberText.h"
#include "profile/PrefKeys.h"
#include "profile/SaturatingInt.h"
#include "progression/ChildWidget.h"
#include "progression/EquipmentRolls.h"
#include "run/MovePlayer.h"

namespace gelbound {

namespace {

// Equipment ids come in groups of one per rarity, rarity being id mod kRarities.
constexpr int kRarities = 4;
constexpr int kHighestRarity = 3;
// Ids whose remainder by kRarities is 0, then those whose remainder is 3: id 8 has the lowest
// rarity and id 11 the highest.
constexpr std::array<int, 6> kLowestRarityIds{0, 4, 8, 12, 16, 20};
constexpr std::array<int, 6> kHighestRarityIds{3, 7, 11, 15, 19, 23};

// Characters 1 to 4 of an item or equipment text: its id.
std::optional<int> IdOf(std::string_view entry) {
  if (entry.size() < 5) return std::nullopt;
  return NumberText::ReadInt(entry.substr(1, 4));
}

// The amount of a resource entry: from character 6 up to its "e".
int AmountOf(std::string_view entry) {
  if (entry.size() < 6) return 0;
  // Without an "e" the amount runs to the end of the entry. An amount that cannot be read counts
  // as 0.
  const std::size_t e = entry.find('e', 6);
  return NumberText::ReadInt(entry.substr(6, e == std::string_view::npos ? std::string_view::npos : e - 6)).value_or(0);
}

std::string Joined(const std::vector<std::string>& entries) {
  std::string all;
  for (const std::string& entry : entries) all += entry;
  return all;
}

template <std::size_t N>
int AnyOf(const std::array<int, N>& ids) {
  // Range leaves out its upper bound, so N itself is not drawn and the index stays inside the
  // array.
  return ids[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

void EndDungeonControll::VisitRefs(RefVisitor& visit) { visit(EndPanelRewards, rewText, Content, startTextDungeon); }

void EndDungeonControll::Awake() {
  // Read before any start-up, so the run's summary leads with its level.
  Dungeon = HandedDungeonLevel(Prefs(), "EndDungeonControll");
  RunSummary& summary = GetEngine().Summary();
  summary.Set("dungeon", Dungeon);
  summary.Set("exp", 0);
  summary.Set("kills", 0);
}

void EndDungeonControll::Start() {
  if (startTextDungeon) startTextDungeon->text = Placed(Tr("Dungeon: %1"), {std::to_string(Dungeon)});
}

const MovePlayer* EndDungeonControll::Player() const {
  GameObject* playerObject = GetScene().FindWithTag("Player");
  return playerObject ? playerObject->GetComponent<MovePlayer>() : nullptr;
}

void EndDungeonControll::Report(const MovePlayer& player) {
  RunSummary& summary = GetEngine().Summary();
  summary.Set("exp", player.Exp);
  summary.Set("kills", player.countKillsMobs);
}

// A number outside Drop is ignored, so Drop's length limits which kinds can yield their own
// resource.
void EndDungeonControll::MarkDrop(int numberMob) {
  if (numberMob >= 0 && static_cast<std::size_t>(numberMob) < Drop.size())
    Drop[static_cast<std::size_t>(numberMob)] = true;
}

void EndDungeonControll::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject()->CompareTag("Player")) ExitReward();
}

int EndDungeonControll::Coins(int exp, double luck) {
  // Whole steps of 260 experience; below the first step the pay is a flat 100, which also keeps n
  // = 0 out of the division. With exp 520 and luck 10, n is 2, t is trunc(60 / 2) = 30 and the pay
  // is 3100.
  const int n = exp / 260;
  if (n == 0) return 100;
  const double t = std::trunc((luck + 50.0) / n);
  return RewardInRange(100.0 * t + 100.0);
}

void EndDungeonControll::ExitReward() {
  if (Ended()) return;
  // Set before anything is drawn or paid, so that entering the trigger again finds the run ended
  // and returns at once.
  ended = Ending::Exit;
  PreferenceStore& prefs = Prefs();
  // Read before the draws, because both generators and Coins depend on it. A text that cannot be
  // read counts as a Luck of 0.
  Luck = NumberText::ReadFractional(pref::Luck.Get(prefs)).value_or(0.0);
  GenerateResours();
  GenerateEquipments();
  const std::string resources = Joined(newResourses);
  const std::string equipment = Joined(newEquipments);
  pref::AddNewResourses.Set(prefs, resources);
  pref::AddNewEquipments.Set(prefs, equipment);

  // Without a player in the scene the exit still pays, with an experience of 0: no class or
  // upgrade experience and 100 coins.
  const MovePlayer* player = Player();
  const int exp = player ? player->Exp : 0;
  const int xpc = ClassExperience(exp);
  const int xpu = UpgradeExperience(exp);
  const int coins = Coins(exp, Luck);
  pref::newEXPC.Set(prefs, xpc);
  pref::newEXPU.Set(prefs, xpu);
  pref::newCOINS.Set(prefs, coins);
  pref::newDungeon.Set(prefs, SaturatingAdd(Dungeon, 1));
  GetEngine().Events().Emit("dungeonExit", {{"exp", exp},
                                            {"luck", Luck},
                                            {"coins", coins},
                                            {"xpc", xpc},
                                            {"xpu", xpu},
                                            {"resources", resources},
                                            {"equipment", equipment}});
  RunSummary& summary = GetEngine().Summary();
  summary.Set("exit", 1);
  summary.Set("coins", coins);
  summary.Set("end", "exit");

  RewardsUI(coins, xpc, xpu);
  SetShown(EndPanelRewards.get(), true);
  Time::timeScale = 0.0f;
}

void EndDungeonControll::GenerateResours() {
  // A Luck beyond the int range rounds to the end of it.
  const double rounded = std::clamp(std::nearbyint(Luck), static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  const int r = static_cast<int>(rounded);
  // One above the largest amount. A Luck of 23 gives 23 / 5 + 5 = 9, so amounts from 1 to 8; a
  // Luck below 5 leaves amounts from 1 to 4.
  const int m = std::max(5, r / 5 + 5);
  const std::size_t drops = Drop.size();
  for (std::size_t i = 0; i < UIresours.size(); ++i) {
    const int amount = Random::Range(1, m);
    int id;
    // A kind that was killed yields the resource of its own index. Indexes beyond Drop's length
    // each yield a random gem, whatever was killed. At level 6 the gem range is 9 up to, but not
    // including, 12.
    if (i < drops && Drop[i]) {
      id = static_cast<int>(i);
    } else if (i > drops) {
      id = Random::Range(kFirstGem, Dungeon / 3 + 10);
    } else {
      continue;
    }
    // From level 12 on the gem draw can exceed kHighestResource; such a draw becomes the highest
    // resource.
    AddResoursToInv(Item(std::min(id, kHighestResource), amount).GetString());
  }
}

void EndDungeonControll::AddResoursToInv(const std::string& data) {
  const std::optional<int> id = IdOf(data);
  // Keeps one entry per readable id: drawing the same resource with amounts 3 and 4 leaves a
  // single entry of 7. The sum stops at the int limit instead of overflowing. A text without a
  // readable id is appended as it is.
  for (auto entry = newResourses.rbegin(); entry != newResourses.rend(); ++entry) {
    if (id && IdOf(*entry) == id) {
      *entry = Item(*id, SaturatingAdd(AmountOf(*entry), AmountOf(data))).GetString();
      return;
    }
  }
  newResourses.push_back(data);
}

int EndDungeonControll::EquipmentLuckDigit() const {
  // The leading digit of Luck / 100 written out: Luck / 100 rounded down
  // while Luck is below 1000. The whole part is written, so that a tiny
  // Luck (written in exponent form) still counts as 0.
  const double scaled = Luck / 100.0;
  // Written as a negated comparison so that NaN is caught together with a negative Luck; both
  // count as 0.
  if (!(scaled >= 0.0)) return 0;
  const std::string whole = NumberText::WriteFractional(std::floor(scaled), '.');
  // Luck 250 gives 2, while Luck 1500 gives "15" and so its first digit, 1.
  return whole[0] >= '0' && whole[0] <= '9' ? whole[0] - '0' : 0;
}

int EndDungeonControll::EquipmentId(int t, int l) const {
  int id;
  // The value -1 is no luck digit but GenerateEquipments' sign to draw from the highest rarity.
  if (t == -1) {
    id = AnyOf(kHighestRarityIds);
  } else if (Dungeon > 4) {
    id = Random::Range(t, l);
    // The highest rarity is moved down within its group of four, by level: at level 5, id 7
    // becomes 7 - 3 + 2 = 6.
    if (id % kRarities == kHighestRarity) id = id - kHighestRarity + Dungeon % 3;
    if (id > l) id = l / 3;
  } else {
    id = AnyOf(kLowestRarityIds);
  }
  // The fixed id lists may reach past the pictures the scene has set. With 20 pictures, a drawn id
  // of 20 becomes 19.
  return id >= l ? l - 1 : id;
}

void EndDungeonControll::GenerateEquipments() {
  const int l = static_cast<int>(UIitems.size());
  int t = EquipmentLuckDigit();
  // The loop below includes count, so one piece more than count is made: with t = 0 the draw is 3
  // or 4 and the run yields 4 or 5 pieces. The draw must use t before the next line can turn it
  // into -1.
  const int count = Random::Range(3, t + 5);
  if (t > l) t = -1;
  for (int n = 0; n <= count; ++n) {
    const int id = EquipmentId(t, l);
    std::string entry = Item(id, 1).GetString();
    entry.pop_back();  // the stats text follows the "e" in place of ";"
    newEquipments.push_back(entry + GenerateStat(id));
  }
}

std::string EndDungeonControll::GenerateStat(int id) const {
  return EquipmentRolls::GenerateStat(id, GetEngine().GetDevice().DecimalSeparator());
}

GameObject* EndDungeonControll::AddCell(const GameObject* cellTemplate, int id,
                                        const std::vector<std::string>& pictures) {
  if (!cellTemplate) return nullptr;
  GameObject* cell = GetScene().Instantiate(cellTemplate, Content ? &Content->transform : nullptr);
  // The cell is kept even if it has no "Image" child or the id has no picture; it then shows what
  // the template shows. Callers pass -1 for an unreadable id, which fails the range test here.
  if (Image* image = ChildComponent<Image>(cell, "Image");
      image && id >= 0 && static_cast<std::size_t>(id) < pictures.size()) {
    image->sprite = pictures[static_cast<std::size_t>(id)];
  }
  return cell;
}

void EndDungeonControll::RewardsUI(int coins, int xpc, int xpu) {
  if (rewText) {
    rewText->text = Placed(Tr("Dungeon level up!\n\nCOINS: %1\nxp CLASS: %2\nxp upgrade: %3"),
                           {std::to_string(coins), std::to_string(xpc), std::to_string(xpu)});
  }
  for (const std::string& reward : newEquipments) {
    if (GameObject* cell = AddCell(Inv_Eq, IdOf(reward).value_or(-1), UIitems)) InventoryObjects.push_back(cell);
  }
  for (const std::string& reward : newResourses) {
    const std::optional<int> id = IdOf(reward);
    GameObject* cell = AddCell(Inv_Res, id.value_or(-1), UIresours);
    if (!cell) continue;
    if (id) SetChildText(cell, "count", "x" + std::to_string(AmountOf(reward)));
    ResoursesObjects.push_back(cell);
  }
}

// Marking the death closes the exit, since ExitReward returns once the run has ended. The pay
// waits until DieInDungeon is called.
void EndDungeonControll::Fell(MovePlayer& /*player*/) { ended = Ending::Death; }

void EndDungeonControll::Leave(MovePlayer& /*player*/) {
  if (testRoom) {
    GoToMenu();
  } else {
    DieInDungeon();
  }
}

void EndDungeonControll::DieInDungeon() {
  // The exit has paid for this run: no death pays after it.
  if (ended == Ending::Exit) return GoToMenu();
  // Leaving the dungeon from its pause panel costs what a death does.
  GetEngine().Summary().Set("end", ended == Ending::Death ? "died" : "left");
  // Set after the summary line above, which needs the old value to tell a death from a walk-out.
  ended = Ending::Death;
  PreferenceStore& prefs = Prefs();
  pref::dieInDungeon.Set(prefs, 0);
  // The pay grows with the level alone: level 3 gives 150 class experience, 225 upgrade experience
  // and 75 coins.
  pref::newEXPC.Set(prefs, RewardInRange(Dungeon * 50.0));
  pref::newEXPU.Set(prefs, RewardInRange(Dungeon * 75.0));
  pref::newCOINS.Set(prefs, RewardInRange(Dungeon * 25.0));
  // The count is kept in the preferences across runs. Every third death resets it to 0 and lowers
  // the level by one, so level 5 becomes 4. On level 1 the count is reset too, but no new level is
  // written and the event carries null.
  int deaths = pref::cd.Get(prefs) + 1;
  nlohmann::ordered_json lowered = nullptr;
  if (deaths >= 3) {
    deaths = 0;
    if (Dungeon > 1) {
      pref::newDungeon.Set(prefs, Dungeon - 1);
      lowered = Dungeon - 1;
    }
  }
  pref::cd.Set(prefs, deaths);
  GetEngine().Events().Emit("dieInDungeon", {{"cd", deaths}, {"newDungeon", lowered}});
  GoToMenu();
}

void EndDungeonControll::GoToMenu() {
  // ExitReward leaves the time scale at 0; without this line the menu would start with time
  // stopped.
  Time::timeScale = 1.0f;
  SceneManager::LoadScene("menu");
}

void EndDungeonControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<EndDungeonControll>("EndDungeonControll")
      .Op("GoToMenu", &EndDungeonControll::GoToMenu)
      .Op("DieInDungeon", &EndDungeonControll::DieInDungeon);
}

}  // namespace gelbound
