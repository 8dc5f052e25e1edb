#pragma once

#include <optional>
#include <vector>

#include "board/board_state.h"

namespace twinpath {

// The matches of a level that can still be taken back: the board as it stood before each one (its
// slide not yet run) and the score then. A shuffle, a new level or a continued game forgets them all,
// so undo never crosses a shuffle. Each level grants kUndosPerLevel take-backs; the history is never
// saved with the game, the undos left are.
class UndoHistory {
 public:
  static constexpr int kUndosPerLevel = 3;
  // Older matches than this cannot be reached with the undos a level grants.
  static constexpr std::size_t kKeptSteps = kUndosPerLevel;

  struct Step {
    BoardState board;
    int score = 0;
  };

  // A match is about to be made on `board`. A match whose board has not settled yet (the slide of the
  // match before it is still to come) records nothing: it joins that match's step, and both are taken
  // back together, to the last board that was at rest.
  void Record(const BoardState& board, int score, bool settled);
  // The last step, taken off the history; none when there is nothing to undo.
  std::optional<Step> TakeLast();
  // Nothing to undo (a shuffle, a deal, a reload).
  void Forget() { steps_.clear(); }
  // A new level: nothing to undo, and the level's undos again.
  void StartLevel();
  void SpendUndo() { if (undosLeft_ > 0) --undosLeft_; }
  // A continued level: the undos it had left when it was saved (kept within 0..kUndosPerLevel).
  void KeepUndosLeft(int undosLeft);

  bool empty() const { return steps_.empty(); }
  int undosLeft() const { return undosLeft_; }

 private:
  std::vector<Step> steps_;
  int undosLeft_ = kUndosPerLevel;
};

}  // namespace twinpath
