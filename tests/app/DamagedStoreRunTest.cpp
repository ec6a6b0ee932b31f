#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunGame.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;
using testing::FreshFolder;
using testing::ProcessResult;
using testing::RunGame;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A device whose preference store was damaged while its profile is safe in
// the cloud: the game starts, keeps the damaged file for the record, tells
// the player and brings the cloud profile back.
TEST(DamagedStoreRunTest, ADamagedStoreIsSetAsideAndTheCloudProfileComesBack) {
  // The three cases differ in how the store fails: half a file still begins like an SQLite
  // database, 5000 letters do not, and a folder cannot be opened as a file at all. The folder has
  // content, so a plain remove would not clear it either.
  const struct {
    const char* damage;
    void (*apply)(const fs::path& store);
  } cases[] = {
      {"cut short", [](const fs::path& s) { fs::resize_file(s, fs::file_size(s) / 2); }},
      {"garbage", [](const fs::path& s) { std::ofstream(s, std::ios::trunc) << std::string(5000, 'x'); }},
      {"a folder",
       [](const fs::path& s) {
         fs::remove(s);
         fs::create_directories(s / "inside");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    const std::string device = FreshFolder("damaged-store");
    const std::string cloud = FreshFolder("damaged-store-cloud");
    const std::string base = "--headless --seed 1 --data-dir " + device + " --cloud-dir " + cloud;
    // This first run must come before the damage: it registers Keeper and so puts the profile in
    // the cloud folder that the second run restores from.
    std::ofstream(device + "/register.txt")
        << "wait 0.5\ntype inputNickname Keeper\npress DataControll.Registration()\nwait 0.5\n";
    ASSERT_EQ(RunGame(base + " --script " + device + "/register.txt").status, 0);
    const fs::path store = fs::path(device) / "prefs.sqlite";
    c.apply(store);
    // Kind and contents are noted before the second run, which puts a new store at the same path.
    const bool folder = fs::is_directory(store);
    const std::string damaged = folder ? "" : Contents(store);

    // The press doubles as the check that the player was told: a script that cannot press its
    // button ends the run with a status other than 0.
    std::ofstream(device + "/told.txt") << "wait 0.5\npress ButtonCloseSetAside\nwait 0.5\n";
    const ProcessResult run = RunGame(base + " --script " + device + "/told.txt --print-prefs");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("DATA\tstring\t0%000000%0%Keeper/ped1"), std::string::npos) << run.out;
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(device)) {
      const std::string name = entry.path().filename().string();
      // SQLite's "-wal" and "-shm" companions may be set aside along with the store; counting them
      // would make one damaged store look like several.
      if (name.rfind("prefs.sqlite.damaged-", 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm")) continue;
      ++setAside;
      EXPECT_EQ(fs::is_directory(entry.path()), folder);
      if (!folder) {
        EXPECT_EQ(Contents(entry.path()), damaged) << "kept as it was";
      }
    }
    EXPECT_EQ(setAside, 1);
    EXPECT_NE(Contents(fs::path(device) / "gelbound.log").find("prefs.sqlite.damaged-"), std::string::npos);
    fs::remove_all(device);
    fs::remove_all(cloud);
  }
}

// A store that opens but fails SQLite's check (here its list of free pages
// points past the file) is damaged too; the profile it still holds is among
// the backups of the fresh store that replaces it.
TEST(DamagedStoreRunTest, ADamagedStoreStillOffersItsLastProfileAmongTheBackups) {
  const std::string device = FreshFolder("failing-check");
  const std::string base = "--headless --seed 1 --data-dir " + device + " --cloud-dir " + device + "/cloud";
  std::ofstream(device + "/register.txt")
      << "wait 0.5\ntype inputNickname Keeper\npress DataControll.Registration()\nwait 0.5\n";
  ASSERT_EQ(RunGame(base + " --script " + device + "/register.txt").status, 0);
  {
    std::fstream store(device + "/prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary);
    store.seekp(32);  // the first free page and the count of free pages, big-endian
    const char freelist[8] = {0, 0, 0x03, static_cast<char>(0xe7), 0, 0, 0, 1};
    store.write(freelist, sizeof freelist);
  }
  const ProcessResult started = RunGame(base + " --seconds 0.5");
  EXPECT_EQ(started.status, 0) << started.err;
  const ProcessResult listed = RunGame("profile backups --data-dir " + device);
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("last profile of the damaged store"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("Keeper"), std::string::npos) << listed.out;
  fs::remove_all(device);
}

TEST(DamagedStoreRunTest, ADataFolderThatCannotBeMadeIsReportedAndTheRunFails) {
  const std::string parent = FreshFolder("not-a-folder");
  // A regular file stands where a parent folder is needed, so creation fails whatever the user's
  // permissions, even for root.
  std::ofstream(parent + "/file") << "x";
  const ProcessResult run = RunGame("--headless --seconds 0.1 --data-dir " + parent + "/file/data");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(parent + "/file/data"), std::string::npos) << run.err;
  fs::remove_all(parent);
}

// Two copies on one data folder would each save over the other's progress.
TEST(DamagedStoreRunTest, ASecondCopyOnTheSameDataFolderRefusesToStart) {
  const std::string device = FreshFolder("locked");
  // The lock is on the folder itself, so no lock file is needed. O_CLOEXEC keeps the descriptor
  // out of the game's process, as an flock lasts until its last inherited copy is closed.
  const int held = ::open(device.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);  // as the first copy holds it
  const ProcessResult second = RunGame("--headless --seconds 0.1 --data-dir " + device);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("Gelbound is already running with this data folder"), std::string::npos) << second.err;
  // A missing store shows that the lock is tested before the preferences are opened.
  EXPECT_FALSE(fs::exists(fs::path(device) / "prefs.sqlite")) << "nothing touched";
  ::close(held);
  // Closing the descriptor released the lock, so the same command now succeeds, which shows that
  // the lock alone caused the refusal.
  EXPECT_EQ(RunGame("--headless --seconds 0.1 --data-dir " + device).status, 0) << "free again";
  fs::remove_all(device);
}

}  // namespace
}  // namespace gelbound
