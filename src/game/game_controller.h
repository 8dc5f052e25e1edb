#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/board_watcher.h"
#include "board/game_flow.h"
#include "game/game_events.h"
#include "game/game_mode.h"
#include "game/game_state_data.h"
#include "game/play_cover.h"
#include "game/play_records.h"
#include "game/record_mode.h"
#include "game/undo_history.h"
#include "platform/component.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"

namespace twinpath {

class Board;
class GameScreens;

// The game in progress: mode, level, score, time left, hints and shuffles; starts games and levels,
// counts the time down, handles the back key, ends levels and games, keeps high scores and carries out
// the player's actions. The board reports to it through GameFlow; it reaches the menus through
// GameScreens, and tells what happens to the listeners of `events()`.
class GameController : public Component, public GameFlow, public BoardWatcher {
 public:
  static constexpr float TIME_EACH_LEVEL = GameMode::kSecondsPerLevel;
  // The game's last level: its end is the victory, and the game is over.
  static constexpr int kLastLevel = 13;

  // The ending whose popup is up, until play starts or goes on again.
  using Ending = GameEvent::Ending;

  // Filled by the scene.
  Board* gameBoard = nullptr;
  GameScreens* menu = nullptr;
  Services services;

  // The player can play: nothing covers play (see Cover). Rewritten whenever a cover is set or lifted.
  bool isPlaying = false;
  bool isTimerMode = false;
  int score = 0;
  float timeCount = 0.0f;
  int level = 0;
  int hintCount = 0;
  int shuffleCount = 0;
  // The matches of this level that Undo can take back, and the undos left.
  UndoHistory undo;

  // The mode of the game in play (the last one after it ended): the one answer to "which game is
  // this?". `isTimerMode` is its timer bit, kept as the field the rules name.
  GameMode mode() const;
  // Who hears what happens in the game.
  GameEvents& events() { return events_; }
  // The keyboard cursor moved to `cell` (board coordinates): told to the listeners with the game's
  // other events.
  void CursorMoved(Point cell);
  // A reward's shuffles: the counter is the game's, so outside code adds to it only here. Amounts
  // below 1 add nothing.
  void GrantShuffles(int shuffles);
  // The saved game is replaced by a new one (the player said yes): it was given up, and ends for good.
  void SavedGameGivenUp(const GameStateData& saved);
  // A game has started and has not ended for good yet.
  bool GameOpen() const { return gameOpen_; }

  // Starting games and levels.
  void NewGame();
  void NewGameTimer();
  // The daily deal of `date` ("YYYY-MM-DD"): a normal-mode game whose levels are dealt from the date,
  // every deal and shuffle proven clearable. It is never saved: it has no Continue.
  void NewDailyGame(const std::string& date);
  void RestartGame();
  void StartGame(int lvl);
  void StartGameTimer(int lvl);
  void NextLevel();
  // Continues a saved game. A record whose board is rejected changes nothing and returns false.
  bool LoadFromGameStateData(const GameStateData& data);
  void ResetGame();

  // Per frame: the back key, then the countdown.
  void Update() override;
  // Losing focus (or the window minimised or closing) pauses a game in play and saves it as it stands,
  // as a phone does in the background.
  void OnApplicationFocus(bool focused) override;

  // What covers play. The clock runs and the board takes taps only while nothing does.
  void SetCovered(Cover by, bool covered);
  bool CoveredBy(Cover by) const { return cover_.Has(by); }
  const PlayCover& cover() const { return cover_; }
  bool Paused() const { return cover_.Has(Cover::Pause); }
  // The main menu is up: no game in play, nothing of the last one pending. A dead end left unrescued
  // and a daily deal left midway end here for good (a saved game does not: it is continued later).
  void ShowingMainMenu();
  // The scene goes (the window closing): a game that cannot be continued ends for good.
  void OnDestroy() override;

  // Events from the board.
  void BeforeMatch() override;
  void OnMatchSuccess() override;
  void OnLevelEnd() override;
  void OnNoShuffle() override;
  // Play waits, the clock stopped, while the board deals over several updates.
  void DealingChanged(bool dealing) override { SetCovered(Cover::Dealing, dealing); }

  // Endings.
  void OnCompletedLevel();
  void OnVictory();
  void OnTimedOut();

  // Player actions.
  void ShowHint();
  void ShuffleBoard();
  void AutoMatch();
  // Takes the last match back: its board (the slide included) and its points. Refused with one log
  // line while not playing, with no undo left, with nothing to undo, or before the match has settled.
  void UndoMatch();
  bool PauseGame();
  void VideoRescue();

  // The saved game. The board's steps save through SaveGameState, which does nothing once an ending
  // has shown: a step still pending from the game's last match must not bring a lost game back or
  // overwrite a finished level.
  void SaveGameState() override;
  void DeleteGameState();
  // Main Menu leaves the game: the board as it is once the last match's pending steps have run (before
  // it is cleared), or after a completed level the level to come. A lost game leaves nothing to continue.
  void SaveOnLeaving();

  Ending ending() const { return ending_; }
  // True, with one log line, when an ending has shown and `event` must wait for the player.
  bool EndingAlreadyShown(const char* event);

  // BoardWatcher: the board's refused pairs and matches become the game's events.
  void LaidOut() override {}
  void Shuffling() override {}
  void Refused(Box& first, Box& second, bool samePicture) override;
  void Matched(Box& first, Box& second) override;

  // GameFlow.
  bool IsPlaying() const override { return isPlaying; }
  int Level() const override { return level; }
  int ShuffleCount() const override { return shuffleCount; }
  void SpendShuffle() override;

  static std::string HighScoreKey(bool timerMode);
  // "Highscore" and the records' name: the relaxed timer keeps its best apart from the timer's.
  static std::string HighScoreKey(RecordMode records);
  // Which records the game counts in: the daily deal, else its mode.
  RecordMode recordMode() const { return mode().records(); }
  // Where the game's record stood at the last ending shown.
  const RecordStanding& standing() const { return standing_; }
  // The preference key beside the saved game that keeps the undos left in its level.
  static constexpr const char* kSavedUndosKey = "SavedGameUndos";
  // Beside the saved game too: 1 when its timer is the relaxed one.
  static constexpr const char* kSavedRelaxedKey = "SavedGameRelaxed";
  // The player's "Relaxed timer" setting, 1 on: a timer game started from now on has twice the time.
  static constexpr const char* kRelaxedTimerKey = "KEY_RELAXED_TIMER";
  // The mode a saved record was played in: its timer bit, and whether the timer was relaxed.
  static GameMode SavedMode(const GameStateData& data, const Preferences& prefs);

 private:
  // The one place the mode is set: `isTimerMode` and the daily date together.
  void SetMode(const GameMode& mode);
  // A game starts: the last one, when still open, ends for good first (`how` unless it was at a
  // dead end).
  void OpenGame(GameEnd how);
  // The one moment a game ends for good: the records take it, once, and the listeners hear of it.
  void EndForGood(GameEnd how);
  // The record of the game's mode before this game, read once per game: a rescued game that ends
  // again compares with the same record, not with its own first ending.
  int RecordBeforeGame();
  RecordStanding StandingAgainst(int before) const;
  void TellEnding();
  GameEvent EventOf(GameEvent::Kind kind) const;
  void Tell(GameEvent::Kind kind);
  void TellPair(GameEvent::Kind kind, Point first, Point second);
  void WatchBoard();
  // The steps StartGame and StartGameTimer share.
  void BeginLevel(int lvl, bool timer);
  // Score 0, a full level's time, the starting hints and shuffles.
  void ResetForNewGame();
  Ending ending_ = Ending::None;
  void SetEnding(Ending ending);
  // Runs the board's steps still pending from the last match (slide, dead-end check, level end) now.
  void FinishPendingSteps();
  // The seconds of the last frame the player could play: a frame that began while play was covered
  // counts only from the moment it was lifted.
  float PlayedThisFrame() const;
  double Now() const;
  PlayCover cover_;
  double playableSince_ = 0.0;
  void EndLostGame(Ending ending, void (GameScreens::*showPopup)());
  void StoreGameState();
  // True, with one log line, while a match or a shuffle is still playing out: `action` waits for it.
  bool RefusedWhileSettling(const char* action);
  // Every live tile of the hint pair shows the hint look already.
  bool HintShowing() const;
  void SpendAndShuffle();
  // The tiles are all matched: the level-end step is on its way.
  bool BoardCleared() const;
  int HighScoreStep();
  PlayRecords records_;
  GameEvents events_;
  std::optional<std::string> dailyDate_;
  // The timer game in play is the relaxed one.
  bool relaxedTimer_ = false;
  bool gameOpen_ = false;
  // Once per game: the records took it. A game played from counters set by hand ends once too.
  bool endedForGood_ = false;
  int storedThisGame_ = 0;
  std::optional<int> recordBeforeGame_;
  RecordStanding standing_;
  // The board this listens to; none once it is gone (a scene's end may take it first).
  Ref<Board> watchedBoard_;
  std::array<Point, 2> matchedPair_{};
  // The daily deal's draws, and the board's own source while they stand in for it.
  SeededRandom dailyRandom_;
  Random* otherRandom_ = nullptr;
  bool dailyRandomInUse_ = false;
  void UseDailyDeal(bool daily);
  void ShowBoard(bool shown);
};

}  // namespace twinpath
