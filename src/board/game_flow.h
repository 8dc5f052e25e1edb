#pragma once

namespace twinpath {

// What the board needs from the game in progress: whether taps count, the level, the shuffles left,
// and where to report matches, level ends and dead ends. The game controller implements it.
class GameFlow {
 public:
  virtual ~GameFlow() = default;
  virtual bool IsPlaying() const = 0;
  virtual int Level() const = 0;
  virtual int ShuffleCount() const = 0;
  // Takes one shuffle for an automatic shuffle (the count may go below zero).
  virtual void SpendShuffle() = 0;
  // A match is about to take its pair off the board: the board as it stands is the one an undo
  // would bring back.
  virtual void BeforeMatch() {}
  virtual void OnMatchSuccess() = 0;
  virtual void OnLevelEnd() = 0;
  virtual void OnNoShuffle() = 0;
  virtual void SaveGameState() = 0;
  // A deal or shuffle is being drawn over several updates (true) or is laid out (false): play waits.
  virtual void DealingChanged(bool /*dealing*/) {}
};

}  // namespace twinpath
