/*
 * Keeps values in a hash map, with a list of pointers to the slots changed since the last commit.
 * Write and Erase record through MarkChanged, Changes sorts the list for a store to write, and
 * MarkCommitted then empties it. What Changes returns points into the map, so it must be used
 * before the next EraseAll or MarkCommitted.
 */
#include "platform/prefs/PrefTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace gelbound {

namespace {

bool Same(const PrefTable::Value& a, const PrefTable::Value& b) {
  if (a.index() != b.index()) return false;
  // With ==, a held NaN would differ from itself and each rewrite of it would count as a change.
  if (const float* f = std::get_if<float>(&a)) {
    std::uint32_t bitsA = 0;
    std::uint32_t bitsB = 0;
    std::memcpy(&bitsA, f, sizeof bitsA);
    std::memcpy(&bitsB, &std::get<float>(b), sizeof bitsB);
    return bitsA == bitsB;
  }
  return a == b;
}

// Value alternatives after std::monostate are in PrefType's order.
PrefType TypeOfValue(const PrefTable::Value& value) { return static_cast<PrefType>(value.index() - 1); }
// The cast in TypeOfValue relies on this order: a float sits at index 2 and becomes PrefType(1),
// which must be PrefType::Float. Reordering either list stops the build here.
static_assert(std::is_same_v<std::variant_alternative_t<size_t(PrefType::Int) + 1, PrefTable::Value>, int> &&
              std::is_same_v<std::variant_alternative_t<size_t(PrefType::Float) + 1, PrefTable::Value>, float> &&
              std::is_same_v<std::variant_alternative_t<size_t(PrefType::String) + 1, PrefTable::Value>, std::string>);

}  // namespace

const PrefTable::Value* PrefTable::Find(const std::string& key) const {
  auto it = slots_.find(key);
  // A deletion marker reads as an absent key, which keeps Has, Get and TypeOf in agreement.
  if (it == slots_.end() || std::holds_alternative<std::monostate>(it->second.value)) return nullptr;
  return &it->second.value;
}

std::optional<PrefType> PrefTable::TypeOf(const std::string& key) const {
  const Value* value = Find(key);
  if (!value) return std::nullopt;
  return TypeOfValue(*value);
}

void PrefTable::MarkChanged(Slots::value_type& slot) {
  // The flag lists a slot once however often it changes. A duplicate would repeat the key in
  // Changes and make MarkCommitted read a slot it had already erased.
  if (slot.second.changed) return;
  slot.second.changed = true;
  changed_.push_back(&slot);
}

void PrefTable::Write(const std::string& key, Value&& value) {
  auto [it, added] = slots_.try_emplace(key);
  Value& held = it->second.value;
  // The comparison is with the value held now, not the committed one: going from 5 to 6 and back
  // to 5 stays marked. A deletion marker differs in kind from any value, so setting a deleted key
  // again is always written.
  if (!added && Same(held, value)) return;
  held = std::move(value);
  MarkChanged(*it);
}

void PrefTable::Erase(const std::string& key) {
  auto it = slots_.find(key);
  if (it == slots_.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
  // A key first written since the last commit leaves a marker as well, so Changes can report the
  // deletion of a key that was never committed.
  it->second.value = std::monostate{};
  MarkChanged(*it);
}

void PrefTable::EraseAll() {
  slots_.clear();
  // These pointers lead into the slots just cleared, so the two must be emptied together. Later
  // writes are listed afresh while erasedAll_ stays set.
  changed_.clear();
  erasedAll_ = true;
}

void PrefTable::Load(std::string key, Value value) {
  // Storing it would leave a deletion marker that is not in changed_, which MarkCommitted would
  // never remove.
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
  // Keys of a frame tend to share a long beginning ("arena.wave.", "item.").
  // Past that shared part, the next eight bytes as one big-endian number
  // order almost every pair; only equal numbers compare whole keys.
  size_t shared = changed_.empty() ? 0 : changed_.front()->first.size();
  for (const Slots::value_type* slot : changed_) {
    const std::string& key = slot->first;
    const std::string& first = changed_.front()->first;
    // Cutting to this key's length first keeps mismatch from reading past the end of a shorter
    // key.
    shared = std::min(shared, key.size());
    shared =
        size_t(std::mismatch(first.begin(), first.begin() + std::ptrdiff_t(shared), key.begin()).first - first.begin());
  }
  struct Keyed {
    std::uint64_t order;
    const Slots::value_type* slot;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(changed_.size());
  for (const Slots::value_type* slot : changed_) {
    const std::string& key = slot->first;
    std::uint64_t order = 0;
    // For "item.a" and "item.b" the shared part is 5 bytes, so the numbers begin with the bytes of
    // a and b. The first byte lands highest, unsigned as in string comparison, and a key that ends
    // early is padded with zeros, which puts it before its longer neighbours.
    for (size_t i = shared; i < shared + 8; ++i) {
      order = order << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    keyed.push_back({order, slot});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.slot->first < b.slot->first;
  });

  std::vector<Change> changes;
  changes.reserve(keyed.size());
  for (const Keyed& k : keyed) changes.push_back({&k.slot->first, &k.slot->second.value});
  return changes;
}

void PrefTable::MarkCommitted() {
  for (Slots::value_type* slot : changed_) slot->second.changed = false;
  for (Slots::value_type* slot : changed_) {
    // Erasing one element leaves the other pointers in changed_ valid, and no slot is listed
    // twice, so none is read after it is gone.
    if (std::holds_alternative<std::monostate>(slot->second.value)) slots_.erase(slots_.find(slot->first));
  }
  changed_.clear();
  erasedAll_ = false;
}

}  // namespace gelbound
