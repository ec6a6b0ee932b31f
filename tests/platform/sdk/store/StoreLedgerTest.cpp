/*
 * Checks the ledger's text form in both directions: formatted purchases must parse back equal
 * field by field, and damaged text must be refused with an error naming the line. Each line is one
 * purchase of five tab-separated fields (token, product, state, time, reason) and ends in a
 * newline.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/store/StoreLedger.h"

namespace gelbound {
namespace {

TEST(StoreLedgerText, WhatIsWrittenReadsBackTheSame) {
  // The failed purchase's reason contains a tab, a backslash and a newline. Written raw, the tab
  // would add a field and the newline would end the line early, so the reason survives only if
  // they are escaped.
  const std::vector<Purchase> purchases{
      {"GBS.00ff", "remove_ads", PurchaseState::Acknowledged, 1798761600, ""},
      {"GBS.a1", "crystals_500", PurchaseState::Failed, 0, "declined\tby\\the bank\n"},
      {"GBS.a2", "crystals_500", PurchaseState::Consumed, 5, ""},
  };
  std::string error;
  const auto read = ParseLedger(FormatLedger(purchases), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), purchases.size());
  for (std::size_t i = 0; i < purchases.size(); ++i) {
    EXPECT_EQ((*read)[i].token, purchases[i].token);
    EXPECT_EQ((*read)[i].productId, purchases[i].productId);
    EXPECT_EQ((*read)[i].state, purchases[i].state);
    EXPECT_EQ((*read)[i].time, purchases[i].time);
    EXPECT_EQ((*read)[i].reason, purchases[i].reason);
  }
  // Empty text is a valid ledger without purchases, not damage.
  EXPECT_TRUE(ParseLedger("", &error)->empty());
}

TEST(StoreLedgerText, EveryDamageIsRefusedWithItsLine) {
  // Line numbers count from 1, and one bad line refuses the whole text, even after a good one.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"GBS.1\tp\tpurchased\t1\t", "line 1: not ended"},
      {"GBS.1\tp\tpurchased\t1\t\nGBS.2\tp\tpurchased\t1\n", "line 2: expected 5 fields, found 4"},
      {"GBS.1\tp\tpurchased\t1\t\t\n", "line 1: expected 5 fields, found 6"},
      {"\tp\tpurchased\t1\t\n", "line 1: bad token"},
      {"../x\tp\tpurchased\t1\t\n", "line 1: bad token"},
      {"GBS.1\tp q\tpurchased\t1\t\n", "line 1: bad product"},
      {"GBS.1\tp\tgranted\t1\t\n", "line 1: unknown state"},
      {"GBS.1\tp\tpurchased\t-1\t\n", "line 1: bad time"},
      {"GBS.1\tp\tpurchased\t1x\t\n", "line 1: bad time"},
      {"GBS.1\tp\tpurchased\t99999999999999999999\t\n", "line 1: bad time"},
      {"GBS.1\tp\tfailed\t1\tbad\\q\n", "line 1: bad reason"},
      {"\n", "line 1: expected 5 fields, found 1"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseLedger(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace gelbound
