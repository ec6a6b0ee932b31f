/*
 * Checks two ways to write a file in a fresh folder: an atomic write, which replaces what is
 * there, and a publish, which works once per name and leaves the first contents alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdk/CloudFile.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;

TEST(CloudFileTest, AtomicWritesReplaceWholeAndLeaveNoTemporaryFiles) {
  const fs::path folder = testing::FreshFolder("cloudfile");
  const fs::path path = folder / "table";
  ASSERT_TRUE(WriteFileAtomically(path, "first", nullptr));
  ASSERT_TRUE(WriteFileAtomically(path, "second, longer", nullptr));
  EXPECT_EQ(ReadWholeFile(path), "second, longer");

  EXPECT_EQ(PublishNewFile(folder / "v1", "mine", nullptr), PublishResult::Published);
  EXPECT_EQ(PublishNewFile(folder / "v1", "theirs", nullptr), PublishResult::AlreadyExists);
  EXPECT_EQ(ReadWholeFile(folder / "v1"), "mine") << "a second device never overwrites a published version";

  // Only table and v1 may be left, so a temporary file from any of the writes above would raise
  // the count.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2);

  std::string error;
  // The parent folder does not exist and is not created.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "x", "y", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(folder / "missing" / "x"), std::nullopt);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace gelbound
