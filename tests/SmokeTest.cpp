/*
 * Fails only when the version text is empty.
 */
#include <gtest/gtest.h>

#include "app/Version.h"

TEST(Version, IsSet) { EXPECT_STRNE(gelbound::GameVersion(), ""); }
