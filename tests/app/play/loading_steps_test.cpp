/*
 * Checks how LoadingSteps spreads queued work over several RunFor calls, each with a time budget.
 * Steps run in the order they were added, and at least one runs per call while any is left, so
 * loading moves on even with a budget of zero.
 */
#include "app/play/loading_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace twinpath {
namespace {

using std::chrono::milliseconds;

TEST(LoadingSteps, WithNoTimeLeftEachCallRunsExactlyOneStepInOrder) {
  LoadingSteps steps;
  std::string ran;
  for (char c : std::string("abc")) steps.Add([&ran, c] { ran += c; });
  steps.RunFor(milliseconds(0));
  EXPECT_EQ(ran, "a");
  steps.RunFor(milliseconds(0));
  EXPECT_EQ(ran, "ab");
  EXPECT_FALSE(steps.done());
  steps.RunFor(milliseconds(0));
  EXPECT_EQ(ran, "abc");
  EXPECT_TRUE(steps.done());
  steps.RunFor(milliseconds(0));  // nothing left: nothing runs
  EXPECT_EQ(ran, "abc");
}

TEST(LoadingSteps, StopsOnceTheBudgetIsSpentAndReportsTheLongestStep) {
  LoadingSteps steps;
  int ran = 0;
  steps.Add([&] { ++ran; });
  // This step sleeps past the 10 ms budget. It still runs to its end, but the third step waits for
  // the next call.
  steps.Add([&] { ++ran; std::this_thread::sleep_for(milliseconds(20)); });
  steps.Add([&] { ++ran; });
  const auto longest = steps.RunFor(milliseconds(10));
  EXPECT_EQ(ran, 2);
  EXPECT_GE(longest.count(), 20.0);
  steps.RunFor(milliseconds(1000));
  EXPECT_EQ(ran, 3);
  EXPECT_TRUE(steps.done());
}

TEST(LoadingSteps, AStepMayAddAnotherThatRunsAfterTheRest) {
  LoadingSteps steps;
  std::string ran;
  steps.Add([&] {
    ran += 'a';
    steps.Add([&] { ran += 'c'; });
  });
  steps.Add([&] { ran += 'b'; });
  steps.RunFor(milliseconds(1000));
  EXPECT_EQ(ran, "abc");
}

}  // namespace
}  // namespace twinpath
