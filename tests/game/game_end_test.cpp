// The one moment a game ends for good, and what the records take from it; the mode value; the
// game's events.

#include <string>
#include <vector>

#include "game/daily_results.h"
#include "game/game_fixture.h"
#include "game/high_score_table.h"
#include "game/statistics.h"
#include "platform/json.h"

namespace twinpath::testing {
namespace {

// The helpers build their reader anew on every call over the same preferences, so a check sees
// what is stored at that moment and not a value kept from before the step under test.
class GameEndFixture : public GameFixture {
 protected:
  Statistics::Mode Figures(RecordMode mode) { return Statistics(hp.prefs(), hp.log()).Read(mode); }
  std::vector<HighScoreTable::Entry> Table(RecordMode mode) { return HighScoreTable(hp.prefs(), hp.log()).Read(mode); }
  // The last level is cleared: the victory.
  void WinNow(int finalScore) {
    // OnLevelEnd chooses the victory by the level, so setting the level stands in for playing up
    // to it. Both values must be in place before the call, because the records are taken during
    // it. In timer mode a time bonus would be added to finalScore; the callers here play normal
    // and daily games.
    game->level = GameController::kLastLevel;
    game->score = finalScore;
    game->OnLevelEnd();
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(game->ending(), GameController::Ending::Victory);
  }
  // The dead end, and the video's rescue with three shuffles.
  void DeadEndThenRescue(int scoreThen) {
    // The score and the empty shuffle count go in before OnNoShuffle, which takes the high score
    // from the score as it stands.
    game->score = scoreThen;
    game->shuffleCount = 0;
    game->OnNoShuffle();
    ASSERT_EQ(game->ending(), GameController::Ending::NoShuffle);
    // The grant has to come before the rescue, which spends one shuffle itself: three granted
    // leave two to play with.
    game->GrantShuffles(3);
    game->VideoRescue();
    ASSERT_EQ(game->ending(), GameController::Ending::None);
  }
};

// The first win puts the streak at 1, so a dead end wrongly counted as a loss would show. The
// second game then meets two dead ends, at 120 and 180, before it is won with 640; counted one by
// one, those endings would give four games instead of two.
TEST_F(GameEndFixture, ARescuedGameIsOneGameInEveryRecordAndAWinAfterItKeepsTheStreak) {
  game->NewGame();
  WinNow(500);
  ASSERT_EQ(Figures(RecordMode::Normal).streak, 1);

  game->NewGame();
  DeadEndThenRescue(120);
  EXPECT_EQ(Figures(RecordMode::Normal).played, 1) << "a dead end the video may rescue is no end yet";
  DeadEndThenRescue(180);
  WinNow(640);

  const Statistics::Mode figures = Figures(RecordMode::Normal);
  EXPECT_EQ(figures.played, 2);
  EXPECT_EQ(figures.won, 2);
  EXPECT_EQ(figures.streak, 2) << "the rescued dead ends were not losses";
  const std::vector<HighScoreTable::Entry> table = Table(RecordMode::Normal);
  ASSERT_EQ(table.size(), 2u) << "one row per game";
  // Rows stand by score and not by time of play: the later 640 comes before the earlier 500.
  EXPECT_EQ(table[0].score, 640);
  EXPECT_EQ(table[1].score, 500);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreNormal"), 640);
}

TEST_F(GameEndFixture, ADeadEndEndsTheGameWhenThePlayerLeavesItWithoutARescue) {
  struct Case {
    const char* name;
    void (*leave)(GameController&);
  };
  const Case cases[] = {
      {"the main menu", [](GameController& g) { g.ShowingMainMenu(); }},
      {"restart", [](GameController& g) { g.RestartGame(); }},
      {"a new game", [](GameController& g) { g.NewGameTimer(); }},
  };
  // The records are not cleared between the cases, so the expected count grows by one with each:
  // 1, 2, 3.
  int played = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->NewGame();
    game->score = 90;
    game->shuffleCount = 0;
    game->OnNoShuffle();
    // Checked before leaving: neither the dead end itself nor the NewGame of this pass has counted
    // a game.
    EXPECT_EQ(Figures(RecordMode::Normal).played, played);
    c.leave(*game);
    ++played;
    EXPECT_EQ(Figures(RecordMode::Normal).played, played);
    EXPECT_EQ(Figures(RecordMode::Normal).streak, 0);
    // A second way out after the first must not count the same game again. By now the restart and
    // new-game cases have another game running, and leaving that one adds nothing to the normal
    // figures either.
    game->ShowingMainMenu();
    EXPECT_EQ(Figures(RecordMode::Normal).played, played) << "the game ended once";
  }
  // All three games ended with 90 points, and equal scores still get a row each.
  EXPECT_EQ(Table(RecordMode::Normal).size(), 3u);
  EXPECT_EQ(Figures(RecordMode::Timer).played, 0) << "the timer game started last is still open";
}

// Leaving for the menu and restarting differ in what they do to an open game: the first stores it
// and ends nothing, the second ends it as a game played and not won. A restart at a dead end is
// another matter, since that game is already over and its score does enter the table.
TEST_F(GameEndFixture, ARestartGivesTheGameUpAndASavedGameLeftForTheMenuWaitsForContinue) {
  game->NewGame();
  game->score = 300;
  game->ShowingMainMenu();
  EXPECT_EQ(Figures(RecordMode::Normal).played, 0) << "a saved game is continued later, not ended";

  // Continues from the record that leaving for the menu stored, so the restart below acts on the
  // same game with its 300 points.
  ASSERT_TRUE(game->LoadFromGameStateData(Saved()));
  game->RestartGame();
  const Statistics::Mode figures = Figures(RecordMode::Normal);
  EXPECT_EQ(figures.played, 1);
  EXPECT_EQ(figures.won, 0);
  EXPECT_EQ(figures.bestScore, 0) << "a game given up sets no record";
  EXPECT_TRUE(Table(RecordMode::Normal).empty());
}

TEST_F(GameEndFixture, TheModeIsOneValueAsked) {
  game->NewGame();
  EXPECT_EQ(game->mode(), GameMode::Normal());
  game->NewGameTimer();
  EXPECT_EQ(game->mode(), GameMode::Timer());
  EXPECT_TRUE(game->isTimerMode);
  game->NewDailyGame("2026-01-01");
  EXPECT_EQ(game->mode(), GameMode::Daily("2026-01-01"));
  EXPECT_FALSE(game->isTimerMode);
  EXPECT_EQ(game->recordMode(), RecordMode::Daily);
  // Neither step is given the date again, so the mode has to carry it from NewDailyGame onwards.
  game->NextLevel();
  game->RestartGame();
  EXPECT_EQ(game->mode(), GameMode::Daily("2026-01-01")) << "a daily's levels and restart stay the day's deal";
  ASSERT_FALSE(GameMode::Daily("x").saved());
  EXPECT_TRUE(GameMode::Timer().saved());
}

// A daily game that crosses midnight is filed under the day it was dealt for, in the table and the
// daily results alike.
TEST_F(GameEndFixture, ADailyCrossingMidnightIsFiledUnderItsOwnDate) {
  hp.clock().Set({2025, 12, 31, 23, 58, 0});
  game->NewDailyGame("2025-12-31");
  // The clock moves on five minutes, from 23:58 to 00:03, before the win. A date read from the
  // clock at the end would be 2026-01-01, so only the date given at the start can pass.
  hp.clock().Set({2026, 1, 1, 0, 3, 0});
  WinNow(700);
  const std::vector<HighScoreTable::Entry> table = Table(RecordMode::Daily);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.front().date, "2025-12-31");
  DailyResults daily(hp.prefs(), hp.log());
  EXPECT_TRUE(daily.Of("2025-12-31").has_value());
  EXPECT_FALSE(daily.Of("2026-01-01").has_value());
}

// The clock never set (1970): the finished game keeps its place in the table, undated, and the
// daily result it cannot file says so.
TEST_F(GameEndFixture, AClockOutsideTheKeptYearsLosesNoFinishedGame) {
  hp.clock().Set({1970, 1, 1, 0, 5, 0});
  game->NewGame();
  WinNow(410);
  const std::vector<HighScoreTable::Entry> table = Table(RecordMode::Normal);
  ASSERT_EQ(table.size(), 1u);
  // The whole entry is compared: score and level are kept as usual, and the date is empty text
  // instead of a 1970 day.
  EXPECT_EQ(table.front(), (HighScoreTable::Entry{410, GameController::kLastLevel, ""}));
  EXPECT_TRUE(hp.log().HasError("kept without a date"));

  // The two stores part ways here: the table takes the daily game as a row, while the daily
  // results refuse it and log an error.
  game->NewDailyGame("1970-01-01");
  WinNow(300);
  EXPECT_EQ(Table(RecordMode::Daily).size(), 1u);
  EXPECT_TRUE(hp.log().HasError("Daily result refused"));
}

TEST_F(GameEndFixture, TheUndosLeftComeBackWithContinueBesideARecordOfTenMembers) {
  game->NewGame();
  game->undo.SpendUndo();
  game->undo.SpendUndo();
  game->SaveGameState();
  const std::string text = StoredText();
  const Json stored = Json::parse(text);
  EXPECT_EQ(stored.size(), 10u) << "the record keeps its ten members: " << text;
  // The undos lie under a key of their own, outside the record. Two spent leave 1, and the default
  // of -1 tells a missing key from a stored 0.
  EXPECT_EQ(hp.prefs().GetInt(GameController::kSavedUndosKey, -1), 1);

  // As after closing the game: nothing of the level in memory.
  game->ShowingMainMenu();
  // Starting a level refills the undos in memory, so the 1 expected after loading can only come
  // from the stored key.
  game->undo.StartLevel();
  ASSERT_TRUE(game->LoadFromGameStateData(GameStateData::FromString(text, hp.log()).value()));
  EXPECT_EQ(game->undo.undosLeft(), 1);

  // A level left through the main menu continues with the next level and its own undos.
  game->undo.SpendUndo();
  // An empty board saved is a level already cleared. Loading it begins the next level, and the
  // undo spent just above makes sure that the full count is a refill and not a leftover.
  board->ClearAll();
  game->SaveGameState();
  ASSERT_TRUE(game->LoadFromGameStateData(Saved()));
  EXPECT_EQ(game->undo.undosLeft(), UndoHistory::kUndosPerLevel);
}

TEST_F(GameEndFixture, ContinueOfABoardWithNoMoveAndNoShuffleShowsTheDeadEnd) {
  GameStateData record;
  record.level = 2;
  record.score = 60;
  record.hintcount = 1;
  // With no shuffle to spend on the stuck board, loading has to raise the dead end itself and
  // leave the cells as they were saved.
  record.shufflecount = 0;
  record.timeRemain = 300.0f;
  record.rowCount = 2;
  record.collumCount = 2;
  record.boardData = {5, 6, 6, 5};  // each picture on a diagonal: no pair joins
  ASSERT_TRUE(game->LoadFromGameStateData(record));
  EXPECT_EQ(game->shuffleCount, 0) << "never -1";
  EXPECT_EQ(game->ending(), GameController::Ending::NoShuffle);
  EXPECT_EQ(screens.Count("ShowNoShufflePopup"), 1);
  EXPECT_EQ(Cells(), (std::vector<int>{5, 6, 6, 5}));
  // Two granted and one spent by the rescue leave the 1 checked below.
  game->GrantShuffles(2);
  game->VideoRescue();
  EXPECT_EQ(game->shuffleCount, 1);
  EXPECT_TRUE(game->isPlaying);
}

// What every listener hears, in order, as numbers.
class Recorder : public GameListener {
 public:
  // Keeps a copy of each event, so the numbers can be compared after the call that raised it has
  // returned.
  void Heard(const GameEvent& event) override { heard.push_back(event); }
  std::vector<GameEvent::Kind> Kinds() const {
    std::vector<GameEvent::Kind> kinds;
    for (const GameEvent& e : heard) kinds.push_back(e.kind);
    return kinds;
  }
  std::vector<GameEvent> heard;
};

TEST_F(GameEndFixture, TheGameTellsItsListenersWhatHappenedAsNumbers) {
  using Kind = GameEvent::Kind;
  Recorder first;
  Recorder second;
  game->events().Add(&first);
  game->events().Add(&second);
  game->NewGame();
  // The hint pair is what AutoMatch removes, so its two cells are noted while the tiles are still
  // on the board.
  ASSERT_TRUE(board->hint1 && board->hint2);
  const Point a = board->hint1->pos;
  const Point b = board->hint2->pos;
  game->ShowHint();
  game->AutoMatch();
  RunFor(0.5f);
  game->UndoMatch();
  game->ShuffleBoard();
  game->CursorMoved({4, 2});
  // The second listener leaves before the last event, so its list must equal the first one's
  // without CountsChanged.
  game->events().Remove(&second);
  game->GrantShuffles(2);

  const std::vector<Kind> expected = {Kind::LevelStarted, Kind::HintShown, Kind::PairMatched, Kind::Undone,
                                      Kind::Shuffled,     Kind::CursorMoved, Kind::CountsChanged};
  EXPECT_EQ(first.Kinds(), expected);
  EXPECT_EQ(second.Kinds(), std::vector<Kind>(expected.begin(), expected.end() - 1));
  const GameEvent& matched = first.heard[2];
  // One pair is worth 10 points, and the undo in the next event takes them back to 0.
  EXPECT_EQ(matched.score, 10);
  // Which tile of the pair is named first is left open, so both orders pass.
  EXPECT_TRUE((matched.first == a && matched.second == b) || (matched.first == b && matched.second == a));
  EXPECT_TRUE(matched.canUndo);
  EXPECT_EQ(first.heard[3].score, 0);
  EXPECT_EQ(first.heard[3].undosLeft, UndoHistory::kUndosPerLevel - 1);
  EXPECT_FALSE(first.heard[4].canUndo) << "a shuffle leaves nothing to undo";
  EXPECT_EQ(first.heard[5].first, (Point{4, 2}));
  EXPECT_EQ(first.heard[6].shuffles, first.heard[4].shuffles + 2);
}

TEST_F(GameEndFixture, AnEndingIsToldWithTheRecordOfItsOwnMode) {
  using Kind = GameEvent::Kind;
  // A score of 150 lies between the two records: it beats 100 but not 900, so "beaten" is true
  // only if the normal record was asked.
  hp.prefs().SetInt("HighscoreNormal", 100);
  hp.prefs().SetInt("HighscoreTimer", 900);
  Recorder heard;
  game->events().Add(&heard);
  game->NewGame();
  game->score = 150;
  game->shuffleCount = 0;
  game->OnNoShuffle();
  const std::vector<Kind> kinds = heard.Kinds();
  // Guards the index below: with fewer than two events the unsigned size() - 2 would wrap around.
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds[kinds.size() - 2], Kind::EndingShown);
  EXPECT_EQ(kinds.back(), Kind::NewBest);
  EXPECT_EQ(heard.heard.back().ending, GameEvent::Ending::NoShuffle);
  EXPECT_EQ(heard.heard.back().standing.before, 100) << "the normal record, not the timer one";
  EXPECT_TRUE(heard.heard.back().standing.beaten);
  game->ShowingMainMenu();
  EXPECT_EQ(heard.Kinds().back(), Kind::GameEnded);
  // The dead end is told as an ending shown first; the game counts as ended only on leaving, with
  // the dead end as its reason.
  EXPECT_EQ(heard.heard.back().end, GameEnd::DeadEnd);
}

TEST_F(GameEndFixture, ARefusedPairIsToldWithItsReason) {
  Recorder heard;
  game->events().Add(&heard);
  game->NewGame();
  // Each picture on a diagonal of a 2 x 2 block: tiles side by side differ, and a picture's two
  // tiles do not join.
  struct Case {
    const char* name;
    Point second;
    GameEvent::Refusal refusal;
  };
  for (const Case& c : {Case{"another picture", {1, 0}, GameEvent::Refusal::OtherPicture},
                        Case{"no way through", {1, 1}, GameEvent::Refusal::NoWay}}) {
    SCOPED_TRACE(c.name);
    // The cells read 5 6 over 6 5. From (0,0), the tile at (1,0) is a 6 and fails on the picture;
    // the one at (1,1) is also a 5, so only the missing path can refuse it.
    LoadCells(2, 2, {5, 6, 6, 5});
    // Drops what was heard while starting and loading, so the list holds just the refusal;
    // choosing the first tile tells nothing.
    heard.heard.clear();
    board->BoxSelect(Tile(0, 0));
    board->BoxSelect(Tile(c.second.x, c.second.y));
    ASSERT_EQ(heard.Kinds(), std::vector<GameEvent::Kind>{GameEvent::Kind::PairRefused});
    EXPECT_EQ(heard.heard[0].refusal, c.refusal);
    EXPECT_EQ(heard.heard[0].first, (Point{0, 0}));
    EXPECT_EQ(heard.heard[0].second, c.second);
  }
}

}  // namespace
}  // namespace twinpath::testing
