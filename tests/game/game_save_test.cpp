/*
 * Checks both directions between the live game and the text stored under kSavedGameKey. The saving
 * tests lay out a board with LoadCells, or deal one and empty it, call SaveGameState and read the
 * text back through Saved(). The loading tests hand a record to LoadFromGameStateData and compare
 * counters, cells, menu calls and the save that loading itself writes. SavedBoardRecord is the
 * valid record that Mutated spoils in one respect at a time, and the closing test shows that it
 * loads when left unspoiled.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "platform/json.h"

namespace twinpath::testing {
namespace {

// These match the size of a dealt board: 15 x 8 = 120 cells, the number written out in the size
// checks below.
constexpr int kColumns = 15;
constexpr int kRows = 8;
constexpr int kCells = kColumns * kRows;

// Position of column x, row y in the row-by-row list: Entry(3, 2) is 2 * 15 + 3 = 33 and Entry(14,
// 7) is 119. Nothing checks the range, so x = 15 would quietly name the first cell of the next
// row.
int Entry(int x, int y) { return y * kColumns + x; }

// Four different pictures at the corners of the index range and inside it show up any swap of rows
// and columns. Each appears only once, which saving accepts although loading refuses a picture
// with an odd count.
TEST_F(GameFixture, SaveWritesTheCountersAndThePlayingAreaRowByRow) {
  std::vector<int> cells(kCells, -1);
  cells[Entry(0, 0)] = 5;
  cells[Entry(14, 0)] = 6;
  cells[Entry(3, 2)] = 7;
  cells[Entry(14, 7)] = 8;
  LoadCells(kColumns, kRows, cells);
  // Confirms that the board itself put entry 33 at column 3, row 2. Otherwise a layout mistake
  // shared by loading and saving could cancel out in the comparison below.
  ASSERT_EQ(Tile(3, 2).boxID, 7);
  Counters{3, 40, 123.5f, true, 2, 1, true}.ApplyTo(*game);

  game->SaveGameState();

  const GameStateData saved = Saved();
  EXPECT_FALSE(saved.loadNextLevel);
  EXPECT_EQ(saved.level, 3);
  EXPECT_EQ(saved.score, 40);
  EXPECT_EQ(saved.timeRemain, 123.5f);
  EXPECT_TRUE(saved.isTimer);
  EXPECT_EQ(saved.hintcount, 2);
  EXPECT_EQ(saved.shufflecount, 1);
  EXPECT_EQ(saved.rowCount, 8);
  EXPECT_EQ(saved.collumCount, 15);
  // An assertion rather than an expectation, because the lines below index up to entry 119.
  ASSERT_EQ(saved.boardData.size(), 120u);
  EXPECT_EQ(saved.boardData[0], 5);
  EXPECT_EQ(saved.boardData[14], 6);
  EXPECT_EQ(saved.boardData[33], 7);
  EXPECT_EQ(saved.boardData[119], 8);
  // 120 cells less the four tiles.
  EXPECT_EQ(std::count(saved.boardData.begin(), saved.boardData.end(), -1), 116);
  EXPECT_EQ(saved.boardData, cells);
}

TEST_F(GameFixture, BothCellsOfAMatchedPairAreSavedEmpty) {
  std::vector<int> cells(kCells, -1);
  cells[Entry(3, 2)] = 4;
  cells[Entry(4, 2)] = 4;
  // The second pair keeps the tile list from running empty, since an empty list would be saved as
  // the next level due, without cells. Its tiles touch, so a move remains as well.
  cells[Entry(10, 6)] = 9;
  cells[Entry(11, 6)] = 9;
  LoadCells(kColumns, kRows, cells);
  Counters{1, 0, 300.0f, false, 3, 3, true}.ApplyTo(*game);

  board->CheckMatch(&Tile(3, 2), &Tile(4, 2));
  EXPECT_EQ(game->score, 10);
  game->SaveGameState();  // the tiles are still shrinking on screen
  std::vector<int> expected = cells;
  expected[Entry(3, 2)] = -1;
  expected[Entry(4, 2)] = -1;
  EXPECT_EQ(Saved().boardData, expected);

  // With the key gone, the record read below can only come from the after-match step, not from the
  // explicit save above.
  hp.prefs().DeleteKey(kSavedGameKey);
  RunFor(0.5f);  // the after-match step saves on its own, once the tiles are destroyed
  EXPECT_EQ(Saved().boardData, expected);
  EXPECT_FALSE(Saved().loadNextLevel);
}

TEST_F(GameFixture, ATileWhoseObjectIsDestroyedIsSavedAsEmpty) {
  std::vector<int> cells(kCells, -1);
  cells[Entry(2, 1)] = 3;
  cells[Entry(9, 5)] = 3;
  LoadCells(kColumns, kRows, cells);
  // The tile goes without a match, so its partner at (2, 1) stays and is saved alone, as entry 17.
  // The save must read the destroyed tile's cell, entry 84, as -1.
  engine().DestroyImmediate(Tile(9, 5).gameObject().ref());

  game->SaveGameState();

  std::vector<int> expected(kCells, -1);
  expected[Entry(2, 1)] = 3;
  EXPECT_EQ(Saved().boardData, expected);
}

TEST_F(GameFixture, AnEmptyTileListIsSavedAsTheNextLevelDue) {
  game->NewGameTimer();
  game->NextLevel();
  board->ClearAll();
  game->SaveGameState();
  GameStateData saved = Saved();
  EXPECT_TRUE(saved.loadNextLevel);
  EXPECT_TRUE(saved.boardData.empty());
  // The record keeps the level just cleared, here 2 after one NextLevel from level 1. The step to
  // the next level is taken when the record is loaded, so saving a raised number would skip a
  // level.
  EXPECT_EQ(saved.level, 2);
  EXPECT_NE(StoredText().find("\"boardData\":[]"), std::string::npos);

  // Only the list decides, whatever the grid still holds.
  std::vector<int> cells(kCells, -1);
  cells[0] = 1;
  cells[1] = 1;
  LoadCells(kColumns, kRows, cells);
  // LoadCells filled the list along with the grid. Emptying only the list makes the two disagree,
  // with two tiles still in the grid.
  board->remainingBoxes.clear();
  game->SaveGameState();
  EXPECT_TRUE(Saved().loadNextLevel);
  EXPECT_TRUE(Saved().boardData.empty());
}

TEST_F(GameFixture, DeleteGameStateStoresTheEmptyText) {
  game->NewGame();
  ASSERT_NE(StoredText(), "");
  const Counters before = Counters::Of(*game);
  game->DeleteGameState();
  // The key stays and holds an empty text. HasKey is what tells this apart from a key that was
  // removed.
  EXPECT_TRUE(hp.prefs().HasKey(kSavedGameKey));
  EXPECT_EQ(StoredText(), "");
  EXPECT_EQ(Counters::Of(*game), before);
  EXPECT_EQ(board->remainingBoxes.size(), 120u);
}

TEST_F(GameFixture, LoadingARecordWithTheNextLevelDueDealsTheNextLevel) {
  for (bool timer : {true, false}) {
    SCOPED_TRACE(timer ? "timer" : "normal");
    // The board starts empty and hidden, so the tiles and visibility checked below must come from
    // the load.
    board->ClearAll();
    boardObject->SetActive(false);
    screens.calls.clear();
    GameStateData record;
    record.loadNextLevel = true;
    record.level = 4;
    record.hintcount = 2;
    record.shufflecount = 0;
    record.score = 130;
    record.timeRemain = 42.5f;
    record.isTimer = timer;
    record.rowCount = 8;
    record.collumCount = 15;

    EXPECT_TRUE(game->LoadFromGameStateData(record));

    // Loading applies the same step as NextLevel: level 4 becomes 5, hints go from 2 to 3 and
    // shuffles from 0 to 1, while the score stays 130. Timer mode gets a full 300 seconds; normal
    // mode keeps the stored 42.5.
    EXPECT_EQ(Counters::Of(*game), (Counters{5, 130, timer ? 300.0f : 42.5f, timer, 3, 1, true}));
    EXPECT_EQ(board->remainingBoxes.size(), 120u);
    EXPECT_TRUE(BoardShown());
    EXPECT_EQ(screens.calls, std::vector<std::string>{"UpdateLevel 5"});
    const GameStateData saved = Saved();
    EXPECT_FALSE(saved.loadNextLevel);
    EXPECT_EQ(saved.level, 5);
    // The record had no cells, so this also shows that the fresh deal was saved during the load.
    EXPECT_EQ(saved.boardData, Cells());
  }
}

// A small board with a move, saved in timer mode with 42.5 s left.
GameStateData SavedBoardRecord() {
  GameStateData record;
  record.loadNextLevel = false;
  record.level = 6;
  record.hintcount = 1;
  record.shufflecount = 2;
  record.score = 300;
  record.timeRemain = 42.5f;
  record.isTimer = true;
  record.rowCount = kRows;
  record.collumCount = kColumns;
  record.boardData.assign(kCells, -1);
  // The bad cases below rely on these places: entries 0 and 1 are the pair of 7s, and entry 119 is
  // the last cell. Picture 29 is the highest that loads, as 30 is refused. Each picture appears
  // twice, and the touching pairs give the board a move, so loading spends no shuffle.
  record.boardData[Entry(0, 0)] = 7;
  record.boardData[Entry(1, 0)] = 7;
  record.boardData[Entry(3, 2)] = 2;
  record.boardData[Entry(5, 6)] = 2;
  record.boardData[Entry(14, 7)] = 29;
  record.boardData[Entry(13, 7)] = 29;
  return record;
}

TEST_F(GameFixture, LoadingASavedBoardRebuildsItWithTheSavedCounters) {
  // A full deal is on the board first, so the load has to replace 120 tiles with the record's six.
  game->NewGame();
  boardObject->SetActive(false);
  screens.calls.clear();
  const GameStateData record = SavedBoardRecord();

  EXPECT_TRUE(game->LoadFromGameStateData(record));

  // Unlike a record with the next level due, a saved board gets no extra hint or shuffle and keeps
  // its remaining time even in timer mode.
  EXPECT_EQ(Counters::Of(*game), (Counters{6, 300, 42.5f, true, 1, 2, true}));
  EXPECT_EQ(Cells(), record.boardData);
  EXPECT_EQ(board->remainingBoxes.size(), 6u);
  EXPECT_TRUE(BoardShown());
  EXPECT_EQ(screens.calls, std::vector<std::string>{"UpdateLevel 6"});
  const GameStateData saved = Saved();
  // The record was passed directly and never stored by the test, so finding it here shows that
  // loading saves the board again.
  EXPECT_EQ(saved.boardData, record.boardData);
  EXPECT_EQ(saved.timeRemain, 42.5f);
  EXPECT_EQ(saved.level, 6);

  // Play runs on from the saved time: two quarter-second frames take 42.5 to 42.0.
  RunFrames(2, 0.25f);
  EXPECT_EQ(game->timeCount, 42.0f);
}

// Continue, as the menu does it: parse the stored text, then hand the record over.
struct BadRecordCase {
  std::string name;
  std::function<std::string()> text;
  // Text that must occur in the logged error, so a record refused for another reason fails the
  // case.
  std::string fragment;
};

// Changes the JSON tree of the valid record and returns its text. Working on the tree allows wrong
// types and missing members, which a GameStateData could not hold, while the rest of the record
// stays valid.
std::string Mutated(const std::function<void(Json&)>& change) {
  Json json = Json::parse(SavedBoardRecord().ToString());
  change(json);
  return json.dump();
}

TEST_F(GameFixture, ABadSavedGameIsRefusedWithOneErrorLineAndChangesNothing) {
  using J = Json;
  const std::vector<BadRecordCase> cases = {
      {"not valid JSON", [] { return std::string("{\"level\": 3,"); }, "not valid JSON"},
      {"plain words", [] { return std::string("saved game"); }, "not valid JSON"},
      {"a number too large for JSON", [] { return std::string(R"({"level": 2, "timeRemain": 1e999})"); },
       "not valid JSON"},
      {"an array", [] { return std::string("[1, 2, 3]"); }, "not a JSON object"},
      {"a string", [] { return std::string("\"level\""); }, "not a JSON object"},
      {"level as text", [] { return Mutated([](J& j) { j["level"] = "4"; }); }, "level"},
      {"level as a fraction", [] { return Mutated([](J& j) { j["level"] = 4.5; }); }, "level"},
      {"score beyond 32 bits", [] { return Mutated([](J& j) { j["score"] = 3000000000LL; }); }, "score"},
      {"loadNextLevel as a number", [] { return Mutated([](J& j) { j["loadNextLevel"] = 0; }); },
       "loadNextLevel"},
      {"isTimer as text", [] { return Mutated([](J& j) { j["isTimer"] = "true"; }); }, "isTimer"},
      {"timeRemain as text", [] { return Mutated([](J& j) { j["timeRemain"] = "42.5"; }); }, "timeRemain"},
      {"timeRemain null", [] { return Mutated([](J& j) { j["timeRemain"] = nullptr; }); }, "timeRemain"},
      {"boardData an object", [] { return Mutated([](J& j) { j["boardData"] = J::object(); }); },
       "boardData"},
      {"boardData with text", [] { return Mutated([](J& j) { j["boardData"][5] = "x"; }); }, "entry 5"},
      {"boardData with a fraction", [] { return Mutated([](J& j) { j["boardData"][0] = 7.5; }); },
       "entry 0"},
      {"boardData one short", [] { return Mutated([](J& j) { j["boardData"].erase(119); }); }, "boardData"},
      {"boardData missing", [] { return Mutated([](J& j) { j.erase("boardData"); }); }, "boardData"},
      {"rows 0", [] { return Mutated([](J& j) { j["rowCount"] = 0; }); }, "rowCount"},
      {"rows 65",
       [] {
         // The cell list grows along with the row count, to 65 * 15 = 975 entries, so its length
         // agrees and only the row limit can refuse the record.
         return Mutated([](J& j) {
           j["rowCount"] = 65;
           j["boardData"] = std::vector<int>(65 * kColumns, -1);
         });
       },
       "rowCount"},
      {"picture 30 of 30", [] { return Mutated([](J& j) { j["boardData"][0] = 30; j["boardData"][1] = 30; }); },
       "boardData[0]"},
      {"a picture an odd number of times", [] { return Mutated([](J& j) { j["boardData"][0] = -1; }); },
       "odd"},
      {"negative time", [] { return Mutated([](J& j) { j["timeRemain"] = -0.5; }); }, "timeRemain"},
      {"time too large for a float", [] { return Mutated([](J& j) { j["timeRemain"] = 1e300; }); },
       "timeRemain"},
      {"negative time, next level due",
       [] {
         // The time is checked even though timer mode would replace it with 300 on the next level.
         return Mutated([](J& j) {
           j["loadNextLevel"] = true;
           j["timeRemain"] = -10;
         });
       },
       "timeRemain"},
      {"level 0", [] { return Mutated([](J& j) { j["level"] = 0; }); }, "level"},
      {"time beyond a full level", [] { return Mutated([](J& j) { j["timeRemain"] = 1e30; }); }, "timeRemain"},
      {"a board without a tile",
       [] { return Mutated([](J& j) { j["boardData"] = std::vector<int>(kCells, -1); }); }, "no tile"},
      // Hostile texts, refused before a tree is built.
      {"a record over a megabyte",
       [] { return Mutated([](J& j) { j["padding"] = std::string(1024 * 1024, 'x'); }); }, "larger than"},
      {"an unknown member nested deeper than a record",
       [] { return Mutated([](J& j) { j["padding"] = J::parse(std::string(40, '[') + std::string(40, ']')); }); },
       "nested deeper"},
  };
  for (const BadRecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets up a game unlike both the record and a fresh start: level 2, score 70, four hints and
    // four shuffles. A partly applied record would therefore show in the comparison.
    game->NewGame();
    game->NextLevel();
    game->score = 70;
    const std::string text = c.text();
    // This must follow the starts above, because each of them saves its deal and would overwrite
    // the text.
    hp.prefs().SetString(kSavedGameKey, text);
    const Counters before = Counters::Of(*game);
    const std::vector<int> cells = Cells();
    screens.calls.clear();
    hp.log().Clear();

    bool continued = false;
    // A fault may be caught while parsing or only when the record is applied. Either way the case
    // expects one error line in total, so the two stages must not both report it.
    if (auto record = GameStateData::FromString(StoredText(), hp.log())) {
      continued = game->LoadFromGameStateData(*record);
    }

    EXPECT_FALSE(continued);
    ASSERT_EQ(hp.log().errors().size(), 1u);
    EXPECT_TRUE(hp.log().HasError(c.fragment)) << hp.log().errors().front();
    EXPECT_EQ(Counters::Of(*game), before);
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(board->remainingBoxes.size(), 120u);
    EXPECT_TRUE(BoardShown());
    EXPECT_TRUE(screens.calls.empty());
    // The refused text stays stored as it was; a refusal neither deletes it nor saves the current
    // game over it.
    EXPECT_EQ(StoredText(), text);
  }
}

// The same path accepts the untouched record, so the table above fails for the fault it names.
TEST_F(GameFixture, TheUntouchedRecordContinues) {
  game->NewGame();
  // The empty change still sends the record through the same parse and dump as the bad cases, so
  // that round trip cannot be what gets them refused.
  hp.prefs().SetString(kSavedGameKey, Mutated([](Json&) {}));
  hp.log().Clear();
  auto record = GameStateData::FromString(StoredText(), hp.log());
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(game->LoadFromGameStateData(*record));
  EXPECT_TRUE(hp.log().errors().empty());
  EXPECT_EQ(game->level, 6);
  EXPECT_EQ(Cells(), SavedBoardRecord().boardData);
}

}  // namespace
}  // namespace twinpath::testing
