/*
 * Plays levels through the game controller and checks that undoing a match puts back the model,
 * the tile objects, the score and the saved record. The usual path is to match the current hint
 * pair, let the game run until the match has settled, call UndoMatch and compare the board with a
 * copy taken earlier. The undo history is emptied by a shuffle, a new level or a loaded record.
 * Some tests depend on the seed and stop with a request for another one when a shuffle gets in
 * between.
 */
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/move_calculator.h"
#include "game/game_fixture.h"

namespace twinpath::testing {
namespace {

class UndoFixture : public GameFixture {
 protected:
  // Counts refusals for any reason, so a test can tell that the expected message was the only one.
  int UndoLines() {
    int n = 0;
    for (const std::string& line : hp.log().debug()) n += line.starts_with("Undo is ignored") ? 1 : 0;
    return n;
  }

  // Matches the hint pair and lets the match settle (its slide and save included).
  void MatchHintPairAndSettle() {
    ASSERT_TRUE(board->hint1 && board->hint2);
    game->AutoMatch();
    // Time has to pass here: an undo asked for before the match settles is refused.
    RunFor(0.5f);
  }

  // The tile objects stand where the model puts them, list by list and cell by cell.
  void ExpectTilesMirror(const BoardState& expected) {
    // The order inside each picture's list counts too: tile i must stand at the model's position
    // i. The size is asserted first, so a short list ends the check before TileOf is asked for a
    // missing tile.
    for (int picture = 0; picture < expected.pictures(); ++picture) {
      ASSERT_EQ(static_cast<int>(board->quickSameTypeList[static_cast<std::size_t>(picture)].size()),
                expected.CountOf(picture))
          << "picture " << picture;
      for (int i = 0; i < expected.CountOf(picture); ++i) {
        const Box* box = board->TileOf(picture, i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->pos, expected.TileAt(picture, i)) << "picture " << picture << " tile " << i;
        EXPECT_FALSE(box->isDestroyed);
      }
    }
    EXPECT_EQ(Cells(), expected.Cells());
    EXPECT_EQ(static_cast<int>(board->remainingBoxes.size()), expected.tileCount());
  }
};

TEST_F(UndoFixture, UndoRestoresTheExactBoardAndScoreAfterEveryLevelRule) {
  for (int level = 1; level <= 13; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    game->NewGame();
    game->StartGame(level);
    game->score = 120;
    game->hintCount = 2;
    // A copy, because the match changes board->state. Score and hints are set beforehand so that
    // the undo has known values to return to.
    const BoardState before = board->state;

    MatchHintPairAndSettle();
    ASSERT_FALSE(board->state == before);
    ASSERT_FALSE(game->undo.empty()) << "the match was followed by a shuffle; pick another seed";
    // One match is worth 10, so the undo has to take 130 back to 120.
    ASSERT_EQ(game->score, 130);

    game->UndoMatch();

    EXPECT_TRUE(board->state == before);
    ExpectTilesMirror(before);
    EXPECT_EQ(game->score, 120);
    EXPECT_EQ(game->hintCount, 2);
    EXPECT_EQ(game->undo.undosLeft(), UndoHistory::kUndosPerLevel - 1);
    // The restored board is the saved game, in the record's usual form.
    const GameStateData saved = Saved();
    EXPECT_FALSE(saved.loadNextLevel);
    EXPECT_EQ(saved.score, 120);
    EXPECT_EQ(saved.boardData, before.Cells());
    // It plays on: the hint pair is one of the restored board's tiles.
    ASSERT_TRUE(board->hint1 && board->hint2);
    EXPECT_TRUE(board->IsOnBoard(board->hint1.get()));
  }
}

TEST_F(UndoFixture, UndoTakesBackMatchesInTurnUntilTheLevelsUndosAreSpent) {
  game->NewGame();
  game->StartGame(4);
  std::vector<BoardState> boards;
  for (int i = 0; i < 4; ++i) {
    boards.push_back(board->state);
    MatchHintPairAndSettle();
  }
  ASSERT_EQ(game->shuffleCount, 3) << "a shuffle came in between; pick another seed";

  // boards[i] was taken before match i + 1, so the first undo must give boards[3] and the third
  // boards[1]. These three undos use up the level's allowance while the first match still stands,
  // so the next refusal comes from the count and not from an empty history.
  for (int i = 3; i >= 1; --i) {
    game->UndoMatch();
    EXPECT_TRUE(board->state == boards[static_cast<std::size_t>(i)]) << "undo " << 4 - i;
  }
  EXPECT_EQ(game->undo.undosLeft(), 0);
  const BoardState spent = board->state;
  game->UndoMatch();
  EXPECT_TRUE(board->state == spent);
  EXPECT_EQ(hp.log().CountDebug("Undo is ignored: no undo is left in this level"), 1);

  game->NextLevel();
  EXPECT_EQ(game->undo.undosLeft(), UndoHistory::kUndosPerLevel);
  EXPECT_TRUE(game->undo.empty());
}

struct RefusalCase {
  const char* name;
  // Brings the game from one settled match to the moment of the undo.
  void (*arrange)(UndoFixture&, GameController&);
  const char* logged;
};

TEST_F(UndoFixture, UndoRefusesWithOneLogLineAndChangesNothing) {
  const std::vector<RefusalCase> cases = {
      {"LevelStart", [](UndoFixture&, GameController& g) { g.StartGame(3); },
       "Undo is ignored: there is no match to take back since the level started or the last shuffle"},
      {"AfterAShuffle", [](UndoFixture&, GameController& g) { g.ShuffleBoard(); },
       "Undo is ignored: there is no match to take back since the level started or the last shuffle"},
      {"Paused", [](UndoFixture&, GameController& g) { g.PauseGame(); },
       "Undo is ignored: the game is not being played"},
      {"BeforeTheMatchSettles",
       [](UndoFixture& f, GameController& g) {
         ASSERT_TRUE(f.board->hint1 && f.board->hint2);
         g.AutoMatch();
       },
       "Undo is ignored: the last match has not settled yet"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    game->NewGame();
    game->StartGame(3);
    MatchHintPairAndSettle();
    c.arrange(*this, *game);
    // Taken after arrange, which may itself shuffle the board or remove a pair.
    const BoardState before = board->state;
    const int score = game->score;
    const int undos = game->undo.undosLeft();
    hp.log().Clear();

    game->UndoMatch();

    EXPECT_TRUE(board->state == before);
    EXPECT_EQ(game->score, score);
    EXPECT_EQ(game->undo.undosLeft(), undos);
    EXPECT_EQ(hp.log().CountDebug(c.logged), 1);
    EXPECT_EQ(UndoLines(), 1);
    // Lets a match still in progress finish before the next case starts a new game.
    RunFor(0.5f);
  }
}

TEST_F(UndoFixture, AHintShownBeforeTheUndoDoesNotStayOnTilesThatMoved) {
  game->NewGame();
  game->StartGame(2);
  MatchHintPairAndSettle();
  // Marks two tiles and spends a hint; the undo must clear the marks but does not give the hint
  // back.
  game->ShowHint();
  int hinted = 0;
  for (const Ref<Box>& box : board->remainingBoxes) hinted += box && box->ShowsHint() ? 1 : 0;
  ASSERT_EQ(hinted, 2);

  game->UndoMatch();

  hinted = 0;
  for (const Ref<Box>& box : board->remainingBoxes) hinted += box && box->ShowsHint() ? 1 : 0;
  EXPECT_EQ(hinted, 0);
  EXPECT_EQ(game->hintCount, 2) << "the hint stays spent";
}

TEST_F(UndoFixture, AnAutomaticShuffleLeavesNothingToUndo) {
  game->NewGame();
  game->StartGame(2);
  MatchHintPairAndSettle();
  ASSERT_FALSE(game->undo.empty());
  game->SpendShuffle();
  EXPECT_TRUE(game->undo.empty());
}

TEST_F(UndoFixture, TwoMatchesBeforeTheFirstSettlesAreTakenBackTogether) {
  game->NewGame();
  game->StartGame(5);
  game->score = 40;
  const BoardState before = board->state;
  game->AutoMatch();
  // The board's model is already without the pair; the next hint pair is found on it.
  ASSERT_TRUE(MoveCalculator::CheckMoveAvailable(*board));
  // Two quick taps on the next pair (auto-match waits for the first match to settle).
  board->CheckMatch(board->hint1.get(), board->hint2.get());
  RunFor(0.5f);
  // Two matches at 10 each. The second was made before the first settled, so they form one history
  // step: a single undo gives 40 again and leaves nothing further to take back.
  ASSERT_EQ(game->score, 60);

  game->UndoMatch();

  EXPECT_TRUE(board->state == before);
  ExpectTilesMirror(before);
  EXPECT_EQ(game->score, 40);
  EXPECT_TRUE(game->undo.empty());
}

TEST_F(UndoFixture, AContinuedGameStartsWithNothingToUndoAndItsRecordKeepsItsMembers) {
  game->NewGame();
  game->StartGame(6);
  MatchHintPairAndSettle();
  const std::string text = StoredText();
  EXPECT_EQ(text.find("undo"), std::string::npos) << text;
  std::optional<GameStateData> record = GameStateData::FromString(text, hp.log());
  ASSERT_TRUE(record.has_value());

  // The match just made belongs to the play before the load; were its step kept, the UndoMatch
  // below would change the loaded board.
  ASSERT_TRUE(game->LoadFromGameStateData(*record));

  EXPECT_TRUE(game->undo.empty());
  const BoardState loaded = board->state;
  game->UndoMatch();
  EXPECT_TRUE(board->state == loaded);
}

}  // namespace
}  // namespace twinpath::testing
