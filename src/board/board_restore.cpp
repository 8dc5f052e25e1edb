#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/move_calculator.h"

namespace twinpath {

namespace {

// Per picture, the places in `before`'s list that the tiles now in the list held, in list order.
using KeptPlaces = std::vector<std::vector<int>>;

// Beyond this many ways to choose the matched tiles, the search is not worth it (a game takes back
// one pair, at most a few joined, of pictures on four tiles each: a handful of ways).
constexpr long kMostChoices = 4096;
// A picture on more tiles than this is not searched (its choices alone would be too many).
constexpr int kMostPlaces = 16;

// The places of `n` chosen by the bits of `taken` left out, in order.
std::vector<int> PlacesLeft(int n, std::uint64_t taken) {
  std::vector<int> left;
  for (int i = 0; i < n; ++i) {
    if (((taken >> i) & 1u) == 0) left.push_back(i);
  }
  return left;
}

// Every way to take `k` of `n` places, as bit sets.
std::vector<std::uint64_t> Choices(int n, int k) {
  std::vector<std::uint64_t> sets;
  if (n > kMostPlaces) return sets;
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << n); ++bits) {
    if (__builtin_popcountll(bits) == k) sets.push_back(bits);
  }
  return sets;
}

// Which tiles the matches took: the board now is `before` with pairs taken off and the level's slide
// run after each, and a list keeps the order of the tiles it still holds. The choice of matched tiles
// that gives exactly the board now tells which place each remaining tile had. None when no choice
// does (the board changed some other way).
std::optional<KeptPlaces> FindKeptPlaces(const BoardState& before, const BoardState& now, int level) {
  struct Taken {
    int picture;
    std::vector<std::uint64_t> choices;
  };
  std::vector<Taken> taken;
  int pairs = 0;
  long ways = 1;
  for (int picture = 0; picture < before.pictures(); ++picture) {
    const int gone = before.CountOf(picture) - now.CountOf(picture);
    if (gone < 0 || gone % 2 != 0) return std::nullopt;
    if (gone == 0) continue;
    pairs += gone / 2;
    taken.push_back({picture, Choices(before.CountOf(picture), gone)});
    ways *= static_cast<long>(taken.back().choices.size());
    if (ways == 0 || ways > kMostChoices) return std::nullopt;
  }
  std::vector<std::size_t> pick(taken.size(), 0);
  for (long way = 0; way < ways; ++way) {
    BoardState trial = before;
    for (std::size_t t = 0; t < taken.size(); ++t) {
      const std::uint64_t bits = taken[t].choices[pick[t]];
      for (int i = before.CountOf(taken[t].picture) - 1; i >= 0; --i) {
        if (((bits >> i) & 1u) != 0) trial.RemoveTile(taken[t].picture, i);
      }
    }
    for (int i = 0; i < pairs; ++i) trial.Slide(level);
    if (trial == now) {
      KeptPlaces kept(static_cast<std::size_t>(before.pictures()));
      for (int picture = 0; picture < before.pictures(); ++picture) {
        kept[static_cast<std::size_t>(picture)] = PlacesLeft(before.CountOf(picture), 0);
      }
      for (std::size_t t = 0; t < taken.size(); ++t) {
        kept[static_cast<std::size_t>(taken[t].picture)] =
            PlacesLeft(before.CountOf(taken[t].picture), taken[t].choices[pick[t]]);
      }
      return kept;
    }
    // The next way: count through the choices like the digits of a number.
    for (std::size_t t = 0; t < taken.size(); ++t) {
      if (++pick[t] < taken[t].choices.size()) break;
      pick[t] = 0;
    }
  }
  return std::nullopt;
}

}  // namespace

bool Board::RestoreState(const BoardState& before) {
  if (before.cols() != state.cols() || before.rows() != state.rows() || before.pictures() != state.pictures() ||
      before.pictures() > static_cast<int>(quickSameTypeList.size())) {
    log().Error("Board not restored: it was " + std::to_string(before.cols()) + " x " +
                std::to_string(before.rows()) + ", the board is " + std::to_string(state.cols()) + " x " +
                std::to_string(state.rows()));
    return false;
  }
  // Each tile goes back to the cell it had, so only the slide's way back moves anything and a tap
  // lands on the tile that was there. Without a way to tell (the board changed otherwise), the k-th
  // tile of a picture takes the k-th place: the tiles of one picture look alike.
  std::optional<KeptPlaces> kept = FindKeptPlaces(before, state, RuleLevel());
  if (!kept) log().Debug("Undo: the tiles' own cells are unknown; each picture's tiles are laid out in list order");
  DeselectBoxes();
  for (const Ref<Box>& box : remainingBoxes) {
    if (box && GetBoxInData(box->pos) == box.get()) SetBoxInData(nullptr, box->pos);
  }
  for (int picture = 0; picture < before.pictures(); ++picture) {
    auto& list = quickSameTypeList[static_cast<std::size_t>(picture)];
    const int wanted = before.CountOf(picture);
    // The tiles by their place in `before`'s list; an empty place is a matched tile coming back.
    std::vector<Ref<Box>> places(static_cast<std::size_t>(wanted));
    std::vector<Ref<Box>> extras;
    const std::vector<int>* own = kept ? &(*kept)[static_cast<std::size_t>(picture)] : nullptr;
    if (own != nullptr && own->size() != list.size()) own = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int place = own != nullptr ? (*own)[i] : static_cast<int>(i);
      (place < wanted ? places[static_cast<std::size_t>(place)] : extras.emplace_back()) = list[i];
    }
    for (const Ref<Box>& extra : extras) {
      if (!extra) continue;
      DeleteBox(*extra.get());
      DestroyBox(*extra.get());
    }
    for (int i = 0; i < wanted; ++i) {
      const Point p = before.TileAt(picture, i);
      Ref<Box>& tile = places[static_cast<std::size_t>(i)];
      if (tile) {
        SetBoxInData(tile.get(), p);
      } else {
        tile = CreateBox(picture, p.x, p.y);
      }
    }
    list = std::move(places);
  }
  state = before;
  // The tiles have moved: a hint look would mark a pair that is not the one the hint meant.
  ClearStaleHintLooks(/*all=*/true);
  UpdateBoxesPosition();
  if (MoveCalculator::CheckMoveAvailable(*this)) ApplySmartHint();
  return true;
}

}  // namespace twinpath
