#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/TempFolder.h"
#include "platform/core/AtomicFile.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;

int FileCount(const std::string& folder) {
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
  return files;
}

// A link planted where the game used to put its temporary file (a shared
// cloud folder is writable by others) must not make the game write through it.
TEST(AtomicFileTest, AWriteNeverFollowsALinkBesideTheFile) {
  TempFolder folder;
  const std::string victim = folder.File("victim");
  ASSERT_TRUE(WriteFileAtomically(victim, "precious", nullptr));
  for (const char* planted : {"achievements.tmp", ".achievements.tmp"}) {
    fs::create_symlink(victim, folder.File(planted));
  }
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("achievements"), "new", &error)) << error;
  EXPECT_EQ(ReadWholeFile(victim, nullptr), "precious");
  EXPECT_EQ(ReadWholeFile(folder.File("achievements"), nullptr), "new");
  EXPECT_TRUE(fs::is_symlink(folder.File("achievements.tmp"))) << "someone else's file is left alone";
  EXPECT_EQ(FileCount(folder.Path()), 4) << "no temporary file is left behind";
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.File("notes");
  ASSERT_TRUE(WriteFileAtomically(path, "old", nullptr));
  fs::create_directory(folder.File("sub"));
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder.File("missing/notes"), "x", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_FALSE(WriteFileAtomically(folder.File("sub"), "x", &error)) << "a folder is not replaced";
  EXPECT_EQ(ReadWholeFile(path, nullptr), "old");
  EXPECT_EQ(FileCount(folder.Path()), 2);
}

// What a crash between create and rename leaves is swept at the next start;
// a temporary file another device may be writing right now is not.
TEST(AtomicFileTest, StaleTemporaryFilesAreRemovedAndFreshOnesKept) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder.File("a"), "a", nullptr));
  const std::string stale = folder.File(".a.tmp-1-1");
  const std::string fresh = folder.File(".a.tmp-1-2");
  const std::string lookalike = folder.File("a.tmp-notes");
  for (const std::string& p : {stale, fresh, lookalike}) ASSERT_TRUE(WriteFileAtomically(p, "x", nullptr));
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder.Path()), 1);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(lookalike));
  EXPECT_TRUE(fs::exists(folder.File("a")));
}

}  // namespace
}  // namespace gelbound
