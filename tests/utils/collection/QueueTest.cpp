/*
 * Checks that a queue can be changed while an iterator walks it and that removing the tail leaves
 * it usable. The iterator is a function that returns the next item, or no value at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "utils/collection/Queue.hpp"

namespace game {
namespace {

TEST(Queue, IteratingWhileDequeuingVisitsEveryItemOnce) {
  Queue<int> q;
  for (int i = 1; i <= 4; ++i) q.enqueue(i);
  std::vector<int> seen;
  const auto next = q.iterator();
  while (const auto item = next()) {
    seen.push_back(*item);
    // This removes the item just visited; the walk must still find its way to the next one.
    q.dequeue();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(q.empty());
}

TEST(Queue, RemoveByIdentityAndTheTail) {
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  Queue<std::shared_ptr<int>> q;
  EXPECT_FALSE(q.remove(a));
  q.enqueue(a);
  q.enqueue(b);
  q.enqueue(c);
  // Another pointer to an equal value does not match, so nothing is removed.
  EXPECT_FALSE(q.remove(std::make_shared<int>(2)));
  EXPECT_EQ(q.size(), 3u);
  EXPECT_TRUE(q.remove(c));  // the tail
  auto d = std::make_shared<int>(4);
  q.enqueue(d);  // goes after the new tail b
  std::vector<int> order;
  const auto next = q.iterator();
  while (const auto item = next()) {
    order.push_back(**item);
    if (*item == b) q.remove(b);  // the item just handed out
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(q.size(), 2u);
  EXPECT_EQ(q.dequeue(), a);
  EXPECT_EQ(q.dequeue(), d);
  EXPECT_EQ(q.dequeue(), std::nullopt);
  EXPECT_EQ(q.front(), std::nullopt);
}

}  // namespace
}  // namespace game
