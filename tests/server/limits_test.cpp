/*
 * Checks two limits without sockets: a byte budget whose holds give back what they took, and a
 * table that decides which connections are admitted and which one gives way when it is full. The
 * Table fixture numbers connections from 1 in the order they ask, so the ids in the expectations
 * are positions in that order. Each test then drives the table through Admit, HeadDone and Leave.
 */
#include <gmock/gmock.h>

#include "server/connection_table.h"
#include "server/held_bytes.h"

namespace server {
namespace {

TEST(HeldBytes, TakesUpToItsCapacityAndGetsBackWhatEachHoldTook) {
  HeldBytes budget(100);
  auto most = budget.TryTake(99);
  ASSERT_TRUE(most);
  EXPECT_FALSE(budget.TryTake(2)) << "one past the capacity";
  auto last = budget.TryTake(1);
  ASSERT_TRUE(last) << "up to the capacity";
  EXPECT_FALSE(budget.TryTake(1));
  EXPECT_EQ(budget.Held(), 100U);

  HeldBytes::Hold moved = std::move(*last);
  last.reset();
  EXPECT_EQ(budget.Held(), 100U) << "a hold that was moved from gives nothing back";
  moved.Release();
  moved.Release();
  EXPECT_EQ(budget.Held(), 99U) << "a hold gives back once";
  most.reset();
  EXPECT_EQ(budget.Held(), 0U);
  EXPECT_FALSE(budget.TryTake(101));
  EXPECT_TRUE(budget.TryTake(100));
}

TEST(HeldBytes, BytesThatMustBeKeptGoPastTheCapacityAndHoldOffTheRest) {
  HeldBytes budget(100);
  auto kept = budget.Take(101);
  EXPECT_EQ(budget.Held(), 101U);
  // Even zero bytes are refused here, since 101 held plus 0 is still over 100.
  EXPECT_FALSE(budget.TryTake(0)) << "nothing more while past the capacity";
  kept.Release();
  EXPECT_TRUE(budget.TryTake(100));
}

/// A small server: 3 connections from a network, 5 in all.
class Table : public testing::Test {
 protected:
  // A refused connection uses up an id too, so later ids count attempts and not admissions.
  ConnectionTable::Admission Admit(const std::string& network) { return table.Admit(++lastId, network); }

  ConnectionTable table{3, 5};
  ConnectionTable::Id lastId = 0;
};

TEST_F(Table, ANetworkAtItsLimitIsRefusedEvenWithRoomLeft) {
  EXPECT_TRUE(Admit("a").isAdmitted);
  EXPECT_TRUE(Admit("a").isAdmitted);
  EXPECT_TRUE(Admit("a").isAdmitted) << "the limit itself";
  EXPECT_FALSE(Admit("a").isAdmitted) << "one past it";
  EXPECT_EQ(table.OpenFrom("a"), 3);
  table.Leave(2);
  EXPECT_TRUE(Admit("a").isAdmitted) << "one below it again";
}

TEST_F(Table, AFullServerDisplacesTheOldestIdleConnectionOfTheNetworkThatHoldsTheMost) {
  for (const char* network : {"b", "a", "a", "a"}) EXPECT_EQ(Admit(network).displaced, std::nullopt);
  const auto fifth = Admit("c");
  EXPECT_TRUE(fifth.isAdmitted);
  EXPECT_EQ(fifth.displaced, std::nullopt) << "one below full, nothing gives way";
  EXPECT_EQ(table.Open(), 5);

  const auto sixth = Admit("d");
  EXPECT_TRUE(sixth.isAdmitted);
  EXPECT_EQ(sixth.displaced, 2U) << "the oldest of the three from a";
  EXPECT_EQ(table.Open(), 5);
  EXPECT_EQ(table.OpenFrom("a"), 2);
  // Connection 2 was already taken out of the count when it gave way to the sixth. Its own late
  // Leave must not lower the count a second time.
  table.Leave(2);
  EXPECT_EQ(table.Open(), 5) << "leaving again after giving way counts nothing";

  // a holds 3 and 4 now, the others one each.
  table.HeadDone(3);
  EXPECT_EQ(Admit("e").displaced, 4U) << "a connection that sent its head stays";
  EXPECT_EQ(table.OpenFrom("a"), 1);
}

TEST_F(Table, OfNetworksThatHoldAsManyTheOneWithTheOlderIdleConnectionGivesWay) {
  // Ids 1 and 4 are from a, 2 and 3 from b, 5 from c. With a and b at two each, 1 is older than 2,
  // so a gives way and b is left holding the most.
  for (const char* network : {"a", "b", "b", "a", "c"}) Admit(network);
  EXPECT_EQ(Admit("d").displaced, 1U);
  table.HeadDone(2);
  EXPECT_EQ(Admit("d").displaced, 3U) << "b holds the most, and its idle 3 gives way though its 2 stays";
}

TEST_F(Table, AFullServerWhoseConnectionsAllSentTheirHeadsRefuses) {
  for (int i = 0; i < 5; ++i) Admit(i < 3 ? "a" : "b");
  for (ConnectionTable::Id id = 1; id <= 4; ++id) table.HeadDone(id);
  EXPECT_EQ(Admit("c").displaced, 5U) << "the one idle connection left";
  // The newcomer from c got id 6. Once its head is in, no idle connection is left to displace, so
  // the next one is refused and the five stay.
  table.HeadDone(6);
  EXPECT_FALSE(Admit("c").isAdmitted);
  EXPECT_EQ(table.Open(), 5);
}

}  // namespace
}  // namespace server
