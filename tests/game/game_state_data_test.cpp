/*
 * Pins the text form of a saved game and the checks made before one is used. FromString turns JSON
 * text into an optional record and refuses text it cannot read or integers that do not fit;
 * ToString writes a record out, and Validate judges its values in a separate call. A record can
 * therefore read well and still be refused, as a time of 1e300 shows. SampleRecord is the shared
 * valid starting point, and each refusal gets a cleared or new log so that exactly one error can
 * be expected.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/game_state_data.h"
#include "platform/headless/memory_log.h"
#include "platform/json.h"

namespace twinpath::testing {
namespace {

// Uses EXPECT rather than ASSERT, so one mismatch does not hide the others. The time is compared
// with exact equality, without a tolerance, and two NaN times would never count as the same.
void ExpectSameRecord(const GameStateData& a, const GameStateData& b) {
  EXPECT_EQ(a.loadNextLevel, b.loadNextLevel);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.hintcount, b.hintcount);
  EXPECT_EQ(a.shufflecount, b.shufflecount);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.timeRemain, b.timeRemain);
  EXPECT_EQ(a.isTimer, b.isTimer);
  EXPECT_EQ(a.rowCount, b.rowCount);
  EXPECT_EQ(a.collumCount, b.collumCount);
  EXPECT_EQ(a.boardData, b.boardData);
}

// Valid as it stands for 30 pictures: 2 rows by 3 columns give the 6 cells, pictures 0 and 29
// appear twice each, and -1 marks an empty cell. Picture 29 is the highest one allowed.
GameStateData SampleRecord() {
  GameStateData r;
  r.loadNextLevel = false;
  r.level = 9;
  r.hintcount = 4;
  r.shufflecount = -1;
  r.score = 2147483647;
  r.timeRemain = 0.1f;  // not exact in decimal: must still read back bit for bit
  r.isTimer = true;
  r.rowCount = 2;
  r.collumCount = 3;
  r.boardData = {0, -1, 29, 29, -1, 0};
  return r;
}

TEST(GameStateDataTest, ReadsBackWhatItWrites) {
  MemoryLog log;
  const std::vector<GameStateData> records = {SampleRecord(), GameStateData{}};
  for (const GameStateData& record : records) {
    const auto back = GameStateData::FromString(record.ToString(), log);
    ASSERT_TRUE(back.has_value()) << record.ToString();
    ExpectSameRecord(*back, record);
  }
  GameStateData odd = SampleRecord();
  odd.timeRemain = 42.5f;
  odd.score = std::numeric_limits<int>::min();
  ExpectSameRecord(*GameStateData::FromString(odd.ToString(), log), odd);
  EXPECT_TRUE(log.errors().empty());
}

TEST(GameStateDataTest, TextNamesTheMembersExactlyAndInOrder) {
  // Json has to keep members in the order of the text for this comparison to work; an object
  // sorted by key would list boardData first.
  const Json json = Json::parse(SampleRecord().ToString());
  std::vector<std::string> names;
  for (auto it = json.begin(); it != json.end(); ++it) names.push_back(it.key());
  EXPECT_EQ(names, (std::vector<std::string>{"loadNextLevel", "level", "hintcount", "shufflecount", "score",
                                             "timeRemain", "isTimer", "rowCount", "collumCount",
                                             "boardData"}));
  EXPECT_TRUE(json["loadNextLevel"].is_boolean());
  EXPECT_TRUE(json["isTimer"].is_boolean());
  EXPECT_TRUE(json["level"].is_number_integer());
  EXPECT_TRUE(json["shufflecount"].is_number_integer());
  EXPECT_TRUE(json["timeRemain"].is_number());
  ASSERT_TRUE(json["boardData"].is_array());
  EXPECT_EQ(json["boardData"].size(), 6u);
  EXPECT_TRUE(json["boardData"][1].is_number_integer());
  // A record without a board still writes the member, as an empty array.
  EXPECT_NE(GameStateData{}.ToString().find("\"boardData\":[]"), std::string::npos);
}

TEST(GameStateDataTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  MemoryLog log;
  const auto empty = GameStateData::FromString("{}", log);
  ASSERT_TRUE(empty.has_value());
  ExpectSameRecord(*empty, GameStateData{});

  const auto partial = GameStateData::FromString(
      R"({"level": 7, "extra": {"nested": [1, 2]}, "isTimer": true, "boardData": [3, 3], "note": "x"})", log);
  ASSERT_TRUE(partial.has_value());
  GameStateData expected;
  expected.level = 7;
  expected.isTimer = true;
  expected.boardData = {3, 3};
  ExpectSameRecord(*partial, expected);
  EXPECT_TRUE(log.errors().empty());
}

TEST(GameStateDataTest, IntegersMustFitThirtyTwoBitsAndTimeMayBeWhole) {
  MemoryLog log;
  auto max = GameStateData::FromString(R"({"score": 2147483647, "level": -2147483648, "timeRemain": 42})", log);
  ASSERT_TRUE(max.has_value());
  EXPECT_EQ(max->score, 2147483647);
  EXPECT_EQ(max->level, std::numeric_limits<int>::min());
  EXPECT_EQ(max->timeRemain, 42.0f);

  // Each text holds a number outside the int range. Narrowing instead of refusing would hide that:
  // 2147483648 would wrap to the lowest int, and the cell 4294967296, which is 2 to the power 32,
  // would become 0, an ordinary picture.
  for (const char* text : {R"({"score": 2147483648})", R"({"score": -2147483649})",
                           R"({"score": 99999999999999999999})", R"({"boardData": [0, 4294967296]})"}) {
    SCOPED_TRACE(text);
    log.Clear();
    EXPECT_FALSE(GameStateData::FromString(text, log).has_value());
    EXPECT_EQ(log.errors().size(), 1u);
  }
}

// What nlohmann makes of numbers beyond a double (1e999) or beyond a float (1e300): the first is not
// JSON to it at all; the second parses, becomes an infinite time, and the check refuses it.
TEST(GameStateDataTest, HugeTimesNeverReachTheGame) {
  MemoryLog log;
  EXPECT_FALSE(GameStateData::FromString(R"({"timeRemain": 1e999})", log).has_value());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("not valid JSON"));

  log.Clear();
  // Level 1 is valid and loadNextLevel makes Validate skip the board, so only the time is left to
  // refuse.
  const auto huge = GameStateData::FromString(R"({"level": 1, "loadNextLevel": true, "timeRemain": 1e300})", log);
  ASSERT_TRUE(huge.has_value());
  EXPECT_EQ(huge->timeRemain, std::numeric_limits<float>::infinity());
  EXPECT_FALSE(huge->Validate(30, log));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("timeRemain"));
}

// change is a plain function pointer, so the lambdas in the table cannot capture anything.
// fragment is text the single error must contain; it is not looked at for a valid case.
struct ValidateCase {
  std::string name;
  void (*change)(GameStateData&);
  bool valid;
  std::string fragment;
};

TEST(GameStateDataTest, ValidateChecksLevelTimeAndTheBoardUnlessTheNextLevelIsDue) {
  // A time may run from 0 to 300 with both ends included: 300 passes, 300.5 does not. NaN has its
  // own row because t < 0 and t > 300 are both false for it. The picture rows isolate one rule
  // each: two 30s form a pair but exceed 29, while emptying cell 0 leaves picture 0 with a single
  // tile.
  const std::vector<ValidateCase> cases = {
      {"sample", [](GameStateData&) {}, true, ""},
      {"level 0", [](GameStateData& r) { r.level = 0; }, false, "level"},
      {"negative time", [](GameStateData& r) { r.timeRemain = -0.5f; }, false, "timeRemain"},
      {"zero time", [](GameStateData& r) { r.timeRemain = 0.0f; }, true, ""},
      {"a full level", [](GameStateData& r) { r.timeRemain = 300.0f; }, true, ""},
      {"more than a full level", [](GameStateData& r) { r.timeRemain = 300.5f; }, false, "timeRemain"},
      {"the largest float", [](GameStateData& r) { r.timeRemain = std::numeric_limits<float>::max(); }, false,
       "timeRemain"},
      // Continuing it would leave the player before an empty board that never ends its level.
      {"a board without a tile", [](GameStateData& r) { r.boardData.assign(6, -1); }, false, "no tile"},
      {"NaN time", [](GameStateData& r) { r.timeRemain = std::numeric_limits<float>::quiet_NaN(); }, false,
       "timeRemain"},
      {"short board", [](GameStateData& r) { r.boardData.pop_back(); }, false, "boardData"},
      {"picture 30", [](GameStateData& r) { r.boardData = {30, 30, -1, -1, -1, -1}; }, false, "boardData[0]"},
      {"odd picture", [](GameStateData& r) { r.boardData[0] = -1; }, false, "odd"},
      {"next level ignores the board",
       [](GameStateData& r) {
         // A board of 0 rows holding the lone picture 99 breaks the size, range and pair rules,
         // and passes only because the flag is set.
         r.loadNextLevel = true;
         r.rowCount = 0;
         r.boardData = {99};
       },
       true, ""},
      {"next level still checks the time",
       [](GameStateData& r) {
         r.loadNextLevel = true;
         r.timeRemain = -1.0f;
       },
       false, "timeRemain"},
      {"next level still checks the level",
       [](GameStateData& r) {
         r.loadNextLevel = true;
         r.level = -3;
       },
       false, "level"},
      {"next level needs no tile",
       [](GameStateData& r) {
         r.loadNextLevel = true;
         r.boardData.clear();
       },
       true, ""},
      {"next level still checks the time's top",
       [](GameStateData& r) {
         r.loadNextLevel = true;
         r.timeRemain = 1e9f;
       },
       false, "timeRemain"},
  };
  for (const ValidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryLog log;
    GameStateData record = SampleRecord();
    c.change(record);
    EXPECT_EQ(record.Validate(30, log), c.valid);
    if (c.valid) {
      EXPECT_TRUE(log.errors().empty());
    } else {
      // Has to hold before front() may be read. A failure here ends the whole test, so later rows
      // are not run.
      ASSERT_EQ(log.errors().size(), 1u);
      EXPECT_TRUE(log.HasError(c.fragment)) << log.errors().front();
    }
  }
}

}  // namespace
}  // namespace twinpath::testing
