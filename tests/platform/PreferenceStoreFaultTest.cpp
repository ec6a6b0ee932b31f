#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/FaultyVfs.h"
#include "support/TestDevice.h"

namespace gelbound {
namespace {

using Fault = testing::FaultyVfs::Fault;

// A store on a disk that refuses writes on demand.
class PreferenceStoreFaultTest : public ::testing::Test {
 protected:
  PreferenceStoreFaultTest() {
    Debug::SetEchoToStderr(false);
    testing::FaultyVfs::Get().Set(Fault::None);
    auto opened = SqlitePreferenceStore::Open(folder.File("prefs.sqlite"), testing::FaultyVfs::kName);
    EXPECT_TRUE(opened.store) << opened.error;
    store = std::move(opened.store);
  }
  ~PreferenceStoreFaultTest() override {
    testing::FaultyVfs::Get().Set(Fault::None);
    Debug::SetEchoToStderr(true);
  }
  std::string OnDisk(const std::string& key) {
    for (const PrefEntry& entry : store->StoredEntries()) {
      if (entry.key == key) return entry.type == PrefType::Int ? std::to_string(entry.intValue) : entry.stringValue;
    }
    return "<none>";
  }

  TempFolder folder;
  std::unique_ptr<SqlitePreferenceStore> store;
};

TEST_F(PreferenceStoreFaultTest, ARefusedCommitSaysWhyKeepsTheChangesAndTheDiskAsItWas) {
  const struct {
    Fault fault;
    const char* reason;
  } cases[] = {
      {Fault::DiskFull, "full"},
      {Fault::IoError, "I/O"},
      {Fault::ReadOnly, "readonly"},
  };
  int value = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    testing::FaultyVfs::Get().Set(c.fault);
    store->SetInt("Crystals", ++value);
    EXPECT_FALSE(store->Commit());
    EXPECT_NE(store->CommitFailure().find(c.reason), std::string::npos) << store->CommitFailure();
    EXPECT_EQ(store->GetInt("Crystals"), value) << "the game plays on with it";
    EXPECT_EQ(OnDisk("Crystals"), value == 1 ? "<none>" : std::to_string(value - 1));
    testing::FaultyVfs::Get().Set(Fault::None);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->CommitFailure(), "");
    EXPECT_EQ(OnDisk("Crystals"), std::to_string(value));
  }
}

// --print-prefs shows the disk, not memory, and a failure is no success.
TEST_F(PreferenceStoreFaultTest, PrintedPreferencesAreWhatIsOnDiskAndAFailedCommitIsReported) {
  store->SetInt("Crystals", 5);
  ASSERT_TRUE(store->Commit());
  testing::FaultyVfs::Get().Set(Fault::DiskFull);
  store->SetInt("Crystals", 6);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_FALSE(PrintStoredPrefs(*store, out, err));
  EXPECT_EQ(out.str(), "Crystals\tint\t5\n");
  EXPECT_NE(err.str().find("not saved"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("full"), std::string::npos) << err.str();

  testing::FaultyVfs::Get().Set(Fault::None);
  out.str("");
  err.str("");
  EXPECT_TRUE(PrintStoredPrefs(*store, out, err));
  EXPECT_EQ(out.str(), "Crystals\tint\t6\n");
  EXPECT_EQ(err.str(), "");
}

int LinesWith(const std::string& path, const std::string& part) {
  std::ifstream in(path);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(part) != std::string::npos ? 1 : 0;
  return count;
}

// In every scene: a banner while nothing can be saved, retries every few
// seconds (not a log line per frame), gone at the first commit that lands.
TEST_F(PreferenceStoreFaultTest, WhileNothingCanBeSavedEverySceneShowsWhyAndTheGameRetries) {
  const std::string log = folder.File("gelbound.log");
  Debug::SetLogFile(log);
  testing::TestDevice device;
  {
    Engine engine(*store, device);
    RegisterGameScenes(engine);
    engine.RegisterScene("Plain", [](Scene&) {});
    ASSERT_TRUE(engine.LoadSceneNow("Plain"));
    const auto banner = [&]() -> std::string {
      GameObject* shown = engine.ActiveScene()->Find("SaveFailureBanner/Panel");
      return shown ? shown->GetComponentInChildren<Text>()->text : "<hidden>";
    };
    engine.Tick(1.0 / 60);
    EXPECT_EQ(banner(), "<hidden>");

    testing::FaultyVfs::Get().Set(Fault::DiskFull);
    for (int frame = 0; frame < 600; ++frame) {  // ten seconds, a change every frame
      store->SetInt("frame", frame);
      engine.Tick(1.0 / 60);
    }
    EXPECT_EQ(banner().rfind("Your progress cannot be saved: ", 0), 0u) << banner();
    EXPECT_NE(banner().find("full"), std::string::npos) << banner();
    EXPECT_LE(LinesWith(log, "prefs"), 2) << "the reason once, not a line per frame or per retry";

    testing::FaultyVfs::Get().Set(Fault::None);
    for (int frame = 0; frame < 6 * 60 && banner() != "<hidden>"; ++frame) engine.Tick(1.0 / 60);
    EXPECT_EQ(banner(), "<hidden>");
    EXPECT_EQ(OnDisk("frame"), "599");
  }
  Debug::SetLogFile("");
}

// Frames commit without flushing to the disk (a crash of the game loses
// nothing, a power cut may lose the last moments); a pause, a scene change
// and the quit flush, so a power cut loses at most what came after them.
TEST_F(PreferenceStoreFaultTest, PauseSceneChangeAndQuitFlushToTheDiskAndFramesDoNot) {
  testing::TestDevice device;
  Engine engine(*store, device);
  engine.RegisterScene("Plain", [](Scene&) {});
  ASSERT_TRUE(engine.LoadSceneNow("Plain"));
  const auto syncsDuring = [&](const std::function<void()>& what) {
    store->SetInt("moment", testing::FaultyVfs::Get().Syncs());
    const int before = testing::FaultyVfs::Get().Syncs();
    what();
    return testing::FaultyVfs::Get().Syncs() - before;
  };
  EXPECT_LE(syncsDuring([&] {
              for (int frame = 0; frame < 30; ++frame) {
                store->SetInt("frame", frame);
                engine.Tick(1.0 / 60);
              }
            }),
            1)
      << "at most the log's new header once, not a flush per frame";
  EXPECT_GT(syncsDuring([&] { engine.SetApplicationPaused(true); }), 0) << "pause";
  EXPECT_GT(syncsDuring([&] { engine.LoadSceneNow("Plain"); }), 0) << "scene change";
  EXPECT_GT(syncsDuring([&] { engine.Quit(); }), 0) << "quit";
}

}  // namespace
}  // namespace gelbound
