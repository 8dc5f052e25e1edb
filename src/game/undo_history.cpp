/*
 * Keeps the latest settled boards as a stack with the newest at the back; taking a step does not
 * lower the count of undos, which SpendUndo does separately.
 */
#include "game/undo_history.h"

namespace twinpath {

void UndoHistory::Record(const BoardState& board, int score, bool settled) {
  if (!settled) return;
  // With three steps kept, a fourth pushes out the oldest, at the front.
  if (steps_.size() >= kKeptSteps) steps_.erase(steps_.begin());
  steps_.push_back(Step{board, score});
}

std::optional<UndoHistory::Step> UndoHistory::TakeLast() {
  if (steps_.empty()) return std::nullopt;
  Step last = std::move(steps_.back());
  steps_.pop_back();
  return last;
}

void UndoHistory::StartLevel() {
  steps_.clear();
  undosLeft_ = kUndosPerLevel;
}

void UndoHistory::KeepUndosLeft(int undosLeft) {
  undosLeft_ = undosLeft < 0 ? 0 : undosLeft > kUndosPerLevel ? kUndosPerLevel : undosLeft;
}

}  // namespace twinpath
