#include "platform/prefs/PrefTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace gelbound {

namespace {

bool Same(const PrefTable::Value& a, const PrefTable::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Value alternatives after std::monostate are in PrefType's order.
PrefType TypeOfValue(const PrefTable::Value& value) { return static_cast<PrefType>(value.index() - 1); }
static_assert(std::is_same_v<std::variant_alternative_t<size_t(PrefType::Int) + 1, PrefTable::Value>, int> &&
              std::is_same_v<std::variant_alternative_t<size_t(PrefType::Float) + 1, PrefTable::Value>, float> &&
              std::is_same_v<std::variant_alternative_t<size_t(PrefType::String) + 1, PrefTable::Value>, std::string>);

}  // namespace

const PrefTable::Value* PrefTable::Find(const std::string& key) const {
  auto it = slots_.find(key);
  if (it == slots_.end() || std::holds_alternative<std::monostate>(it->second.value)) return nullptr;
  return &it->second.value;
}

std::optional<PrefType> PrefTable::TypeOf(const std::string& key) const {
  const Value* value = Find(key);
  if (!value) return std::nullopt;
  return TypeOfValue(*value);
}

void PrefTable::MarkChanged(Slots::value_type& slot) {
  if (slot.second.changed) return;
  slot.second.changed = true;
  changed_.push_back(&slot);
}

void PrefTable::Write(const std::string& key, Value&& value) {
  auto [it, added] = slots_.try_emplace(key);
  Value& held = it->second.value;
  if (!added && Same(held, value)) return;
  held = std::move(value);
  MarkChanged(*it);
}

void PrefTable::Erase(const std::string& key) {
  auto it = slots_.find(key);
  if (it == slots_.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
  it->second.value = std::monostate{};
  MarkChanged(*it);
}

void PrefTable::EraseAll() {
  slots_.clear();
  changed_.clear();
  erasedAll_ = true;
}

void PrefTable::Load(std::string key, Value value) {
  if (std::holds_alternative<std::monostate>(value)) return;
  slots_[std::move(key)].value = std::move(value);
}

std::vector<PrefEntry> PrefTable::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(slots_.size());
  for (const auto& [key, slot] : slots_) {
    if (std::holds_alternative<std::monostate>(slot.value)) continue;
    PrefEntry& entry = entries.emplace_back();
    entry.key = key;
    entry.type = TypeOfValue(slot.value);
    if (const int* i = std::get_if<int>(&slot.value)) entry.intValue = *i;
    if (const float* f = std::get_if<float>(&slot.value)) entry.floatValue = *f;
    if (const std::string* s = std::get_if<std::string>(&slot.value)) entry.stringValue = *s;
  }
  std::sort(entries.begin(), entries.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return entries;
}

std::vector<PrefTable::Change> PrefTable::Changes() const {
  std::vector<Change> changes;
  changes.reserve(changed_.size());
  for (const Slots::value_type* slot : changed_) changes.push_back({&slot->first, &slot->second.value});
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return *a.key < *b.key; });
  return changes;
}

void PrefTable::MarkCommitted() {
  for (Slots::value_type* slot : changed_) slot->second.changed = false;
  for (Slots::value_type* slot : changed_) {
    if (std::holds_alternative<std::monostate>(slot->second.value)) slots_.erase(slots_.find(slot->first));
  }
  changed_.clear();
  erasedAll_ = false;
}

}  // namespace gelbound
