/*
 * Pins down how the containers act at their edges: empty, absent, repeated and unknown items.
 * Reads that find nothing are expected to give nullopt, which keeps them apart from stored values
 * such as false or 0. Shuffling is fed from a fixed list of draws and printing goes to a capture,
 * so both can be compared exactly. The graph tests also follow the computed path matrix through
 * later changes to the graph, where the order of the queries matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/contract_error.hpp"
#include "vandrel/core/Scalar.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/util/Array.hpp"
#include "vandrel/util/Dictionary.hpp"
#include "vandrel/util/Graph.hpp"
#include "vandrel/util/Queue.hpp"
#include "vandrel/util/Stack.hpp"

namespace vandrel {
namespace {

TEST(Array, ListOperations) {
  Array<int> a{1, 2, 3};
  EXPECT_EQ(a.at(0), 1);
  EXPECT_EQ(a.at(2), 3);
  EXPECT_EQ(a.at(3), std::nullopt);
  EXPECT_EQ(a.at(-1), std::nullopt);
  EXPECT_EQ(a.pop(), 3);
  EXPECT_EQ(a.shift(), 1);
  // The given items go in as a block and keep their order: 7, 8, 2 and not 8, 7, 2.
  a.unshift({7, 8});
  EXPECT_EQ(a.items, (std::vector<int>{7, 8, 2}));
  a.reverse();
  EXPECT_EQ(a.items, (std::vector<int>{2, 8, 7}));

  Array<int> b{2, 5, 2};
  // Removes by value and takes out every match; removal by position would have left a 2 behind.
  b.remove(2);
  EXPECT_EQ(b.items, std::vector<int>{5});
  EXPECT_TRUE(b.contains(5));

  Array<int> empty;
  EXPECT_EQ(empty.pop(), std::nullopt);
  EXPECT_EQ(empty.shift(), std::nullopt);
}

TEST(Array, AbsentItemEndsTheGivenItems) {
  // An absent Scalar ends the list, so the 4 after it is dropped as well. In the same way push()
  // below adds only the 5 and unshift() only the 0.
  Array<Scalar> a{1, "x", Scalar(), 4};
  EXPECT_EQ(a.length(), 2u);
  a.push({5, Scalar(), 6});
  a.unshift({0, Scalar(), -1});
  EXPECT_EQ(a.items, (std::vector<Scalar>{0, 1, "x", 5}));
}

TEST(Array, TracePrintsItemsAsText) {
  ScopedConsoleCapture console;
  Array<Scalar>{1, "a"}.trace();
  Array<Scalar>{}.trace();
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[1, a]", "[]"}));
}

// A generator that replays fixed draws, so the 2n swaps can be followed by hand.
struct ScriptedRandom {
  std::vector<int> draws;
  std::size_t next = 0;
  // Stands for a draw from 1 to n, both included. A draw beyond the script throws from at(), and
  // `next` tells how many were taken.
  int integer(int n) {
    const int d = draws.at(next++);
    EXPECT_GE(d, 1);
    EXPECT_LE(d, n);
    return d;
  }
};

TEST(Array, ShuffleMakesTwoNSwapsOfDrawnPositions) {
  Array<int> a{10, 20, 30};
  // Two draws make a swap, so 3 items take 2 * 3 * 2 = 12 draws. Swapping 1 and 2 gives 20, 10,
  // 30; swapping 2 and 3 gives 20, 30, 10; the four swaps of 1 with 1 change nothing.
  ScriptedRandom random{{1, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1}};
  a.shuffle(random);
  EXPECT_EQ(random.next, 12u);
  EXPECT_EQ(a.items, (std::vector<int>{20, 30, 10}));
  Array<int> none;
  none.shuffle(random);  // draws nothing
  EXPECT_EQ(random.next, 12u);
}

TEST(Dictionary, CountsStoredValuesOnly) {
  Dictionary<Scalar, Scalar> d;
  d.setValue("k", 1);
  d.setValue("k", 2);
  EXPECT_EQ(d.getValuesCount(), 1u);
  d.setValue("off", false);
  EXPECT_EQ(d.getValue("off"), Scalar(false));
  // Storing an absent value removes the key: of "k" and "off" only "off" is left. A stored false,
  // by contrast, counts as a value.
  d.setValue("k", Scalar());
  EXPECT_EQ(d.getValuesCount(), 1u);
  d.removeValue("missing");
  EXPECT_EQ(d.getValuesCount(), 1u);
  EXPECT_EQ(d.getValue("missing", 5), Scalar(5));
  EXPECT_EQ(d.getValue("missing"), std::nullopt);
  EXPECT_THROW(d.setValue(Scalar(), 1), platform::ContractError);

  Dictionary<Scalar, Scalar> other;
  other.setValue("a", "x");
  other.setValue("off", true);
  d.addValuesFromDictionary(other);
  // "off" is overwritten with true and keeps its place ahead of the newly added "a".
  EXPECT_EQ(d.getValuesArray(), (std::vector<Scalar>{true, "x"}));
  d.removeAllValues();
  EXPECT_TRUE(d.isEmpty());
}

// Both pointers lead to an equal 1, yet they make two keys, because the address is compared and
// not the number.
TEST(Dictionary, ObjectsAreKeysByIdentityAndCopiesAreIndependent) {
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(1);
  Dictionary<std::shared_ptr<int>, std::string> d;
  d.setValue(a, "a");
  d.setValue(b, "b");
  EXPECT_EQ(d.getValuesCount(), 2u);
  Dictionary<std::shared_ptr<int>, std::string> copy = d;
  copy.removeValue(a);
  EXPECT_EQ(d.getValue(a), "a");
  EXPECT_EQ(copy.getValuesCount(), 1u);
}

TEST(Queue, FirstInFirstOut) {
  Queue<std::string> q;
  q.enqueue("a");
  q.enqueue("b");
  EXPECT_EQ(q.front(), "a");
  EXPECT_EQ(q.size(), 2u);
  EXPECT_EQ(q.dequeue(), "a");
  EXPECT_EQ(q.dequeue(), "b");
  EXPECT_EQ(q.dequeue(), std::nullopt);
  EXPECT_TRUE(q.empty());
  // The queue has run empty here, so this item must become both its front and its back again.
  q.enqueue("c");
  EXPECT_EQ(q.front(), "c");
  EXPECT_EQ(q.size(), 1u);
}

// The check is the destructor at the end of the test: freeing a chain of a million nodes by
// recursion would take a stack frame for each and could overflow the stack.
TEST(Queue, LongQueueIsFreedWithoutDeepRecursion) {
  Queue<int> q;
  for (int i = 0; i < 1'000'000; ++i) q.enqueue(i);
}

TEST(Stack, LastInFirstOut) {
  Stack<int> s;
  s.push(1);
  s.push(2);
  EXPECT_EQ(s.peek(), 2);
  EXPECT_EQ(s.pop(), 2);
  EXPECT_EQ(s.numItems(), 1u);
  EXPECT_EQ(s.pop(), 1);
  EXPECT_EQ(s.pop(), std::nullopt);
  EXPECT_EQ(s.peek(), std::nullopt);
  EXPECT_TRUE(s.empty());
}

TEST(Graph, LightestPaths) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Graph<std::string> g;
  for (const char* n : {"A", "B", "C"}) EXPECT_TRUE(g.addNode(n));
  EXPECT_FALSE(g.addNode("A"));
  EXPECT_TRUE(g.addEdge("A", "B", 2));
  EXPECT_TRUE(g.addEdge("B", "C", 3));
  EXPECT_TRUE(g.addEdge("A", "C", 10));
  EXPECT_FALSE(g.addEdge("A", "D", 1));
  // The way over B costs 2 + 3 = 5 and beats the direct edge of 10. Infinity means that both nodes
  // exist without a path between them, nullopt that a node is unknown.
  EXPECT_EQ(g.getWeighOfPath("A", "C"), 5);
  EXPECT_EQ(g.getWeighOfPath("C", "A"), inf);
  EXPECT_EQ(g.getWeighOfPath("A", "A"), inf);
  EXPECT_EQ(g.getWeighOfPath("A", "D"), std::nullopt);

  Graph<std::string> both;
  both.addNode("x");
  both.addNode("y");
  // The last argument adds the way back too, so the lightest cycle from x costs 1.5 + 1.5 = 3.
  both.addEdge("x", "y", 1.5, true);
  both.addEdge("y", "y");  // no weight: 0
  EXPECT_EQ(both.getWeighOfPath("y", "x"), 1.5);
  EXPECT_EQ(both.getWeighOfPath("x", "x"), 3);  // the diagonal is the lightest cycle, not 0
  EXPECT_EQ(both.getWeighOfPath("y", "y"), 0);
}

TEST(Graph, RecomputesOnlyWhenTheRecordedNameChangesToTheAlgorithm) {
  Graph<std::string> g;
  g.addNode("A");
  g.addNode("B");
  g.addEdge("A", "B", 4);
  EXPECT_EQ(g.getWeighOfPath("A", "B", "anything"), 4);  // the first query computes whatever it is given
  g.addEdge("A", "B", 1);
  EXPECT_EQ(g.getWeighOfPath("A", "B", kFloydWarshall), 1);  // same name: the matrix as it stands
  g.addNode("C");
  g.addEdge("B", "C", 1);
  EXPECT_EQ(g.getWeighOfPath("A", "C", kFloydWarshall), std::nullopt);  // not computed for C yet
  // This query brings no new paths, but it changes the recorded name, so the next one counts as a
  // change back. A to C is then 1 + 1 = 2.
  EXPECT_EQ(g.getWeighOfPath("A", "C", "other"), std::nullopt);
  EXPECT_EQ(g.getWeighOfPath("A", "C", kFloydWarshall), 2);  // the name changed back: computed again
}

TEST(Graph, ShowWeighPrintsEveryOrderedPair) {
  Graph<std::string> g;
  g.addNode("A");
  g.addNode("B");
  g.addEdge("A", "B", 2);
  ScopedConsoleCapture console;
  g.showWeigh();
  // Two nodes give four lines, a node paired with itself included; without a cycle that pair
  // prints inf.
  EXPECT_EQ(console.lines(),
            (std::vector<std::string>{"Z uzlu \tA\t do \tA\t vaha:\tinf", "Z uzlu \tA\t do \tB\t vaha:\t2",
                                      "Z uzlu \tB\t do \tA\t vaha:\tinf", "Z uzlu \tB\t do \tB\t vaha:\tinf"}));
}

}  // namespace
}  // namespace vandrel
