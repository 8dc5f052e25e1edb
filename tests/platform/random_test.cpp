#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/seeded_random.h"

namespace twinpath {
namespace {

TEST(SeededRandomTest, NonPositiveBoundGivesZero) {
  SeededRandom random(7);
  for (int n : {0, -1, -100, INT_MIN}) EXPECT_EQ(random.Range(n), 0) << n;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(1), 0);
}

TEST(SeededRandomTest, StaysInsideTheRangeAndReachesBothEnds) {
  SeededRandom random(3);
  for (int n : {2, 3, 7, 30, 120}) {
    bool sawZero = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
      const int value = random.Range(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
      sawZero |= value == 0;
      sawTop |= value == n - 1;
    }
    EXPECT_TRUE(sawZero && sawTop) << n;
  }
  for (int i = 0; i < 10000; ++i) {
    const int value = random.Range(INT_MAX);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, INT_MAX);
  }
}

// Pearson's statistic over the counts of each value; for a uniform source it is close to n - 1.
TEST(SeededRandomTest, CountsAreUniform) {
  SeededRandom random(2024);
  for (int n : {2, 3, 7, 30, 120}) {
    const int perValue = 2000;
    std::vector<int> counts(static_cast<std::size_t>(n));
    for (int i = 0; i < n * perValue; ++i) ++counts[static_cast<std::size_t>(random.Range(n))];
    double chi = 0;
    for (int count : counts) chi += double(count - perValue) * (count - perValue) / perValue;
    const double df = n - 1;
    EXPECT_LT(chi, df + 5 * std::sqrt(2 * df) + 5) << "n=" << n;  // far beyond chance for a fair source
  }
}

// With n = 1.5 * 2^30, taking the draw modulo n would make the lower half of the range come up 56% of
// the time instead of 50%.
TEST(SeededRandomTest, LargeBoundsAreNotBiased) {
  SeededRandom random(11);
  const int n = 1610612736;
  const int draws = 200000;
  int lowerHalf = 0;
  for (int i = 0; i < draws; ++i) lowerHalf += random.Range(n) < n / 2;
  EXPECT_NEAR(double(lowerHalf) / draws, 0.5, 0.01);
}

TEST(SeededRandomTest, SameSeedSameSequence) {
  SeededRandom a(99), b(99), c(100);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 200; ++i) {
    fromA.push_back(a.Range(120));
    fromB.push_back(b.Range(120));
    fromC.push_back(c.Range(120));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);

  a.Seed(99);
  std::vector<int> again;
  for (int i = 0; i < 200; ++i) again.push_back(a.Range(120));
  EXPECT_EQ(again, fromA);
}

// Recorded from this implementation after the checks above; a change here changes every seeded game.
TEST(SeededRandomTest, KnownValues) {
  SeededRandom seedOne(1);
  std::vector<int> values;
  for (int i = 0; i < 10; ++i) values.push_back(seedOne.Range(100));
  EXPECT_EQ(values, (std::vector<int>{41, 99, 72, 93, 0, 12, 30, 99, 14, 23}));

  SeededRandom seeded(12345);
  values.clear();
  for (int n : {2, 3, 7, 30, 120, 1000, 1610612736, INT_MAX}) values.push_back(seeded.Range(n));
  EXPECT_EQ(values, (std::vector<int>{1, 2, 2, 3, 22, 39, 329467391, 1774758078}));

  // A bound where a quarter of the draws are redrawn: pins the rejection step too.
  SeededRandom rejecting(5);
  values.clear();
  for (int i = 0; i < 6; ++i) values.push_back(rejecting.Range(1610612736));
  EXPECT_EQ(values, (std::vector<int>{88873805, 1402412537, 1338947206, 332944502, 585839276, 1577506587}));
}

}  // namespace
}  // namespace twinpath
