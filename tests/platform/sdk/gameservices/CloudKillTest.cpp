#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/TempFolder.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/sdk/gameservices/CloudSavedGames.h"
#include "support/ChildProcess.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "PlayerData";
// Commits a device makes in a round at most: fewer than the versions kept,
// so every device's last commit must still be there after the round.
constexpr int kCommitsPerRound = 20;

// A device writing the shared cloud as fast as it can, as the game does
// from its last open; each commit that landed is reported (its version id)
// on the descriptor.
int Device(const std::string& cloud, int device, int reportFd) {
  Debug::SetEchoToStderr(false);
  CloudSavedGames saves(cloud);
  for (int n = 0; n < kCommitsPerRound; ++n) {
    std::optional<CloudSavedGames::Version> current;
    if (saves.Open(kName, &current) != RequestStatus::Success) return 3;
    const std::string text = "device " + std::to_string(device) + " commit " + std::to_string(n);
    std::uint64_t id = 0;
    const PlayedTime played = (current ? current->playedTime : PlayedTime(0)) + PlayedTime(1000);
    if (saves.Commit(kName, current ? current->id : 0, played, "kill loop", SavedGameBytes(text.begin(), text.end()),
                     &id) != RequestStatus::Success) {
      return 4;
    }
    if (write(reportFd, &id, sizeof id) != sizeof id) return 5;
  }
  pause();
  return 0;
}

std::uint64_t LastReported(const std::string& reports) {
  std::uint64_t id = 0;
  if (reports.size() >= sizeof id) std::memcpy(&id, reports.data() + reports.size() - sizeof id, sizeof id);
  return id;
}

// Two devices on one cloud, each killed at a random moment of its writes,
// round after round: the cloud always opens, and no commit a device was
// told had landed is gone.
TEST(CloudKillTest, TwoDevicesKilledWhileWritingOneCloudLoseNoCommittedSave) {
  constexpr int kRounds = 100;
  TempFolder folder;
  const std::string cloud = folder.Path();
  std::random_device seedSource;
  const unsigned seed = seedSource();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 4000);

  int kills = 0;
  int lost = 0;
  int commits = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing::Child a([&](int fd) { return Device(cloud, 0, fd); });
    testing::Child b([&](int fd) { return Device(cloud, 1, fd); });
    ASSERT_TRUE(a.Started() && b.Started());
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    a.Kill();
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    b.Kill();
    for (testing::Child* device : {&a, &b}) {
      const int status = device->Wait();
      ASSERT_TRUE(WIFSIGNALED(status)) << "a device stopped at step " << WEXITSTATUS(status);
      ++kills;
    }
    std::set<std::uint64_t> kept;
    for (const auto& v : CloudSavedGames(cloud).Versions(kName)) kept.insert(v.id);
    for (testing::Child* device : {&a, &b}) {
      const std::string reports = device->ReadAll();
      commits += static_cast<int>(reports.size() / sizeof(std::uint64_t));
      const std::uint64_t last = LastReported(reports);
      if (last != 0 && !kept.contains(last)) ++lost;
    }
    std::optional<CloudSavedGames::Version> current;
    ASSERT_EQ(CloudSavedGames(cloud).Open(kName, &current), RequestStatus::Success);
  }
  const auto versions = CloudSavedGames(cloud).Versions(kName);
  std::cout << "cloud kill loop: " << kills << " kills, " << commits << " commits, " << lost << " lost, "
            << versions.size() << " versions kept\n";
  EXPECT_EQ(lost, 0);
  EXPECT_GT(commits, 0) << "the kills landed among the writes";
  EXPECT_LE(versions.size(), CloudSavedGames::kKeptVersions + 2 * kRounds) << "bounded";
}

}  // namespace
}  // namespace gelbound
