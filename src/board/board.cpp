#include "board/board.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "board/deal_search.h"
#include "board/solver.h"
#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/tween.h"

namespace twinpath {

namespace {

constexpr float kShrinkSeconds = 0.3f;

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T* item) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [item](const Ref<T>& r) { return r.get() == item; }),
             list.end());
}

}  // namespace

Board::Board() = default;
Board::~Board() = default;

int Board::RuleLevel() const { return gameController != nullptr ? gameController->Level() : 1; }

void Board::UseAsHint(const std::vector<TilePair>& line) {
  if (line.empty()) return;
  Box* first = TileOf(line.front().picture, line.front().first);
  Box* second = TileOf(line.front().picture, line.front().second);
  if (first == nullptr || second == nullptr) return;
  hint1 = first;
  hint2 = second;
}

void Board::ApplySmartHint() {
  if (!smartHints || state.tileCount() == 0) {
    ShowDeadEndNotice(false);
    return;
  }
  SolveResult proof;
  if (std::optional<SolveResult> known = proofMemo_.Recall(state, RuleLevel())) {
    proof = std::move(*known);
  } else {
    if (!solver_) solver_ = std::make_unique<Solver>();
    proof = solver_->Solve(state, RuleLevel(), SolveBudget{kSmartHintWork});
    proofMemo_.Remember(state, RuleLevel(), proof);
  }
  if (proof.answer == SolveAnswer::Clearable) UseAsHint(proof.moves);
  // Said at once, rather than leaving the player to find the dead end.
  ShowDeadEndNotice(proof.answer == SolveAnswer::NotClearable);
}

void Board::ShowDeadEndNotice(bool shown) {
  if (GameObject* notice = deadEndNotice.get()) notice->SetActive(shown);
}

void Board::Awake() {
  // The rules deal a fixed number of pictures; a library short of them shows blank tiles.
  if (spriteLibrary.size() < static_cast<std::size_t>(BoardState::kPictureCount)) {
    log().Error("Sprite library has " + std::to_string(spriteLibrary.size()) + " pictures, the game deals " +
                std::to_string(BoardState::kPictureCount));
  }
  lineHeight = 0.0f;
  if (!lineRenderer.empty() && lineRenderer.front()) {
    lineHeight = lineRenderer.front()->gameObject().size.y;
  }
  remainingBoxes.clear();
  RebuildTypeLists();
}

void Board::RebuildTypeLists() {
  quickSameTypeList.clear();
  // A saved game may hold every picture the rules deal, even when the library is short of some.
  quickSameTypeList.resize(std::max(spriteLibrary.size(), static_cast<std::size_t>(BoardState::kPictureCount)));
}

void Board::ClearAll() {
  DropDeal();
  // The removed tiles shrink for a moment and stay tappable; marking them keeps them from being
  // selected against, or matched with, the tiles of the next board.
  for (const Ref<Box>& box : remainingBoxes) {
    if (box) box->isCleared = true;
  }
  DestroyAllRemain();
  remainingBoxes.clear();
  RebuildTypeLists();
  state = BoardState(state.cols(), state.rows(), static_cast<int>(quickSameTypeList.size()));
  selectedBox = nullptr;
  hint1 = nullptr;
  hint2 = nullptr;
  pendingSteps_.clear();  // the steps of this board's matches have nothing left to act on
  ShowDeadEndNotice(false);
  shufflesPlaying_ = 0;
  HideFailReason();
  ++boardGeneration_;
}

void Board::DestroyAllRemain() {
  for (const Ref<Box>& box : remainingBoxes) {
    if (box) DestroyBox(*box);
  }
}

Box& Board::CreateBox(int picture, int x, int y) {
  Box& box = engine().Instantiate(boxTemplate);
  box.boxID = picture;
  box.pos = Point(x, y);
  SetBoxInData(&box, box.pos);
  if (state.Inside(box.pos) && !state.IsOccupied(box.pos) && picture >= 0 &&
      picture < state.pictures() && picture < static_cast<int>(quickSameTypeList.size())) {
    state.AddTile(picture, box.pos);
  }
  box.gameObject().SetParent(boardTransform);
  box.gameObject().size = boxSize;
  box.UpdateScaling();
  SetBoxPosition(box);
  if (box.render && picture >= 0 && picture < static_cast<int>(spriteLibrary.size())) {
    box.render->sprite = spriteLibrary[static_cast<std::size_t>(picture)];
  }
  box.mother = this;
  box.OnDeSelected();
  if (picture >= 0 && picture < static_cast<int>(quickSameTypeList.size())) {
    quickSameTypeList[static_cast<std::size_t>(picture)].emplace_back(box);
  }
  remainingBoxes.emplace_back(box);
  return box;
}

void Board::SetBoxInData(Box* box, Point p) {
  // Tiles live only in the playing area: the rings around it are the move search's free way round
  // the board and its wall, and the tile grid keeps that wall for the search.
  const int column = p.x + 2;
  const int row = p.y + 2;
  if (p.x < 0 || p.y < 0 || p.x >= collumReal || p.y >= rowReal || column >= data.collumCount() ||
      row >= data.rowCount()) {
    return;
  }
  if (box != nullptr && !box->isDestroyed) box->pos = p;
  data.Set(column, row, box);
}

Box* Board::GetBoxInData(Point p) const {
  const int column = p.x + 2;
  const int row = p.y + 2;
  if (column < 0 || row < 0 || column >= data.collumCount() || row >= data.rowCount()) return nullptr;
  return data(column, row).get();
}

void Board::SwapBoxes(Box& b1, Box& b2) {
  const Point p1 = b1.pos;
  const Point p2 = b2.pos;
  if (state.Inside(p1) && state.Inside(p2)) state.SwapCells(p1, p2);
  SetBoxInData(&b1, Point(p2.x, p2.y));
  SetBoxInData(&b2, Point(p1.x, p1.y));
}

Vec2 Board::CellPosition(Point p) const {
  const float w = boardRect.width;
  const float h = boardRect.height;
  return {static_cast<float>(p.x) * boxSize.x - w * 0.5f + boxSize.x * 0.5f,
          -(static_cast<float>(p.y) * boxSize.y - h * 0.5f + boxSize.y * 0.5f)};
}

void Board::SetBoxPosition(Box& box) const { box.gameObject().anchoredPosition = CellPosition(box.pos); }

void Board::UpdateBoxesPosition() {
  for (const Ref<Box>& ref : remainingBoxes) {
    if (!ref) continue;
    ref->sortOrder = rowReal * ref->pos.x + ref->pos.y;
    SetBoxPosition(*ref);
  }
  std::sort(remainingBoxes.begin(), remainingBoxes.end(), [](const Ref<Box>& a, const Ref<Box>& b) {
    if (!a || !b) return static_cast<bool>(b) && !a;
    return Box::SortBySortOrder(*a, *b) < 0;
  });
  // Column-major: each tile is drawn over the one above it and over the columns to its left.
  for (const Ref<Box>& ref : remainingBoxes) {
    if (ref) ref->gameObject().SetAsLastSibling();
  }
  TellWatchers([](BoardWatcher& w) { w.LaidOut(); });
}

void Board::DeleteBox(Box& box) {
  if (GetBoxInData(box.pos) == &box) SetBoxInData(nullptr, box.pos);
  if (box.boxID >= 0 && box.boxID < static_cast<int>(quickSameTypeList.size())) {
    auto& list = quickSameTypeList[static_cast<std::size_t>(box.boxID)];
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].get() != &box) continue;
      if (box.boxID < state.pictures() && static_cast<int>(i) < state.CountOf(box.boxID) &&
          state.TileAt(box.boxID, static_cast<int>(i)) == box.pos) {
        state.RemoveTile(box.boxID, static_cast<int>(i));
      }
      break;
    }
    EraseRef(list, &box);
  }
  EraseRef(remainingBoxes, &box);
  box.isDestroyed = true;
}

void Board::DestroyBox(Box& box) {
  const ObjectRef target = box.gameObject().ref();
  Engine& eng = engine();
  // Kept still, the tile stays whole while its line shows and leaves at once at the shrink's end.
  const bool still = ReducedMotion();
  eng.tweens()
      .Scale(target, still ? Vec3{1.0f, 1.0f, 1.0f} : Vec3{0.0f, 0.0f, 0.0f}, kShrinkSeconds)
      .SetEase(Ease::InBack)
      .OnComplete([self = Ref<Board>(this), tile = Ref<Box>(box), &eng, target] {
        // A tile of a cleared board may still sit in the grid; it leaves before its object goes.
        if (self && tile && self->GetBoxInData(tile->pos) == tile.get()) {
          self->SetBoxInData(nullptr, tile->pos);
        }
        eng.Destroy(target);
      });
}

Box* Board::TileOf(int picture, int index) const {
  if (picture < 0 || picture >= static_cast<int>(quickSameTypeList.size())) return nullptr;
  const auto& list = quickSameTypeList[static_cast<std::size_t>(picture)];
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

void Board::PlaceTilesFromState() {
  // Two rounds, so that a tile moving into a cell another one is leaving never loses it.
  std::vector<std::pair<Box*, Point>> moved;
  for (int t = 0; t < state.pictures(); ++t) {
    for (int i = 0; i < state.CountOf(t); ++i) {
      Box* box = TileOf(t, i);
      const Point p = state.TileAt(t, i);
      if (box == nullptr || box->pos == p) continue;
      moved.emplace_back(box, p);
      if (GetBoxInData(box->pos) == box) SetBoxInData(nullptr, box->pos);
    }
  }
  for (const auto& [box, p] : moved) SetBoxInData(box, p);
}

Random& Board::random() const { return *randomSource; }

Log& Board::log() const { return *logSink; }

bool Board::IsOnBoard(const Box* box) const {
  return box != nullptr && !box->isDestroyed && !box->isCleared && box->mother == this;
}

void Board::SetUpGrid(int rows, int columns) {
  rowReal = rows;
  collumReal = columns;
  rowCount = rows + 4;
  collumCount = columns + 4;
  data = TileGrid(collumCount, rowCount);
  state = BoardState(columns, rows, static_cast<int>(quickSameTypeList.size()));
  const Vec2 size = boardTransform != nullptr ? boardTransform->size : Vec2{};
  boardRect = RectGeometry{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  boxSize = {boardRect.width / static_cast<float>(collumReal),
             boardRect.height / static_cast<float>(rowReal)};
}

}  // namespace twinpath

namespace twinpath {

void Board::AddWatcher(BoardWatcher* watcher) {
  if (watcher != nullptr && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end()) {
    watchers_.push_back(watcher);
  }
}

void Board::RemoveWatcher(BoardWatcher* watcher) {
  watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

}  // namespace twinpath
