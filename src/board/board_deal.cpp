#include <algorithm>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/board_layout_check.h"
#include "board/deal_search.h"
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
  ShuffleBoxesThen([this] {
    if (gameController != nullptr) gameController->SaveGameState();
  });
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

void Board::ShuffleBoxes() { ShuffleBoxesThen(nullptr); }

void Board::ShuffleBoxesThen(std::function<void()> then) {
  // A deal still being drawn ends first: its board is the one this shuffle starts from.
  FinishDeal();
  ShowDeadEndNotice(false);
  // The list names live tiles only: each one's cell follows it through the draws.
  std::erase_if(remainingBoxes, [](const Ref<Box>& box) { return !box; });
  if (remainingBoxes.empty()) {
    log().Debug("Shuffle!!!");
    if (then) then();
    return;
  }
  std::vector<Point> tiles;
  tiles.reserve(remainingBoxes.size());
  for (const Ref<Box>& box : remainingBoxes) tiles.push_back(box->pos);
  DealAim aim;
  // A fair deal: drawn again until the solver proves it clearable, while the budget lasts.
  aim.proofWanted = fairDeals || provenDeals;
  aim.totalWork = provenDeals ? kProvenDealWork : kFairDealWork;
  aim.tryWork = provenDeals ? kProvenDrawWork : kFairDrawWork;
  aim.sliceWork = dealsInSlices ? dealSliceWork : 0;
  if (!solver_) solver_ = std::make_unique<Solver>();
  deal_ = std::make_unique<DealSearch>(state, std::move(tiles), RuleLevel(), aim, random(), *solver_, log());
  afterDeal_ = std::move(then);
  const std::uint64_t id = ++dealId_;
  // The first draw and its try (or its first slice) at once: most deals need no more.
  if (deal_->Step() || !dealsInSlices) {
    FinishDeal();
    return;
  }
  SetDealing(true);
  ScheduleDealSlice(id);
}

void Board::ScheduleDealSlice(std::uint64_t id) {
  engine().tweens().DelayedCall(0.0f, [self = Ref<Board>(this), id] {
    if (self) self->DealSlice(id);
  });
}

void Board::DealSlice(std::uint64_t id) {
  if (!deal_ || id != dealId_) return;  // finished early, or its board is gone
  if (deal_->Step()) {
    EndDeal();
  } else {
    ScheduleDealSlice(id);
  }
}

void Board::FinishDeal() {
  if (!deal_) return;
  while (!deal_->Step()) {
  }
  EndDeal();
}

void Board::EndDeal() {
  const std::unique_ptr<DealSearch> deal = std::move(deal_);
  std::function<void()> then = std::move(afterDeal_);
  afterDeal_ = nullptr;
  // The tiles take the cells the draws gave them, in the list's order.
  state = deal->board();
  for (std::size_t k = 0; k < remainingBoxes.size(); ++k) SetBoxInData(remainingBoxes[k].get(), deal->tiles()[k]);
  MoveCalculator::CheckMoveAvailable(*this);
  const bool proofWanted = fairDeals || provenDeals;
  if (deal->proved()) {
    log().Debug(std::string(provenDeals ? "Proven deal: " : "Fair deal: ") + std::to_string(deal->draws()) +
                " draws, " + std::to_string(deal->spent()) + " work");
    if (smartHints) {
      UseAsHint(deal->proof().moves);
      proofMemo_.Remember(state, RuleLevel(), deal->proof());
    }
  } else {
    if (proofWanted) {
      log().Debug("Deal not proven: " + std::to_string(deal->draws()) + " draws, " + std::to_string(deal->spent()) +
                  " work");
    }
    ApplySmartHint();
  }
  TellWatchers([](BoardWatcher& w) { w.Shuffling(); });
  ClearStaleHintLooks(/*all=*/true);
  UpdateBoxesPosition();
  SetDealing(false);
  if (then) then();
  if (settleOnceDealt_) {
    settleOnceDealt_ = false;
    SettleAfterShuffle();
  }
}

void Board::DropDeal() {
  deal_.reset();
  afterDeal_ = nullptr;
  settleOnceDealt_ = false;
  SetDealing(false);
}

void Board::SetDealing(bool dealing) {
  if (dealing == dealingShown_) return;
  dealingShown_ = dealing;
  // Hidden, the tiles show neither a fresh deal's pairs side by side nor a board that takes no tap;
  // "Dealing..." stands in their place.
  for (const Ref<Box>& box : remainingBoxes) {
    if (box) box->gameObject().SetActive(!dealing);
  }
  if (gameController != nullptr) gameController->DealingChanged(dealing);
}

void Board::SettleAfterShuffle() {
  // The tiles set off once the draws are over.
  if (Dealing()) {
    settleOnceDealt_ = true;
    return;
  }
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
    if (gameController != nullptr) gameController->SaveGameState();
  } else if (gameController != nullptr && gameController->ShuffleCount() < 1) {
    // No move and no shuffle: the dead end meets the player as it does in play, with its popup.
    gameController->OnNoShuffle();
    return true;
  } else {
    if (gameController != nullptr) gameController->SpendShuffle();
    ShuffleBoxesThen([this] {
      UpdateBoxesPosition();
      if (gameController != nullptr) gameController->SaveGameState();
    });
  }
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
