#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"

namespace gelbound {
namespace {

using testing::Child;
using testing::SignalReady;

std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::string& path) {
  SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path);
  EXPECT_TRUE(opened.store) << opened.error;
  return std::move(opened.store);
}

TEST(SqlitePreferenceStoreCrash, KillLosesOnlyWhatWasNotCommitted) {
  TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Child child([&](int readyFd) {
    auto store = SqlitePreferenceStore::Open(path).store;
    if (!store) return 2;
    store->SetInt("kept", 1);
    store->SetString("text", "сохранено");
    if (!store->Commit()) return 3;
    store->SetInt("lost", 2);
    store->SetInt("kept", 3);
    store->DeleteKey("text");
    SignalReady(readyFd);
    pause();
    return 4;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.Ready());
  child.Kill();
  const int status = child.Wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->CheckIntegrity(), "ok");
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_EQ(store->GetString("text"), "сохранено");
  EXPECT_FALSE(store->HasKey("lost"));
}

// A disk that refuses the write (here: a file size limit, as on a full
// disk): Commit fails, memory keeps the writes, they stay pending and reach
// the file once the disk takes them again.
TEST(SqlitePreferenceStoreCrash, RefusedCommitKeepsWritesPending) {
  TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  const std::string big(1 << 20, 'b');
  Child child([&](int) {
    Debug::SetEchoToStderr(false);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    auto store = SqlitePreferenceStore::Open(path).store;
    if (!store) return 2;
    store->SetInt("before", 1);
    if (!store->Commit()) return 3;

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    store->SetString("big", big);
    store->SetInt("before", 2);
    if (store->Commit()) return 5;
    if (!store->HasPendingChanges()) return 6;
    if (store->GetString("big") != big || store->GetInt("before") != 2) return 7;

    limit.rlim_cur = unlimited;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 8;
    if (!store->Commit() || store->HasPendingChanges()) return 9;
    return 0;
  });
  ASSERT_TRUE(child.Started());
  const int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status);

  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->CheckIntegrity(), "ok");
  EXPECT_EQ(store->GetInt("before"), 2);
  EXPECT_EQ(store->GetString("big"), big);
}

// A writer killed at random moments, again and again: every reopen finds an
// intact file holding one whole generation, never an older one than before.
TEST(SqlitePreferenceStoreCrash, KilledWriterLeavesWholeCommits) {
  constexpr int kRounds = 30;
  constexpr int kKeys = 50;
  TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  const auto label = [](int generation) { return "поколение " + std::to_string(generation); };

  std::random_device device;
  const unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 10000);

  int lastGeneration = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Child child([&](int readyFd) {
      auto store = SqlitePreferenceStore::Open(path).store;
      if (!store) return 2;
      SignalReady(readyFd);
      for (int generation = store->GetInt("generation") + 1;; ++generation) {
        for (int k = 0; k < kKeys; ++k) store->SetInt("key" + std::to_string(k), generation);
        store->SetString("label", label(generation));
        store->SetInt("generation", generation);
        if (!store->Commit()) return 3;
      }
    });
    ASSERT_TRUE(child.Started());
    // Every other round the kill may land while the child is still opening
    // (and recovering) the file.
    if (round % 2 == 1) {
      ASSERT_TRUE(child.Ready());
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    child.Kill();
    const int status = child.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->CheckIntegrity(), "ok");
    const int generation = store->GetInt("generation");
    EXPECT_GE(generation, lastGeneration);
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store->GetInt("key" + std::to_string(k)), generation) << k;
    EXPECT_EQ(store->GetString("label", label(0)), label(generation));
    lastGeneration = generation;
  }
  // The kills did land among commits, not only before the first one.
  EXPECT_GT(lastGeneration, 0);
}

}  // namespace
}  // namespace gelbound
