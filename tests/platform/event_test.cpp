/*
 * Checks how a listener list hands a raised event to its callbacks. The tests add lambdas that
 * note their calls in local variables, raise the event and compare the notes. The later ones
 * change the list from inside a callback: a raise must finish with the listeners it began with,
 * whether the list grows or is emptied meanwhile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event.h"

namespace twinpath {
namespace {

TEST(ListenerListTest, CallsListenersInTheOrderAdded) {
  ListenerList<int> list;
  std::vector<std::string> calls;
  list.Add([&](int v) { calls.push_back(std::string("a") + std::to_string(v)); });
  list.Add([&](int v) { calls.push_back(std::string("b") + std::to_string(v)); });
  list.Add([&](int v) { calls.push_back(std::string("c") + std::to_string(v)); });
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_FALSE(list.Empty());
  list.Raise(1);
  list.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

TEST(ListenerListTest, EveryListenerGetsTheSameArguments) {
  ListenerList<std::string, int> list;  // by value: the first listener cannot take the string away
  std::vector<std::string> seen;
  list.Add([&](std::string text, int n) { seen.push_back(std::move(text) + std::to_string(n)); });
  list.Add([&](std::string text, int n) { seen.push_back(text + std::to_string(n)); });
  // Forty characters exceed the usual small-string buffer, so the first listener's move really
  // takes the storage away. If both shared one string, the second would see it empty.
  list.Raise(std::string(40, 'x'), 5);
  EXPECT_EQ(seen, (std::vector<std::string>{std::string(40, 'x') + "5", std::string(40, 'x') + "5"}));
}

TEST(ListenerListTest, EmptyListAndEmptyCallbacksAreHarmless) {
  ListenerList<bool> list;
  EXPECT_TRUE(list.Empty());
  list.Raise(true);
  list.Add(nullptr);  // nothing to call: not kept
  EXPECT_EQ(list.Count(), 0u);
  list.Raise(false);
}

TEST(ListenerListTest, ClearRemovesEveryListener) {
  ListenerList<> list;
  int calls = 0;
  list.Add([&] { ++calls; });
  list.Add([&] { ++calls; });
  list.Clear();
  EXPECT_TRUE(list.Empty());
  list.Raise();
  EXPECT_EQ(calls, 0);
}

TEST(ListenerListTest, ListenerAddedDuringARaiseWaitsForTheNextOne) {
  ListenerList<> list;
  std::vector<std::string> calls;
  list.Add([&] {
    calls.push_back("first");
    // Enough additions to force the storage to grow while the raise walks it.
    for (int i = 0; i < 16; ++i) list.Add([&] { calls.push_back("late"); });
  });
  list.Add([&] { calls.push_back("second"); });
  list.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // The 2 original listeners plus the 16 added during the raise.
  EXPECT_EQ(list.Count(), 18u);

  calls.clear();
  // The first listener adds 16 more here, and these must wait again, so this raise makes 18 calls
  // and not 34.
  list.Raise();
  ASSERT_EQ(calls.size(), 18u);
  EXPECT_EQ(calls[0], "first");
  EXPECT_EQ(calls[1], "second");
  EXPECT_EQ(calls[2], "late");
}

TEST(ListenerListTest, ListenerMayClearTheListItIsCalledFrom) {
  // A one-shot reward: the first callback empties the list, the raise still ends with the rest.
  ListenerList<int> list;
  std::vector<int> calls;
  list.Add([&](int v) {
    calls.push_back(v);
    // Empties the list while it is being walked. The second listener must still be called and
    // gives 3 * 10 = 30; only the next raise finds nobody.
    list.Clear();
  });
  list.Add([&](int v) { calls.push_back(v * 10); });
  list.Raise(3);
  EXPECT_EQ(calls, (std::vector<int>{3, 30}));
  EXPECT_TRUE(list.Empty());
  list.Raise(4);
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace twinpath
