/*
 * Draws the random stats of new equipment and the growth of a raised stat. GenerateStat picks a
 * list of rolls by equipment id and writes each drawn value as one StatsText entry; UpgradeStat
 * draws from a second table, indexed by stat id, and adds the result to the present value. Both
 * check their id first, as the table lookups behind them do not.
 */
#include "progression/EquipmentRolls.h"

#include <array>
#include <span>

#include "profile/NumberText.h"
#include "profile/StatTable.h"
#include "progression/StatDraw.h"

namespace gelbound {

namespace {

// Whole casts its bounds to int before drawing and Truncated passes them as they are; both are
// written without a decimal part. Tenth is written as a fractional value.
enum class Draw { Whole, Tenth, Truncated };

// One stat entry of a new piece: its stat id and how its value is drawn.
// The bounds are single-precision, as the draws are.
struct Roll {
  int statId;
  Draw draw;
  float low;
  float high;
};

// Entries in the order they are drawn and written, by equipment id 0 to 11.
constexpr Roll kHp0[] = {{0, Draw::Whole, 30, 40}};
constexpr Roll kHp1[] = {{0, Draw::Whole, 40, 50}, {2, Draw::Tenth, 1, 4}};
constexpr Roll kHp2[] = {{0, Draw::Whole, 50, 70}, {1, Draw::Whole, 5, 10}, {2, Draw::Tenth, 2, 5}};
constexpr Roll kHp3[] = {
    {0, Draw::Whole, 70, 100}, {1, Draw::Whole, 7, 16}, {2, Draw::Tenth, 3, 7}, {3, Draw::Whole, 20, 40}};
constexpr Roll kDefense0[] = {{2, Draw::Tenth, 1, 4}};
constexpr Roll kDefense1[] = {{2, Draw::Tenth, 4, 7}, {9, Draw::Tenth, 0.3f, 1}};
constexpr Roll kDefense2[] = {{0, Draw::Whole, 30, 40}, {2, Draw::Tenth, 1, 4}, {9, Draw::Tenth, 0.5f, 1.4f}};
constexpr Roll kDefense3[] = {
    {0, Draw::Whole, 70, 100}, {2, Draw::Tenth, 3, 7}, {4, Draw::Whole, 2, 5}, {9, Draw::Tenth, 0.9f, 2}};
constexpr Roll kLuck0[] = {{10, Draw::Tenth, 5, 20}};
constexpr Roll kLuck1[] = {{10, Draw::Tenth, 10, 25}, {9, Draw::Tenth, 0.3f, 1}};
constexpr Roll kLuck2[] = {{7, Draw::Tenth, 2, 5}, {8, Draw::Tenth, 10, 40}, {10, Draw::Tenth, 5, 20}};
constexpr Roll kLuck3[] = {
    {7, Draw::Tenth, 5, 14}, {5, Draw::Truncated, 3, 7}, {8, Draw::Tenth, 30, 60}, {9, Draw::Tenth, 0.4f, 1}};
// Every class's weapons (ids 12 to 15, 16 to 19, 20 to 23) share one table, by rarity.
constexpr Roll kWeapon0[] = {{5, Draw::Whole, 20, 30}};
constexpr Roll kWeapon1[] = {{5, Draw::Whole, 30, 50}, {8, Draw::Tenth, 20, 30}};
constexpr Roll kWeapon2[] = {{5, Draw::Whole, 40, 70}, {6, Draw::Tenth, 3, 6}, {7, Draw::Tenth, 3, 5}};
constexpr Roll kWeapon3[] = {
    {5, Draw::Whole, 60, 90}, {6, Draw::Truncated, 4, 8}, {7, Draw::Tenth, 5, 7}, {8, Draw::Tenth, 30, 50}};

constexpr int kEquipmentIds = 24;
constexpr int kFirstWeaponId = 12;

// Four lists to a group, in order of rarity, so the index for ids 0 to 11 is the id itself and the
// shared weapon lists follow from 12.
const std::array<std::span<const Roll>, kFirstWeaponId + 4> kRolls{
    kHp0,   kHp1,   kHp2,   kHp3,   kDefense0, kDefense1, kDefense2, kDefense3,
    kLuck0, kLuck1, kLuck2, kLuck3, kWeapon0,  kWeapon1,  kWeapon2,  kWeapon3,
};

std::span<const Roll> RollsOf(int id) {
  // Folds the three weapon ranges onto one: id 18 gives 12 + (18 - 12) % 4 = 14, which is
  // kWeapon2, the same list as ids 14 and 22.
  return kRolls[id < kFirstWeaponId ? id : kFirstWeaponId + (id - kFirstWeaponId) % 4];
}

void AppendValue(std::string& out, const Roll& roll, char decimalSeparator) {
  switch (roll.draw) {
    case Draw::Whole:
      NumberText::AppendInt(out, StatDraw::Whole(static_cast<int>(roll.low), static_cast<int>(roll.high)));
      break;
    case Draw::Tenth: NumberText::AppendFractional(out, StatDraw::Tenth(roll.low, roll.high), decimalSeparator); break;
    case Draw::Truncated: NumberText::AppendInt(out, StatDraw::Truncated(roll.low, roll.high)); break;
  }
}

// The increment of one equipment level, by stat id.
constexpr std::array<Roll, kStatCount> kLevelUp{{
    {0, Draw::Whole, 10, 15},
    {1, Draw::Whole, 2, 5},
    {2, Draw::Tenth, 2, 4},
    {3, Draw::Whole, 25, 30},
    {4, Draw::Whole, 2, 5},
    {5, Draw::Whole, 5, 10},
    {6, Draw::Tenth, 0.1f, 0.3f},
    {7, Draw::Tenth, 0.1f, 0.5f},
    {8, Draw::Tenth, 15, 20},
    {9, Draw::Tenth, 0.1f, 0.3f},
    {10, Draw::Tenth, 1, 3},
}};

// Returns a number where AppendValue writes text, because UpgradeStat must add it to the old value
// before formatting.
double DrawIncrement(const Roll& roll) {
  switch (roll.draw) {
    case Draw::Whole: return StatDraw::Whole(static_cast<int>(roll.low), static_cast<int>(roll.high));
    case Draw::Tenth: return StatDraw::Tenth(roll.low, roll.high);
    case Draw::Truncated: return StatDraw::Truncated(roll.low, roll.high);
  }
  return 0.0;
}

}  // namespace

std::string EquipmentRolls::GenerateStat(int id, char decimalSeparator) {
  // StatsText walks this text as one entry with the id "ID"; that is no number, so ClassStats adds
  // nothing for it.
  if (id < 0 || id >= kEquipmentIds) return "stID:PARAMw;;";
  std::string out;
  // Id 5 uses kDefense1 and could give "st02:5.5wst09:0.7w;": each roll adds its tag, its value
  // and a "w", and the ";" closes the list.
  for (const Roll& roll : RollsOf(id)) {
    out += kStats[roll.statId].tag;
    AppendValue(out, roll, decimalSeparator);
    out += 'w';
  }
  out += ';';
  return out;
}

std::string EquipmentRolls::UpgradeStat(int idStat, double param, char decimalSeparator) {
  if (idStat < 0 || idStat >= kStatCount) return "0";
  // The sum is written as a fractional number for whole-number stats too. Stat 0 at 70 grows by 10
  // to 14, giving 80 to 84.
  return NumberText::WriteFractional(param + DrawIncrement(kLevelUp[idStat]), decimalSeparator);
}

}  // namespace gelbound
