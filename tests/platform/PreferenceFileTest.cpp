#include "platform/prefs/PreferenceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/FaultyVfs.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;
using Fault = testing::FaultyVfs::Fault;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int SetAside(const std::string& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    count += entry.path().filename().string().find(".damaged-") != std::string::npos;
  }
  return count;
}

class PreferenceFileTest : public ::testing::Test {
 protected:
  PreferenceFileTest() {
    Debug::SetEchoToStderr(false);
    testing::FaultyVfs::Get().Set(Fault::None);
    auto opened = SqlitePreferenceStore::Open(path, testing::FaultyVfs::kName);
    EXPECT_TRUE(opened.store) << opened.error;
    opened.store->SetString("DATA", "0%000000%0%Keeper/ped1deprc5000cecr0");
    opened.store->SetInt("Crystals", 500);
  }
  ~PreferenceFileTest() override {
    testing::FaultyVfs::Get().Set(Fault::None);
    Debug::SetEchoToStderr(true);
  }

  TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
};

// A disk that is full, failing or read-only says nothing about the store on
// it: the store is left where and as it is, the open says why it failed,
// and once the disk is fine again everything is there.
TEST_F(PreferenceFileTest, ADiskErrorAtTheOpenLeavesTheStoreUntouched) {
  const struct {
    Fault fault;
    const char* reason;
  } cases[] = {
      {Fault::DiskFull, "I/O"},  // as SQLite says when the shared memory cannot grow
      {Fault::IoError, "I/O"},
      {Fault::ReadOnly, "readonly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::string before = Contents(path);
    testing::FaultyVfs::Get().Set(c.fault);
    PreferenceFile file = PreferenceFile::Open(path, "20270102-000000", testing::FaultyVfs::kName);
    testing::FaultyVfs::Get().Set(Fault::None);
    EXPECT_FALSE(file.store);
    EXPECT_EQ(file.setAsideAs, "");
    EXPECT_NE(file.error.find(c.reason), std::string::npos) << file.error;
    EXPECT_EQ(SetAside(folder.Path()), 0);
    EXPECT_TRUE(Contents(path) == before) << "the store as it was";

    PreferenceFile again = PreferenceFile::Open(path, "20270102-000001", testing::FaultyVfs::kName);
    ASSERT_TRUE(again.store) << again.error;
    EXPECT_EQ(again.store->GetString("DATA"), "0%000000%0%Keeper/ped1deprc5000cecr0");
    EXPECT_EQ(again.store->GetInt("Crystals"), 500);
  }
}

}  // namespace
}  // namespace gelbound
