/*
 * Checks the sentences EventWords and PopupWords build for the announcer. Small builders fill in a
 * GameEvent, each starting from Event and adding the fields its kind needs, and the table pairs
 * the result with the exact text expected. The score before the event is passed beside it, so
 * points are told as a difference and not as the total.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/voice/voice_words.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// Events name a picture by its index here, from zero: 1 is Crab and 3 is Fox. The cases use -1 for
// no picture.
const PictureNames kNames = {"Apple", "Crab", "Mushroom", "Fox"};

GameEvent Event(GameEvent::Kind kind) {
  GameEvent event;
  event.kind = kind;
  event.level = 3;
  return event;
}

struct EventCase {
  const char* name;
  GameEvent event;
  const char* said;
};

// Points hold the column first and then the row, both from zero, while the spoken text counts from
// one and says the row first: {4, 2} becomes "row 3, column 5".
GameEvent Pair(GameEvent::Kind kind, int first, int second, Point a = {}, Point b = {}) {
  GameEvent event = Event(kind);
  event.firstPicture = first;
  event.secondPicture = second;
  event.first = a;
  event.second = b;
  return event;
}

// The first picture is Fox throughout. The second is Fox too unless given, so a NoWay case is a
// true pair that can't be joined, and OtherPicture has to pass a different one.
GameEvent Refused(GameEvent::Refusal why, int inTheWay, int second = 3) {
  GameEvent event = Pair(GameEvent::Kind::PairRefused, 3, second);
  event.refusal = why;
  event.tilesInTheWay = inTheWay;
  return event;
}

GameEvent TimeLeft(int seconds) {
  GameEvent event = Event(GameEvent::Kind::TimeLeft);
  event.secondsLeft = seconds;
  return event;
}

class EventWordsTest : public ::testing::TestWithParam<EventCase> {};

// What the announcer says for each event; the ones a popup or nothing tells are silent.
TEST_P(EventWordsTest, SaysWhatASightedPlayerSees) {
  // The earlier score is set 10 below the event's own, which is why the matched pair says "10
  // points".
  EXPECT_EQ(EventWords(kNames, GetParam().event, GetParam().event.score - 10), GetParam().said);
}

// NoWay has three wordings, chosen by the tiles in the way: several, exactly one, or zero, where
// the turns are to blame.
INSTANTIATE_TEST_SUITE_P(
    Events, EventWordsTest,
    ::testing::Values(
        EventCase{"LevelStarted", Event(GameEvent::Kind::LevelStarted), "Level 3: tiles slide right"},
        EventCase{"PairMatched", Pair(GameEvent::Kind::PairMatched, 3, 3), "Fox and Fox, 10 points"},
        EventCase{"OtherPicture", Refused(GameEvent::Refusal::OtherPicture, 0, 1), "Not a pair: Fox and Crab"},
        EventCase{"ThreeTilesInTheWay", Refused(GameEvent::Refusal::NoWay, 3), "No way: 3 tiles in the way"},
        EventCase{"OneTileInTheWay", Refused(GameEvent::Refusal::NoWay, 1), "No way: 1 tile in the way"},
        EventCase{"ATurnTooMany", Refused(GameEvent::Refusal::NoWay, 0), "No way: one turn too many"},
        EventCase{"HintShown", Pair(GameEvent::Kind::HintShown, 0, 0, {4, 2}, {14, 7}),
                  "Hint: Apple, row 3, column 5 and Apple, row 8, column 15"},
        EventCase{"HintWithoutPair", Pair(GameEvent::Kind::HintShown, -1, -1), "No pair to hint"},
        EventCase{"Shuffled", Event(GameEvent::Kind::Shuffled), "Tiles shuffled"},
        EventCase{"Undone", Event(GameEvent::Kind::Undone), "Match taken back"},
        EventCase{"CursorOnATile", Pair(GameEvent::Kind::CursorMoved, 3, 3, {4, 2}, {4, 2}), "Fox, row 3, column 5"},
        EventCase{"CursorOnAnEmptyCell", Pair(GameEvent::Kind::CursorMoved, -1, -1, {0, 0}, {0, 0}),
                  "empty, row 1, column 1"},
        EventCase{"AMinuteLeft", TimeLeft(60), "60 seconds left"},
        EventCase{"TenSecondsLeft", TimeLeft(10), "10 seconds left"},
        EventCase{"NewBest", Event(GameEvent::Kind::NewBest), "New best!"},
        EventCase{"EndingShownByItsPopup", Event(GameEvent::Kind::EndingShown), ""},
        EventCase{"CountsChanged", Event(GameEvent::Kind::CountsChanged), ""},
        EventCase{"GameEnded", Event(GameEvent::Kind::GameEnded), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A match tells the points it added, one of them in the singular.
TEST(EventWordsTest, AMatchTellsThePointsItAdded) {
  GameEvent matched = Pair(GameEvent::Kind::PairMatched, 0, 0);
  matched.score = 31;
  // The total is 31 both times; only the earlier score differs, so 31 - 30 gives 1 point and 31 -
  // 11 gives 20.
  EXPECT_EQ(EventWords(kNames, matched, 30), "Apple and Apple, 1 point");
  EXPECT_EQ(EventWords(kNames, matched, 11), "Apple and Apple, 20 points");
}

// A full stop joins title and choices unless the title already ends in its own mark. An empty
// title or an empty list drops its part along with the joining words.
TEST(PopupWordsTest, SaysTheTitleThenEveryChoice) {
  EXPECT_EQ(PopupWords("Paused", {"Resume", "Restart", "Main Menu"}), "Paused. Choices: Resume, Restart, Main Menu");
  EXPECT_EQ(PopupWords("", {"OK"}), "Choices: OK");
  EXPECT_EQ(PopupWords("Level Complete!", {"Next Level", "Main Menu"}), "Level Complete! Choices: Next Level, Main Menu");
  EXPECT_EQ(PopupWords("Dealing", {}), "Dealing");
}

}  // namespace
}  // namespace twinpath
