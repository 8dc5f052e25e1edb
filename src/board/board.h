#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/board_state.h"
#include "board/board_watcher.h"
#include "board/box.h"
#include "board/game_flow.h"
#include "board/point.h"
#include "board/proof_memo.h"
#include "board/tile_grid.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/log.h"
#include "platform/prefab.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace twinpath {

class DealSearch;
class Solver;

// The playing field: owns every tile, keeps them in the tile grid and in the lists, lays them out on
// the board rectangle, deals, reloads and shuffles, resolves taps into matches and shows the
// connection line. Its operations are split over files by concept: board.cpp (grid and tiles),
// board_deal.cpp (deal, reload, shuffle), board_match.cpp (selection and matching),
// board_line.cpp (connection line display).
class Board : public Component {
 public:
  // Filled by the scene.
  GameFlow* gameController = nullptr;
  std::vector<SpriteRef> spriteLibrary;
  Prefab<Box> boxTemplate;
  GameObject* boardTransform = nullptr;
  std::vector<Ref<Image>> lineRenderer;
  // The services the board draws and logs with; the scene sets both.
  Random* randomSource = nullptr;
  Log* logSink = nullptr;
  // Told about layouts, shuffles, matches and refused pairs, in the order they were added.
  void AddWatcher(BoardWatcher* watcher);
  void RemoveWatcher(BoardWatcher* watcher);
  // Player aids, both off by default. Smart hints: the hint pair is one after which the level can
  // still be cleared without a shuffle, whenever the solver proves one within kSmartHintWork.
  // Fair deals: each deal and each shuffle is drawn again until the solver proves the board
  // clearable without a shuffle, within kFairDealWork in all and kFairDrawWork a draw; without a
  // proof the last draw stands. Many short tries find a proof sooner than a few long ones: a deal
  // that is quick to prove is common, a hard one costs a try's budget and is passed over. A try
  // gets the solver's first round and a little more: on the hardest levels one try in six to
  // nine is proven, and a proof comes after 30,000 to 40,000 units of work (fair_deal_bench).
  // Shorter tries lean further towards boards whose line is easy to find. The budgets are the
  // solver's units of work, not time, so a seed plays the same game on every machine (at most
  // about 45 ms and 300 ms on a desktop).
  bool smartHints = false;
  bool fairDeals = false;
  // Proven deals (the daily deal): as fair deals, but drawn again until a proof comes, within
  // kProvenDealWork; every deal and shuffle of a day's levels is then one the rules can clear.
  // Its budget never runs out, so shorter tries would gain nothing and only lean its boards
  // further towards those whose line is easy to find: its tries stay long.
  bool provenDeals = false;
  static constexpr std::uint64_t kProvenDealWork = 40'000'000;
  static constexpr std::uint64_t kSmartHintWork = 50'000;
  static constexpr std::uint64_t kFairDealWork = 320'000;
  static constexpr std::uint64_t kFairDrawWork = 5'000;
  static constexpr std::uint64_t kProvenDrawWork = 40'000;
  // Deals and shuffles that want a proof draw one board and run one solver try per update (a
  // delayed call of the next update) once the first try has failed, so that no frame holds a long
  // search; meanwhile Dealing() is true, the tiles are hidden and taps are refused. Off:
  // every draw at once (tests, autoplay). Either way the same draws give the same board.
  bool dealsInSlices = false;
  // With dealsInSlices, each update may also take a try in part and go on to the next draws: about
  // this many units of the solver's work an update (0: one draw and its whole try). The window and
  // the page take kDealSliceWork, some 10 ms of search natively and 16 ms in the page.
  std::uint64_t dealSliceWork = 0;
  static constexpr std::uint64_t kDealSliceWork = 10'000;
  // The reason a pair fails, on by default: when two tiles of one picture do not connect, the way
  // between them with the fewest turns is drawn faintly for kFailReasonSeconds with the tiles that
  // block it marked, or, when a free way needs a third turn, that way with `failReasonNote`.
  bool showFailReasons = true;
  static constexpr float kFailReasonSeconds = 0.8f;
  std::vector<Ref<Image>> failRouteBars;  // four, over the tiles
  std::vector<Ref<Image>> blockerMarks;   // one per tile in the way, as many as the scene made
  ObjectRef failReasonNote;               // shows "needs three turns"
  // With smart hints on: shown from the moment the solver proves that the level can no longer be
  // cleared without a shuffle, until the next shuffle or deal.
  ObjectRef deadEndNotice;

  // State. `state` is the truth about cells and per-picture lists for every rule; `data`, the
  // lists of tiles and each tile's `pos` mirror it in tile objects.
  BoardState state;
  TileGrid data;
  int rowCount = 0;
  int collumCount = 0;
  int rowReal = 0;
  int collumReal = 0;
  int imageTypeLimit = 0;
  RectGeometry boardRect;
  Vec2 boxSize;
  Ref<Box> selectedBox;
  std::vector<std::vector<Ref<Box>>> quickSameTypeList;
  std::vector<Ref<Box>> remainingBoxes;
  float lineHeight = 0.0f;
  Ref<Box> hint1;
  Ref<Box> hint2;

  Board();
  ~Board() override;
  void Awake() override;

  // Grid and tiles.
  void ClearAll();
  void DestroyAllRemain();
  Box& CreateBox(int picture, int x, int y);
  // Stores the tile (or none) in the cell of board position p and gives the tile that position; a
  // position outside the playing area changes nothing.
  void SetBoxInData(Box* box, Point p);
  Box* GetBoxInData(Point p) const;
  void SwapBoxes(Box& b1, Box& b2);
  void SetBoxPosition(Box& box) const;
  void UpdateBoxesPosition();
  void DeleteBox(Box& box);
  void DestroyBox(Box& box);
  // The anchored position of the centre of board cell (x, y), also for cells outside the playing area.
  Vec2 CellPosition(Point p) const;
  // A tile that is on this board now: alive, not matched, not cleared.
  bool IsOnBoard(const Box* box) const;
  // The tile at place `index` of picture `picture`'s list, or none.
  Box* TileOf(int picture, int index) const;
  // Moves every tile whose cell the model changed (a level rule) to its new cell and `pos`.
  void PlaceTilesFromState();
  Random& random() const;
  Log& log() const;

  // Deal, reload and shuffle.
  // Deals a fresh board. After the ClearAll, a deal of two odd counts, of a side outside
  // 1..PathGrid::kMaxPlaySide, or of picture types (-1: one per sprite) outside 1..sprites is refused
  // with one error-log line: nothing is dealt or saved and the previous sizes stay.
  void Initialize(int row, int col, int typeLimit);
  void SpawnRandomBox();
  void ShuffleBoxes();
  // A deal or shuffle is still being drawn over the coming updates.
  bool Dealing() const { return deal_ != nullptr; }
  // Its draws so far, or none.
  const DealSearch* deal() const { return deal_.get(); }
  // Draws the rest of a deal still being drawn now, and lays it out.
  void FinishDeal();
  // Rebuilds a saved board. A layout that fails CheckBoardLayout is rejected before anything changes:
  // one error-log line names the fault and false is returned.
  bool InitializeLoadedGame(int rows, int columns, const std::vector<int>& boardData);
  void LoadFromList(const std::vector<int>& cells);
  // The steps a deal and a reload share: the sizes, a new empty grid of rows x columns of play, and
  // the board rectangle's geometry with the cell size taken from it. Places no tile.
  void SetUpGrid(int rows, int columns);

  // Selection and matching.
  void BoxSelect(Box& box);
  // Matches two different live tiles of one picture when they connect; anything else does nothing.
  void CheckMatch(Box* b1, Box* b2);
  void DeselectBoxes();
  void OnMatch(Box& b1, Box& b2, const Line& line);
  // Runs now the after-match and level-end steps still due from earlier matches, in their order, and
  // the draws of a deal or shuffle still being drawn: the game is saved, or left, only once the
  // slide, the dead-end check and any shuffle of its last match are done.
  void FinishPendingSteps();
  // Counts ClearAll calls: delayed steps scheduled for one board do nothing on a later one.
  std::uint64_t boardGeneration() const { return boardGeneration_; }
  // A match's level-end or after-match step is still to run: the board has not settled.
  bool MatchStepsPending() const { return !pendingSteps_.empty(); }
  // A match or a shuffle is still playing out: a match until its step has run, a shuffle while it is
  // drawn and while the tiles are on their way to their new cells (kShuffleSettleSeconds).
  bool IsSettling() const { return MatchStepsPending() || shufflesPlaying_ > 0 || Dealing(); }
  static constexpr float kShuffleSettleSeconds = 0.42f;
  // A shuffle during play (not a deal's) plays out from now on.
  void SettleAfterShuffle();
  // The hint look stays only on a pair that still connects once tiles have moved (`all`: every one
  // moved, as in a shuffle, and none keeps it).
  void ClearStaleHintLooks(bool all);

  // Taking a match back. Lays the tiles out as `before` holds them (same size and pictures as the
  // board now; refused with one error-log line otherwise), re-creating the matched ones, and finds
  // the hint pair again. Nothing is saved here.
  bool RestoreState(const BoardState& before);

  // Connection line display.
  void DrawLine(Point p1, Point p2, const Line& line);
  void HideLine();
  // The bar from the centre of cell `start` to that of `end` (one row or column), `height` thick and a
  // little longer, so that bars meet at the turns.
  void PlaceBar(GameObject& bar, Point start, Point end, float height) const;
  // The reason the pair on a and b fails, when there is one and the switch is on.
  void ShowFailReason(Point a, Point b);
  void HideFailReason();
  bool FailReasonShown() const;
  static float CalculateAngleBetweenPoint(Point a, Point b);
  Vec2 CalculateLineOffset(Point a, Point b) const;

 private:
  // Tells every watcher, each through `call`.
  template <class Call>
  void TellWatchers(Call call) {
    const std::vector<BoardWatcher*> now = watchers_;
    for (BoardWatcher* w : now) call(*w);
  }
  std::vector<BoardWatcher*> watchers_;
  // The first match of a proven line becomes the hint pair when smart hints are on.
  void ApplySmartHint();
  void ShowDeadEndNotice(bool shown);
  // The shuffle's draws as a DealSearch; `then` runs once the tiles are laid out, at once or after
  // the draws' updates.
  void ShuffleBoxesThen(std::function<void()> then);
  // Runs the next draw of the deal numbered `id` at the next update, then lays it out when it is
  // over or schedules the one after.
  void ScheduleDealSlice(std::uint64_t id);
  void DealSlice(std::uint64_t id);
  // Lays out the board the deal drew and runs its `then`.
  void EndDeal();
  // Forgets a deal still being drawn: the board it was for is gone.
  void DropDeal();
  void SetDealing(bool dealing);
  void UseAsHint(const std::vector<TilePair>& line);
  int RuleLevel() const;
  void AfterMatchStep(std::uint64_t generation);
  void LevelEndStep(std::uint64_t generation);
  // A match's after-match or level-end step, due 0.2 s after it; runs once, when due or when finished
  // early, whichever comes first.
  struct PendingStep {
    std::uint64_t id = 0;
    bool levelEnd = false;
    std::uint64_t generation = 0;
  };
  void RunPendingStep(std::uint64_t id);
  std::vector<PendingStep> pendingSteps_;
  int shufflesPlaying_ = 0;
  std::uint64_t nextStepId_ = 0;
  void RebuildTypeLists();
  // Runs a match's delayed step unless a new board came in between.
  bool StepStillDue(std::uint64_t generation);
  std::uint64_t boardGeneration_ = 0;
  // Counts fail reasons shown: only the latest one's delayed call hides it.
  std::uint64_t failReasonsShown_ = 0;
  std::unique_ptr<Solver> solver_;
  std::unique_ptr<DealSearch> deal_;
  std::function<void()> afterDeal_;
  std::uint64_t dealId_ = 0;
  // Told to the game: a deal is being drawn over several updates.
  bool dealingShown_ = false;
  // A shuffle asked to play out while its draws went on.
  bool settleOnceDealt_ = false;
  // The smart hint's last proof: the next board is often answered by it without a search.
  ProofMemo proofMemo_;
};

}  // namespace twinpath
