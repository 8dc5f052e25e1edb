#include <algorithm>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/board_layout_check.h"
#include "board/move_calculator.h"
#include "board/path_grid.h"
#include "board/solver.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace twinpath {

void Board::Initialize(int row, int col, int typeLimit) {
  ClearAll();
  // Pairs need an even number of cells.
  if (row % 2 != 0 && col % 2 != 0) {
    log().Error("Invalid input! Row or Collum count must be even");
    return;
  }
  // The move search covers at most kMaxPlaySide cells on a side, and every dealt picture needs a
  // sprite and a per-picture list: outside these the shuffle could never find a move and not end.
  constexpr int kMaxSide = PathGrid::kMaxPlaySide;
  if (row < 1 || col < 1 || row > kMaxSide || col > kMaxSide) {
    log().Error("Invalid input! Row and Collum count must be 1.." +
                                    std::to_string(kMaxSide) + ", got " + std::to_string(row) +
                                    " x " + std::to_string(col));
    return;
  }
  const int sprites = static_cast<int>(spriteLibrary.size());
  const int types = typeLimit == -1 ? sprites : typeLimit;
  if (types < 1 || types > sprites) {
    log().Error("Invalid input! Picture types must be 1.." + std::to_string(sprites) +
                                    ", got " + std::to_string(types));
    return;
  }
  SetUpGrid(row, col);
  imageTypeLimit = types;
  SpawnRandomBox();
  ShuffleBoxes();
  if (gameController != nullptr) gameController->SaveGameState();
}

void Board::SpawnRandomBox() {
  const int types = imageTypeLimit;
  if (types < 1) return;
  const int columns = collumReal;
  const int cells = rowReal * collumReal;
  // Pairs of consecutive pictures fill the cells in reading order; the shuffle scatters them.
  int picture = random().Range(types);
  for (int i = 0; i < cells - 1; i += 2) {
    picture = (picture + 1) % types;
    CreateBox(picture, i % columns, i / columns);
    CreateBox(picture, (i + 1) % columns, (i + 1) / columns);
  }
}

void Board::ShuffleBoxes() {
  ShowDeadEndNotice(false);
  const std::uint64_t budget = provenDeals ? kProvenDealWork : kFairDealWork;
  std::uint64_t workLeft = budget;
  int draws = 0;
  // A pass and its move search cost about a unit of the solver's work per tile.
  std::uint64_t passWork = 0;
  bool proved = false;
  for (;;) {
    for (;;) {
      log().Debug("Shuffle!!!");
      if (remainingBoxes.empty()) return;
      const int count = static_cast<int>(remainingBoxes.size());
      passWork += static_cast<std::uint64_t>(count);
      for (int i = 0; i < count; ++i) {
        const int j = random().Range(count);
        Box* a = remainingBoxes[static_cast<std::size_t>(i)].get();
        Box* b = remainingBoxes[static_cast<std::size_t>(j)].get();
        if (a != nullptr && b != nullptr) SwapBoxes(*a, *b);
      }
      // Even picture counts on a board of two or more tiles guarantee that some arrangement has a move.
      if (MoveCalculator::CheckMoveAvailable(*this)) break;
    }
    ++draws;
    if (!fairDeals && !provenDeals) break;
    // A fair deal: draw again until the solver proves this one clearable, while the budget lasts.
    // Each try gets at most a draw's budget, so that one hard board does not use it all.
    workLeft -= std::min(workLeft, passWork);
    passWork = 0;
    if (workLeft == 0) break;
    if (!solver_) solver_ = std::make_unique<Solver>();
    const std::uint64_t tryWork = provenDeals ? kProvenDrawWork : kFairDrawWork;
    const SolveResult proof = solver_->Solve(state, RuleLevel(), SolveBudget{std::min(workLeft, tryWork)});
    workLeft -= std::min(workLeft, proof.work);
    if (proof.answer == SolveAnswer::Clearable) {
      proved = true;
      log().Debug(std::string(provenDeals ? "Proven deal: " : "Fair deal: ") + std::to_string(draws) + " draws, " +
                  std::to_string(budget - workLeft) + " work");
      if (smartHints) {
        UseAsHint(proof.moves);
        proofMemo_.Remember(state, RuleLevel(), proof);
      }
      break;
    }
  }
  if (!proved && (fairDeals || provenDeals)) {
    log().Debug("Deal not proven: " + std::to_string(draws) + " draws, " + std::to_string(budget - workLeft) +
                " work");
  }
  if (!proved) ApplySmartHint();
  TellWatchers([](BoardWatcher& w) { w.Shuffling(); });
  ClearStaleHintLooks(/*all=*/true);
  UpdateBoxesPosition();
}

void Board::SettleAfterShuffle() {
  ++shufflesPlaying_;
  engine().tweens().DelayedCall(kShuffleSettleSeconds, [self = Ref<Board>(this), generation = boardGeneration_] {
    if (self && self->boardGeneration_ == generation) --self->shufflesPlaying_;
  });
}

void Board::ClearStaleHintLooks(bool all) {
  std::vector<Box*> hinted;
  for (const Ref<Box>& box : remainingBoxes) {
    if (box && box->ShowsHint()) hinted.push_back(box.get());
  }
  const bool stillAPair = !all && hinted.size() == 2 && hinted[0]->boxID == hinted[1]->boxID &&
                          MoveCalculator::CheckBoxMatch(*this, *hinted[0], *hinted[1]).has_value();
  if (stillAPair) return;
  for (Box* box : hinted) box->ClearHint();
}

bool Board::InitializeLoadedGame(int rows, int columns, const std::vector<int>& boardData) {
  if (auto fault =
          CheckBoardLayout(rows, columns, boardData, BoardState::kPictureCount)) {
    log().Error("Saved board rejected: " + *fault);
    return false;
  }
  ClearAll();
  SetUpGrid(rows, columns);
  LoadFromList(boardData);
  if (MoveCalculator::CheckMoveAvailable(*this)) {
    ApplySmartHint();
  } else if (gameController != nullptr && gameController->ShuffleCount() < 1) {
    // No move and no shuffle: the dead end meets the player as it does in play, with its popup.
    gameController->OnNoShuffle();
    return true;
  } else {
    if (gameController != nullptr) gameController->SpendShuffle();
    ShuffleBoxes();
    UpdateBoxesPosition();
  }
  if (gameController != nullptr) gameController->SaveGameState();
  return true;
}

void Board::LoadFromList(const std::vector<int>& cells) {
  const int columns = collumReal;
  const int count = rowReal * collumReal;
  const int pictures = BoardState::kPictureCount;
  for (int k = 0; k < count && k < static_cast<int>(cells.size()); ++k) {
    const int picture = cells[static_cast<std::size_t>(k)];
    if (picture < 0 || picture >= pictures) continue;  // -1 is an empty cell
    CreateBox(picture, k % columns, k / columns);
  }
}

}  // namespace twinpath
