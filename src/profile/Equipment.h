#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "profile/Item.h"

namespace gelbound {

// A piece of equipment: an Item whose count is its level, and its stat
// bonuses as a StatsText. Its text, the EquipmentText, is the ItemText with
// the stats in place of the final ";" ("#0020c1est05:15w;"). An empty piece
// (id -1, count 0, no stats) stands for no piece at all, in a worn slot or in
// the inventory, and is written "#w;".
class Equipment : public Item {
 public:
  std::string stats;

  Equipment() = default;
  Equipment(int id, int count, std::string stats) : Item(id, count), stats(std::move(stats)) {}
  // Reads an EquipmentText by position: "#w;" and any text shorter than ten
  // characters are an empty piece. Throws TextReadError when the id or the
  // level is not a whole number.
  explicit Equipment(std::string_view value);

  static std::optional<Equipment> TryRead(std::string_view value, TextReadError* error = nullptr);
  static Equipment Empty() { return Equipment(-1, 0, ""); }

  // "#w;" when the id is -1 or the level 0: such a piece is no piece.
  std::string GetString() const override;
  void AppendString(std::string& out) const override;

  bool operator==(const Equipment& other) const { return Item::operator==(other) && stats == other.stats; }
};

}  // namespace gelbound
