#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "TempFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace gelbound {
namespace {

using Value = std::variant<int, float, std::string>;

void Write(PreferenceStore& store, const std::string& key, const Value& value) {
  if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Defaults no case writes, so a read that fell back is told from one that did not.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "default";

// Reads `key` every way and checks that exactly the kind of `expected`
// answers with it, the others with their defaults.
void ExpectHolds(const PreferenceStore& store, const std::string& key, const Value& expected) {
  SCOPED_TRACE("key \"" + key + "\"");
  ASSERT_TRUE(store.HasKey(key));
  EXPECT_EQ(store.TypeOf(key), static_cast<PrefType>(expected.index()));
  const int* i = std::get_if<int>(&expected);
  const float* f = std::get_if<float>(&expected);
  const std::string* s = std::get_if<std::string>(&expected);
  EXPECT_EQ(store.GetInt(key, kIntDefault), i ? *i : kIntDefault);
  const float readFloat = store.GetFloat(key, kFloatDefault);
  if (f && std::isnan(*f)) {
    EXPECT_TRUE(std::isnan(readFloat));
  } else {  // by bits: -0.0 is not 0.0 and the nearest double is not the float
    EXPECT_EQ(std::bit_cast<std::uint32_t>(readFloat), std::bit_cast<std::uint32_t>(f ? *f : kFloatDefault))
        << readFloat;
  }
  EXPECT_EQ(store.GetString(key, kStringDefault), s ? *s : kStringDefault);
}

void ExpectMissing(const PreferenceStore& store, const std::string& key) {
  EXPECT_FALSE(store.HasKey(key)) << key;
  EXPECT_EQ(store.TypeOf(key), std::nullopt) << key;
  EXPECT_EQ(store.GetInt(key, kIntDefault), kIntDefault) << key;
  EXPECT_EQ(store.GetString(key, kStringDefault), kStringDefault) << key;
}

std::vector<std::string> Keys(const PreferenceStore& store) {
  std::vector<std::string> keys;
  for (const PrefEntry& entry : store.Entries()) keys.push_back(entry.key);
  return keys;
}

enum class StoreKind { Memory, Sqlite };

// Every behaviour of the interface, on each store. The file store is also
// checked after it is closed (its destructor committing whatever is pending)
// and opened again, so each case doubles as a persistence case.
class PreferenceStoreBehaviour : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = Make(); }

  std::unique_ptr<PreferenceStore> Make() {
    if (GetParam() == StoreKind::Memory) return std::make_unique<MemoryPreferenceStore>();
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder_.File("prefs.sqlite"));
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
  }

  template <typename Check>
  void CheckNowAndReopened(Check check) {
    {
      SCOPED_TRACE("as written");
      check(*store_);
    }
    if (GetParam() == StoreKind::Sqlite) {
      store_.reset();
      store_ = Make();
      ASSERT_TRUE(store_);
      SCOPED_TRACE("reopened");
      EXPECT_FALSE(store_->HasPendingChanges());
      check(*store_);
    }
  }

  TempFolder folder_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreBehaviour, KeysHoldTheKindAndValueLastWritten) {
  struct Case {
    std::string key;
    std::vector<Value> writes;  // the last one is what the key holds
  };
  const std::vector<Case> cases = {
      {"zero", {0}},
      {"intMin", {INT_MIN}},
      {"intMax", {INT_MAX}},
      {"tenth", {0.1f}},
      {"negativeZero", {-0.0f}},
      {"tiniest", {std::numeric_limits<float>::denorm_min()}},
      {"largest", {std::numeric_limits<float>::max()}},
      {"infinity", {-std::numeric_limits<float>::infinity()}},
      {"nan", {std::numeric_limits<float>::quiet_NaN()}},
      {"empty", {std::string()}},
      {"russian", {std::string("Привет, мир — ёжик 🦔")}},
      {"nulInside", {std::string("a\0b", 3)}},
      {"quoted", {std::string("'); DROP TABLE prefs; --")}},
      {"ключ с пробелом", {7}},
      {"", {std::string("empty key")}},
      {"intThenString", {5, std::string("5")}},
      {"stringThenFloat", {std::string("x"), 2.5f}},
      {"floatThenInt", {2.5f, 3}},
      {"zeroThenNegativeZero", {0.0f, -0.0f}},
  };
  for (const Case& c : cases) {
    for (const Value& value : c.writes) Write(*store_, c.key, value);
  }
  CheckNowAndReopened([&](const PreferenceStore& store) {
    for (const Case& c : cases) ExpectHolds(store, c.key, c.writes.back());
    EXPECT_EQ(store.Entries().size(), cases.size());
    ExpectMissing(store, "never written");
  });
}

TEST_P(PreferenceStoreBehaviour, EntriesAreSortedAndDeletesRemoveKeys) {
  for (const std::string key : {"b", "я", "A", "a", "Z1", "ab", "ё"}) store_->SetInt(key, 1);
  store_->DeleteKey("b");  // deleted and written again before any commit
  store_->SetString("b", "bee");
  store_->DeleteKey("ab");  // never reached the disk
  store_->DeleteKey("never written");
  CheckNowAndReopened([](const PreferenceStore& store) {
    // Byte order of the UTF-8 keys (я is D1 8F, ё is D1 91).
    EXPECT_EQ(Keys(store), (std::vector<std::string>{"A", "Z1", "a", "b", "я", "ё"}));
    const std::vector<PrefEntry> entries = store.Entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[3].type, PrefType::String);
    EXPECT_EQ(entries[3].stringValue, "bee");
    EXPECT_EQ(entries[0].type, PrefType::Int);
    EXPECT_EQ(entries[0].intValue, 1);
    ExpectMissing(store, "ab");
  });

  // Deleting everything, then writing within the same frame: the new key
  // survives the wipe.
  store_->DeleteAll();
  store_->SetFloat("after", 1.5f);
  CheckNowAndReopened([](const PreferenceStore& store) {
    EXPECT_EQ(Keys(store), (std::vector<std::string>{"after"}));
    ExpectHolds(store, "after", 1.5f);
    ExpectMissing(store, "b");
  });

  store_->DeleteAll();
  CheckNowAndReopened([](const PreferenceStore& store) { EXPECT_TRUE(store.Entries().empty()); });
}

// A frame may change any number of keys; the file store writes them many
// rows per statement, so counts around its batch sizes matter.
TEST_P(PreferenceStoreBehaviour, FramesOfAnySizeArriveWhole) {
  for (const int count : {1, 7, 8, 9, 64, 65, 200, 300}) {
    SCOPED_TRACE(std::to_string(count) + " keys");
    for (int i = 0; i < count; ++i) {
      const std::string key = "n" + std::to_string(i);
      if (i % 3 == 2) {
        store_->SetString(key, std::to_string(count));
      } else {
        store_->SetInt(key, count * 1000 + i);
      }
    }
    CheckNowAndReopened([count](const PreferenceStore& store) {
      for (int i = 0; i < count; ++i) {
        const std::string key = "n" + std::to_string(i);
        ExpectHolds(store, key, i % 3 == 2 ? Value(std::to_string(count)) : Value(count * 1000 + i));
      }
    });
  }
  EXPECT_EQ(store_->Entries().size(), 300u);
}

// The engine commits only frames that changed something, so writes that
// change nothing must not count as changes.
TEST_P(PreferenceStoreBehaviour, OnlyRealChangesArePending) {
  EXPECT_FALSE(store_->HasPendingChanges());
  store_->SetInt("n", 1);
  store_->SetFloat("f", -0.0f);
  store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store_->SetString("s", "текст");
  EXPECT_TRUE(store_->HasPendingChanges());
  EXPECT_TRUE(store_->Commit());
  EXPECT_FALSE(store_->HasPendingChanges());

  store_->SetInt("n", 1);
  store_->SetFloat("f", -0.0f);
  store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store_->SetString("s", "текст");
  store_->DeleteKey("missing");
  EXPECT_FALSE(store_->HasPendingChanges());

  const std::vector<void (*)(PreferenceStore&)> changes = {
      [](PreferenceStore& s) { s.SetInt("n", 2); },
      [](PreferenceStore& s) { s.SetFloat("n", 2.0f); },  // same number, other kind
      [](PreferenceStore& s) { s.SetFloat("f", 0.0f); },
      [](PreferenceStore& s) { s.SetString("s", "текст!"); },
      [](PreferenceStore& s) { s.DeleteKey("s"); },
      [](PreferenceStore& s) { s.DeleteAll(); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i](*store_);
    EXPECT_TRUE(store_->HasPendingChanges()) << "change " << i;
    EXPECT_TRUE(store_->Commit()) << "change " << i;
    EXPECT_FALSE(store_->HasPendingChanges()) << "change " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreBehaviour, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                           return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
                         });

TEST(SqlitePreferenceStore, OpenExplainsWhatIsNotAStore) {
  TempFolder folder;
  std::ofstream(folder.File("garbage.sqlite")) << std::string(4096, 'x');
  const std::vector<std::string> paths = {
      folder.File("no such folder/prefs.sqlite"),
      folder.File("garbage.sqlite"),
      folder.Path(),
  };
  for (const std::string& path : paths) {
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path);
    EXPECT_FALSE(opened.store) << path;
    EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
  }
}

}  // namespace
}  // namespace gelbound
