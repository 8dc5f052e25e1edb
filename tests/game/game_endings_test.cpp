/*
 * Drives a game into each of its endings from set counters and compares the score, popups, sounds,
 * stored values and order of steps with tables of expected rows. OnLevelEnd is tested first, as
 * the step that adds the time bonus and chooses between a completed level and the victory. The
 * later tests call the ending itself through End, which passes that choice by. Tests on
 * GameFixture use one game for all their rows and so reset or snapshot what was recorded, while
 * the EndingRig tests build a new rig for each row.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace twinpath::testing {
namespace {

// In timer mode scoreAfter is scoreBefore plus twice the whole seconds left, as in 40 + 2 x 300 =
// 640; in normal mode the two are equal.
struct BonusCase {
  bool timer;
  float timeLeft;
  int scoreBefore;
  int scoreAfter;
};

TEST_F(GameFixture, LevelEndAddsTwiceTheWholeSecondsLeftInTimerModeOnly) {
  // The fraction is dropped before doubling: 123.9 s gives 246 points and a score of 346, where
  // doubling first would give 247 and 347. Less than one second left gives nothing.
  const std::vector<BonusCase> cases = {
      {true, 123.9f, 100, 346},  // 2 x 123
      {true, 0.9f, 100, 100},
      {true, 300.0f, 40, 640},
      {true, 0.0f, 40, 40},
      {false, 300.0f, 100, 100},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE((c.timer ? "timer, " : "normal, ") + std::to_string(c.timeLeft) + " s left");
    PlayWith(Counters{3, c.scoreBefore, c.timeLeft, c.timer, 2, 2, true});
    // The same screens serve every row, so earlier calls are dropped to leave just those of this
    // level end.
    screens.calls.clear();
    game->OnLevelEnd();
    EXPECT_EQ(game->score, c.scoreAfter);
    // A completed level shows the final score, with 0 for the high score.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{
                                 "UpdatePopupScore " + std::to_string(c.scoreAfter) + " 0", "ShowComplete"}));
  }
}

struct LevelEndCase {
  int level;
  std::string popup;
};

TEST_F(GameFixture, LevelTwelveCompletesAndLevelThirteenOrLaterIsTheVictory) {
  // Level 14 shows that the victory is taken from 13 upwards and not at 13 alone.
  const std::vector<LevelEndCase> cases = {
      {1, "ShowComplete"}, {12, "ShowComplete"}, {13, "ShowWin"}, {14, "ShowWin"}};
  for (const LevelEndCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    PlayWith(Counters{c.level, 50, 300.0f, false, 2, 2, true});
    screens.calls.clear();
    hp.audio().ClearPlayed();
    game->OnLevelEnd();
    EXPECT_FALSE(game->isPlaying);
    ASSERT_FALSE(screens.calls.empty());
    EXPECT_EQ(screens.calls.back(), c.popup);
    EXPECT_EQ(hp.audio().PlayedNames(), std::vector<std::string>{"sfx_win"});
    // Ending a level does not move the level on, not even for a completed one.
    EXPECT_EQ(game->level, c.level);
  }
}

// These are the test's own names for the four calls in End, so that a table row can hold an ending
// as a value.
enum class Ending { CompletedLevel, Victory, TimedOut, NoShuffle };

// Calls the ending directly, past OnLevelEnd. No time bonus is added and the level does not
// matter: a victory can be run at level 4 with 80 seconds left, and the score stays as set.
void End(GameController& game, Ending ending) {
  switch (ending) {
    case Ending::CompletedLevel: game.OnCompletedLevel(); break;
    case Ending::Victory: game.OnVictory(); break;
    case Ending::TimedOut: game.OnTimedOut(); break;
    case Ending::NoShuffle: game.OnNoShuffle(); break;
  }
}

// The bracket in a timeline entry tells whether play was still on at that moment. The saved game
// is emptied and the interstitial shown while playing; the records and the popup follow once play
// has stopped.
struct OrderCase {
  std::string name;
  Ending ending;
  std::vector<std::string> timeline;
  bool savedGameKept;
};

// Timer mode, score 120 over a stored record of 100. The victory is the one ending without an
// interstitial. Every game's end also enters the mode's table of ten best, dated by the clock.
TEST(EndingTest, EachEndingRunsItsStepsInOrder) {
  // The score and level come from the counters set below. The text is compared as a whole, so the
  // order of the members in the stored JSON counts too.
  const std::string kTableWrite =
      R"(SetString HighscoreTableTimer='[{"score":120,"level":4,"date":"2026-01-01"}]' [stopped])";
  // Where a record is involved it is read before it is written, which is how the popup can show
  // 100, the record before this game, after 120 has been stored. A completed level touches neither
  // the record nor the saved game and passes 0 instead.
  const std::vector<OrderCase> cases = {
      {"completed level", Ending::CompletedLevel,
       {"sound sfx_win", "Interstitial.Show [playing]", "UpdatePopupScore 120 0 [stopped]",
        "ShowComplete [stopped]"},
       true},
      // The last level is done: the game is over and nothing is left to continue.
      {"victory", Ending::Victory,
       {"SetString SavedGameState='' [playing]", "sound sfx_win", "GetInt HighscoreTimer [stopped]",
        "SetInt HighscoreTimer=120 [stopped]", kTableWrite, "UpdatePopupScore 120 100 [stopped]",
        "ShowWin [stopped]"},
       false},
      {"timed out", Ending::TimedOut,
       {"SetString SavedGameState='' [playing]", "sound sfx_lose", "Interstitial.Show [playing]",
        "GetInt HighscoreTimer [stopped]",
        "SetInt HighscoreTimer=120 [stopped]", kTableWrite, "UpdatePopupScore 120 100 [stopped]",
        "ShowTimedOutPopup [stopped]"},
       false},
      // A rescue may reopen a dead end: the table takes the game only once the player leaves it.
      {"no shuffle", Ending::NoShuffle,
       {"SetString SavedGameState='' [playing]", "sound sfx_lose", "Interstitial.Show [playing]",
        "GetInt HighscoreTimer [stopped]",
        "SetInt HighscoreTimer=120 [stopped]", "UpdatePopupScore 120 100 [stopped]",
        "ShowNoShufflePopup [stopped]"},
       false},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingRig rig;
    // Naming the base class calls its setter directly, past the rig's own override, so this
    // preparation does not appear in the timeline compared below.
    rig.prefs->MemoryPreferences::SetInt("HighscoreTimer", 100);
    rig.prefs->MemoryPreferences::SetString(kSavedGameKey, "{\"level\":4}");
    Counters{4, 120, 80.0f, true, 1, 1, true}.ApplyTo(*rig.game);

    End(*rig.game, c.ending);

    EXPECT_EQ(rig.Timeline(), c.timeline);
    EXPECT_EQ(rig.hp.prefs().GetString(kSavedGameKey), c.savedGameKept ? "{\"level\":4}" : "");
    // An ending stops play and changes no counter.
    EXPECT_EQ(Counters::Of(*rig.game), (Counters{4, 120, 80.0f, true, 1, 1, false}));
  }
}

// An empty optional before the ending means that the key was never stored. popupHighScore is the
// record as it stood before this game, even when the game has just beaten it.
struct HighScoreCase {
  std::string name;
  Ending ending;
  bool timer;
  std::optional<int> storedNormal;
  std::optional<int> storedTimer;
  int score;
  std::optional<int> normalAfter;  // nullopt: the key stays absent
  std::optional<int> timerAfter;
  int popupHighScore;
};

// Asks HasKey first because GetInt gives a number for a missing key as well; this way an absent
// record and a stored 0 stay apart.
std::optional<int> Stored(const Preferences& prefs, const std::string& key) {
  if (!prefs.HasKey(key)) return std::nullopt;
  return prefs.GetInt(key);
}

TEST(HighScoreTest, OnlyAStrictlyGreaterScoreIsStoredAndThePopupGetsThePreviousRecord) {
  // A missing record counts as 0, so a first score of 250 is stored with 0 in the popup, while a
  // score of 0 is not greater and leaves the key absent. At a record of 500, a score of 500 writes
  // nothing and 501 is stored with 500 shown.
  const std::vector<HighScoreCase> cases = {
      {"equal score writes nothing", Ending::Victory, true, std::nullopt, 500, 500, std::nullopt, 500, 500},
      {"one more is a record", Ending::Victory, true, std::nullopt, 500, 501, std::nullopt, 501, 500},
      {"time out record", Ending::TimedOut, true, std::nullopt, 500, 501, std::nullopt, 501, 500},
      {"normal equal", Ending::NoShuffle, false, 500, std::nullopt, 500, 500, std::nullopt, 500},
      {"normal record", Ending::NoShuffle, false, 500, std::nullopt, 501, 501, std::nullopt, 500},
      {"lower score", Ending::TimedOut, true, std::nullopt, 500, 499, std::nullopt, 500, 500},
      {"timer game leaves the normal record", Ending::TimedOut, true, 700, 300, 500, 700, 500, 300},
      {"normal game leaves the timer record", Ending::Victory, false, 700, 300, 800, 800, 300, 700},
      {"first normal game", Ending::Victory, false, std::nullopt, std::nullopt, 250, 250, std::nullopt, 0},
      {"score 0 never writes (normal)", Ending::NoShuffle, false, std::nullopt, std::nullopt, 0,
       std::nullopt, std::nullopt, 0},
      {"score 0 never writes (timer)", Ending::TimedOut, true, std::nullopt, std::nullopt, 0, std::nullopt,
       std::nullopt, 0},
      {"a completed level never touches the records", Ending::CompletedLevel, true, 100, 200, 999, 100,
       200, 0},
  };
  for (const HighScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingRig rig;
    if (c.storedNormal) rig.prefs->MemoryPreferences::SetInt("HighscoreNormal", *c.storedNormal);
    if (c.storedTimer) rig.prefs->MemoryPreferences::SetInt("HighscoreTimer", *c.storedTimer);
    Counters{5, c.score, 300.0f, c.timer, 0, 0, true}.ApplyTo(*rig.game);

    End(*rig.game, c.ending);

    // A game never reads or writes the other mode's key.
    const std::string otherKey = c.timer ? "HighscoreNormal" : "HighscoreTimer";
    // Reads are searched as well as writes. The table's key, such as HighscoreTableTimer, does not
    // contain HighscoreTimer, so it is not mistaken for a record key.
    for (const std::string& access : rig.accesses) {
      EXPECT_EQ(access.find(otherKey), std::string::npos) << access;
    }
    EXPECT_EQ(Stored(rig.hp.prefs(), "HighscoreNormal"), c.normalAfter);
    EXPECT_EQ(Stored(rig.hp.prefs(), "HighscoreTimer"), c.timerAfter);
    // Comparing the whole list also proves that the popup got its score exactly once.
    EXPECT_EQ(rig.screens.CallsStartingWith("UpdatePopupScore"),
              std::vector<std::string>{"UpdatePopupScore " + std::to_string(c.score) + " " +
                                       std::to_string(c.popupHighScore)});
  }
}

// A step that reaches the game after its ending; it takes the whole rig because one of them has to
// run frames.
struct LateEvent {
  std::string name;
  std::function<void(GameRig&)> arrive;
};

// Once an ending has shown, what was still on its way for that game (a match's level-end or
// after-match step, the clock running out) changes nothing until the player acts on the popup.
TEST_F(GameFixture, OnceAnEndingShowsNothingPendingEndsTheGameAgain) {
  const std::vector<std::pair<std::string, Ending>> endings = {{"level complete", Ending::CompletedLevel},
                                                               {"victory", Ending::Victory},
                                                               {"timed out", Ending::TimedOut},
                                                               {"no shuffle", Ending::NoShuffle}};
  const std::vector<LateEvent> events = {
      {"level end", [](GameRig& rig) { rig.game->OnLevelEnd(); }},
      {"dead end", [](GameRig& rig) { rig.game->OnNoShuffle(); }},
      {"time out", [](GameRig& rig) { rig.game->OnTimedOut(); }},
      {"after-match save", [](GameRig& rig) { rig.game->SaveGameState(); }},
      {"the clock runs on", [](GameRig& rig) {
         rig.game->isPlaying = true;  // as if the popup had not stopped play
         // One frame lasts about 0.017 s, longer than the 0.01 s left, so the clock would run out
         // within the first frame if it still counted.
         rig.game->timeCount = 0.01f;
         rig.RunFrames(2, 1.0f / 60.0f);
       }},
  };
  for (const auto& [endingName, ending] : endings) {
    for (const LateEvent& event : events) {
      SCOPED_TRACE(endingName + ", then " + event.name);
      // An earlier pass may have raised the record to 120, so it is put back to 100 and each
      // ending starts from the same store.
      hp.prefs().SetInt("HighscoreTimer", 100);
      PlayWith(Counters{4, 120, 80.0f, true, 1, 1, true});
      End(*game, ending);
      // Copies taken after the ending and before the late event. References would change along
      // with the recorders, and the comparisons could not fail.
      const std::vector<std::string> calls = screens.calls;
      const std::vector<std::string> sounds = hp.audio().PlayedNames();
      const std::string saved = StoredText();
      const int record = hp.prefs().GetInt("HighscoreTimer");

      // The fixture is itself the rig, so the event acts on the very game that has just ended.
      event.arrive(*this);

      EXPECT_EQ(screens.calls, calls);
      EXPECT_EQ(hp.audio().PlayedNames(), sounds);
      EXPECT_EQ(StoredText(), saved);
      EXPECT_EQ(hp.prefs().GetInt("HighscoreTimer"), record);
    }
  }
}

// Records are stored under these exact names, so with a changed name a record already kept would
// no longer be found.
TEST(HighScoreTest, KeysNameTheMode) {
  EXPECT_EQ(GameController::HighScoreKey(true), "HighscoreTimer");
  EXPECT_EQ(GameController::HighScoreKey(false), "HighscoreNormal");
}

}  // namespace
}  // namespace twinpath::testing
