#pragma once

#include <string>

#include "board/game_flow.h"
#include "game/game_state_data.h"
#include "platform/component.h"

namespace twinpath {

class Board;
class GameScreens;

// The game in progress: mode, level, score, time left, hints and shuffles; starts games and levels,
// counts the time down, handles the back key, ends levels and games, keeps high scores and carries out
// the player's actions. The board reports to it through GameFlow; it reaches the menus through
// GameScreens.
class GameController : public Component, public GameFlow {
 public:
  static constexpr float TIME_EACH_LEVEL = 300.0f;

  // Filled by the scene.
  Board* gameBoard = nullptr;
  GameScreens* menu = nullptr;

  bool isPlaying = false;
  bool isTimerMode = false;
  int score = 0;
  float timeCount = 0.0f;
  int level = 0;
  int hintCount = 0;
  int shuffleCount = 0;

  // Starting games and levels.
  void NewGame();
  void NewGameTimer();
  void RestartGame();
  void StartGame(int lvl);
  void StartGameTimer(int lvl);
  void NextLevel();
  // Continues a saved game. A record whose board is rejected changes nothing and returns false.
  bool LoadFromGameStateData(const GameStateData& data);
  void ResetGame();

  // Per frame: the back key, then the countdown.
  void Update() override;

  // Events from the board.
  void OnMatchSuccess() override;
  void OnLevelEnd() override;
  void OnNoShuffle() override;

  // Endings.
  void OnCompletedLevel();
  void OnVictory();
  void OnTimedOut();

  // Player actions.
  void ShowHint();
  void ShuffleBoard();
  void AutoMatch();
  bool PauseGame();
  void VideoRescue();

  // The saved game.
  void SaveGameState() override;
  void DeleteGameState();

  // GameFlow.
  bool IsPlaying() const override { return isPlaying; }
  int Level() const override { return level; }
  int ShuffleCount() const override { return shuffleCount; }
  void SpendShuffle() override;

  static std::string HighScoreKey(bool timerMode);

 private:
  // The steps StartGame and StartGameTimer share.
  void BeginLevel(int lvl, bool timer);
  // Score 0, a full level's time, the starting hints and shuffles.
  void ResetForNewGame();
  // An ending's popup is up (level complete, victory, timed out, no shuffle) until play starts again.
  bool endingShown_ = false;
  void EndLostGame(void (GameScreens::*showPopup)());
  int HighScoreStep();
  void ShowBoard(bool shown);
};

}  // namespace twinpath
