/*
 * Checks that StreamLog tags each message, ends it with a line break and keeps debug and error
 * lines in separate streams, and that SystemClock gives fields within calendar ranges. String
 * streams take the output, so the exact text can be compared.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/stream_log.h"
#include "platform/system_clock.h"

namespace twinpath {
namespace {

TEST(StreamLogTest, WritesTaggedLinesToTheirStreams) {
  std::ostringstream debug, error;
  StreamLog log(debug, error);
  log.Debug("Shuffle!!!");
  log.Error("Invalid input! Row or Collum count must be even");
  log.Debug("second");
  EXPECT_EQ(debug.str(), "[debug] Shuffle!!!\n[debug] second\n");
  EXPECT_EQ(error.str(), "[error] Invalid input! Row or Collum count must be even\n");
}

TEST(StreamLogTest, DebugCanBeSwitchedOffButErrorsStay) {
  std::ostringstream debug, error;
  StreamLog log(debug, error, /*debugEnabled=*/false);
  log.Debug("quiet");
  log.Error("loud");
  // What was logged while debug was off is dropped, not held back: only "back" appears after the
  // switch.
  log.SetDebugEnabled(true);
  log.Debug("back");
  EXPECT_EQ(debug.str(), "[debug] back\n");
  EXPECT_EQ(error.str(), "[error] loud\n");
}

TEST(SystemClockTest, NowIsAPlausibleLocalTime) {
  const LocalDateTime now = SystemClock().Now();
  EXPECT_GE(now.year, 2024);
  // Months count from 1, unlike tm_mon in the C library, which starts at 0.
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 59);
}

}  // namespace
}  // namespace twinpath
