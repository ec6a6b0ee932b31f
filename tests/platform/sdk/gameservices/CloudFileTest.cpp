/*
 * Checks that a name can be published only once: a second attempt is refused and leaves the first
 * contents, and publishing into a folder that does not exist fails.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/AtomicFile.h"
#include "platform/sdk/gameservices/CloudFile.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;

TEST(CloudFileTest, APublishedFileIsNeverReplacedAndLeavesNoTemporaryFile) {
  const fs::path folder = testing::FreshFolder("cloudfile");
  EXPECT_EQ(PublishNewFile(folder / "v1", "mine", nullptr), PublishResult::Published);
  EXPECT_EQ(PublishNewFile(folder / "v1", "theirs", nullptr), PublishResult::AlreadyExists);
  EXPECT_EQ(ReadWholeFile((folder / "v1").string(), nullptr), "mine")
      << "a second device never overwrites a published version";
  // Only v1 may be there: neither the publish that landed nor the refused one may leave a
  // temporary file.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);

  std::string error;
  EXPECT_EQ(PublishNewFile(folder / "missing" / "v1", "x", &error), PublishResult::Failed);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace gelbound
