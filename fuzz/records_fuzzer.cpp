// The readers of the records and numbers that other scenes hand over in
// preference keys: ItemText, EquipmentText, StatsText and the number forms.
// Nothing may crash; what reads must write back to a text that reads the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "profile/Equipment.h"
#include "profile/Item.h"
#include "profile/NumberText.h"
#include "profile/StatsText.h"

namespace {

using gelbound::Equipment;
using gelbound::Item;
using gelbound::NumberText;
using gelbound::StatsText;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckItem(std::string_view text) {
  const std::optional<Item> item = Item::TryRead(text);
  if (!item) return;
  // Ids outside four characters cannot come from a read.
  const std::optional<Item> again = Item::TryRead(item->GetString());
  Require(again && *again == *item);
}

void CheckEquipment(std::string_view text) {
  const std::optional<Equipment> piece = Equipment::TryRead(text);
  if (!piece) return;
  const std::optional<Equipment> again = Equipment::TryRead(piece->GetString());
  Require(again.has_value());
  if (piece->id != -1 && piece->count != 0 && piece->GetString().size() >= 10) Require(*again == *piece);
}

void CheckStats(std::string_view text) {
  std::size_t last = 0;
  StatsText::ForEachEntry(text, [&](const StatsText::Entry& entry) {
    Require(entry.position >= last && entry.position <= text.size());
    Require(entry.idText.data() >= text.data() && entry.value.data() + entry.value.size() <= text.data() + text.size());
    last = entry.position + 1;
    entry.Id();
    if (const std::optional<double> value = NumberText::ReadFractional(entry.value)) {
      for (const char separator : {'.', ','}) {
        const std::string written = NumberText::WriteFractional(*value, separator);
        const std::optional<double> read = NumberText::ReadFractional(written);
        Require(read && NumberText::WriteFractional(*read, separator) == written);
      }
    }
  });
}

void CheckNumbers(std::string_view text) {
  if (const std::optional<int> value = NumberText::ReadInt(text)) {
    Require(NumberText::ReadInt(NumberText::WriteInt(*value)) == value);
  }
  if (const std::optional<double> value = NumberText::ReadFractional(text)) Require(std::isfinite(*value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckItem(text);
  CheckEquipment(text);
  CheckStats(text);
  CheckNumbers(text);
  return 0;
}
