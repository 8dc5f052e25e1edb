#include <algorithm>

#include "board/board.h"
#include "board/level_logic.h"
#include "board/move_calculator.h"
#include "frontend/sound/audio_controller.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace twinpath {

namespace {
// Both the line and the step after a match wait this long, so the player sees the connection.
constexpr float kAfterMatchSeconds = 0.2f;
}  // namespace

void Board::BoxSelect(Box& box) {
  if (Dealing()) {
    log().Debug("Tap is ignored: the tiles are still being dealt");
    return;
  }
  if (gameController == nullptr || !gameController->IsPlaying()) return;
  // A tile of a cleared board may still be shrinking on screen; it belongs to no board any more.
  if (box.isCleared) return;

  Box* selected = selectedBox.get();
  if (selected == nullptr) {
    selectedBox = box;
    box.OnSelected();
    AudioController::PlaySFX("sfx_sel1");
  } else if (selected == &box) {
    // A second tap takes the selection back; a matched tile stays as its shrink leaves it.
    if (!box.isDestroyed) {
      box.OnDeSelected();
      selectedBox = nullptr;
    }
    AudioController::PlaySFX("sfx_sel1");
  } else if (selected->boxID == box.boxID) {
    CheckMatch(selected, &box);
  } else {
    selected->OnDeSelected();
    selectedBox = box;
    box.OnSelected();
    AudioController::PlaySFX("sfx_sel1");
    // A matched tile still shrinking away was no choice the player could see.
    if (IsOnBoard(selected)) TellWatchers([&](BoardWatcher& w) { w.Refused(*selected, box, /*samePicture=*/false); });
  }
}

void Board::CheckMatch(Box* b1, Box* b2) {
  // Gone, already matched, or left over from a cleared board (a stale hint pair included).
  if (b1 == nullptr || b2 == nullptr) return;
  if (b1->isDestroyed || b2->isDestroyed || b1->isCleared || b2->isCleared) return;
  // Tiles leave in pairs of one picture: one tile alone, or two pictures, would leave a picture an
  // odd number of times, and a board with a lone tile can never be cleared or shuffled to a move.
  if (b1 == b2 || b1->boxID != b2->boxID) return;

  if (std::optional<Line> line = MoveCalculator::CheckBoxMatch(*this, *b1, *b2)) {
    OnMatch(*b1, *b2, *line);
    AudioController::PlaySFX("sfx_sel2");
  } else {
    DeselectBoxes();
    AudioController::PlaySFX("sfx_fail");
    TellWatchers([&](BoardWatcher& w) { w.Refused(*b1, *b2, /*samePicture=*/true); });
    ShowFailReason(b1->pos, b2->pos);
  }
}

void Board::DeselectBoxes() {
  if (Box* selected = selectedBox.get()) selected->OnDeSelected();
  selectedBox = nullptr;
}

void Board::OnMatch(Box& b1, Box& b2, const Line& line) {
  if (gameController != nullptr) gameController->BeforeMatch();
  TellWatchers([&](BoardWatcher& w) { w.Matched(b1, b2); });
  HideFailReason();
  DrawLine(b1.pos, b2.pos, line);
  DeleteBox(b1);
  DeleteBox(b2);

  // The steps keep only references that count as none once their object is gone (a scene load may
  // take the board away before they fall due).
  TweenService& tweens = engine().tweens();
  const Ref<Board> self(this);
  const Ref<Box> first(b1);
  const Ref<Box> second(b2);
  tweens.DelayedCall(0.0f, [first, second, self] {
    if (!self) return;
    if (first) self->DestroyBox(*first);
    if (second) self->DestroyBox(*second);
  });
  tweens.DelayedCall(kAfterMatchSeconds, [self] {
    if (self) self->HideLine();
  });

  if (gameController != nullptr) gameController->OnMatchSuccess();

  const std::uint64_t id = ++nextStepId_;
  pendingSteps_.push_back({id, remainingBoxes.empty(), boardGeneration_});
  tweens.DelayedCall(kAfterMatchSeconds, [self, id] {
    if (self) self->RunPendingStep(id);
  });
}

void Board::RunPendingStep(std::uint64_t id) {
  const auto it = std::find_if(pendingSteps_.begin(), pendingSteps_.end(),
                               [id](const PendingStep& step) { return step.id == id; });
  if (it == pendingSteps_.end()) return;  // finished early
  // A shuffle still being drawn comes before the steps after it: the step waits for its end.
  if (Dealing()) {
    engine().tweens().DelayedCall(0.0f, [self = Ref<Board>(this), id] {
      if (self) self->RunPendingStep(id);
    });
    return;
  }
  const PendingStep step = *it;
  pendingSteps_.erase(it);
  if (step.levelEnd) {
    LevelEndStep(step.generation);
  } else {
    AfterMatchStep(step.generation);
  }
}

void Board::FinishPendingSteps() {
  // A step may shuffle, and the shuffle's draws end before anything after it.
  for (FinishDeal(); !pendingSteps_.empty(); FinishDeal()) RunPendingStep(pendingSteps_.front().id);
}

bool Board::StepStillDue(std::uint64_t generation) {
  // A new deal, a reload or leaving the game came in between: the board this match was on is gone.
  return generation == boardGeneration_ && gameController != nullptr;
}

void Board::LevelEndStep(std::uint64_t generation) {
  if (!StepStillDue(generation)) return;
  gameController->OnLevelEnd();
}

void Board::AfterMatchStep(std::uint64_t generation) {
  if (!StepStillDue(generation)) return;
  // A later match emptied the board first; its own level-end step ends the level.
  if (remainingBoxes.empty()) return;

  LevelLogic::UpdateLevel(*this, gameController->Level());
  ClearStaleHintLooks(/*all=*/false);
  UpdateBoxesPosition();
  if (MoveCalculator::CheckMoveAvailable(*this)) {
    ApplySmartHint();
  } else {
    if (gameController->ShuffleCount() < 1) {
      gameController->OnNoShuffle();
      return;
    }
    gameController->SpendShuffle();
    ShuffleBoxesThen([this] {
      SettleAfterShuffle();
      UpdateBoxesPosition();
      gameController->SaveGameState();
    });
    return;
  }
  gameController->SaveGameState();
}

}  // namespace twinpath
