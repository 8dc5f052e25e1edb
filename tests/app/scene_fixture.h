#pragma once

// The scene "main" on a headless platform, driven as a player would: buttons and tiles are clicked at
// their place, time advances frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/scene_main.h"
#include "board/board.h"
#include "board/move_calculator.h"
#include "frontend/menu_controller.h"
#include "game/game_controller.h"
#include "game/game_state_data.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"

namespace twinpath::testing {

class SceneRig {
 public:
  explicit SceneRig(unsigned seed = 1, std::unique_ptr<Preferences> prefs = nullptr,
                    std::unique_ptr<AdService> ads = nullptr)
      : hp(seed, std::move(prefs), std::move(ads)) {
    hp.assets().SetCatalogue(ArtCatalogue());
    RegisterMainScene(hp.engine());
    Reload();
  }

  // A fresh scene, as after a start of the application; the first frame shows the main menu.
  void Reload() {
    hp.engine().LoadScene(kMainSceneName);
    hp.RunFrame();
    game = hp.engine().Find<GameController>();
    menu = hp.engine().Find<MenuController>();
    board = game != nullptr ? game->gameBoard : nullptr;
  }

  GameObject& Obj(std::string_view name) {
    GameObject* object = hp.engine().FindObject(name);
    // GoogleTest reports the exception as a failure of the running test.
    if (object == nullptr) throw std::runtime_error("no object named " + std::string(name));
    return *object;
  }
  bool Shown(std::string_view name) { return Obj(name).activeInHierarchy(); }
  // A tap at the centre of the named object; true when a button ran.
  bool Click(std::string_view name) { return hp.ClickObject(Obj(name)); }
  bool Tap(const Box& box) { return hp.ClickObject(box.gameObject()); }
  // Clicks a button that starts a new game and, when it asks first ("Start a new game?": a saved game
  // or the game in progress would be replaced), answers New Game.
  bool StartAnew(std::string_view name) {
    if (!Click(name)) return false;
    GameObject* question = hp.engine().FindObject("PopupConfirm");
    if (question != nullptr && question->activeInHierarchy()) return Click("PopupConfirm/NewGameButton");
    return true;
  }
  std::string LabelText(std::string_view name) {
    const Label* label = Obj(name).GetComponent<Label>();
    return label != nullptr ? label->text : std::string("<no label>");
  }

  std::string Saved() const { return hp.prefs().GetString("SavedGameState", ""); }
  std::optional<GameStateData> SavedRecord() {
    MemoryLog scratch;
    return GameStateData::FromString(Saved(), scratch);
  }

  // Replaces the board with exactly `cells` (15 x 8, row-major, -1 empty), laid out, with the hint pair
  // refreshed, as if it had been dealt.
  void LoadBoard(const std::vector<int>& cells) {
    board->ClearAll();
    board->SetUpGrid(8, 15);
    board->LoadFromList(cells);
    board->UpdateBoxesPosition();
    MoveCalculator::CheckMoveAvailable(*board);
  }
  static std::vector<int> EmptyCells() { return std::vector<int>(120, -1); }
  // A normal game's saved board of 15 x 8 `cells` at `level`, one hint and one shuffle left.
  static GameStateData SavedBoard(int level, std::vector<int> cells) {
    GameStateData saved;
    saved.level = level;
    saved.hintcount = saved.shufflecount = 1;
    saved.timeRemain = 300.0f;
    saved.rowCount = 8;
    saved.collumCount = 15;
    saved.boardData = std::move(cells);
    return saved;
  }
  static int Cell(int x, int y) { return y * 15 + x; }
  // Two pairs: picture 0 side by side at the top left, picture 1 apart on row 5.
  static std::vector<int> TwoPairBoard() {
    std::vector<int> cells = EmptyCells();
    cells[Cell(0, 0)] = 0;
    cells[Cell(1, 0)] = 0;
    cells[Cell(5, 5)] = 1;
    cells[Cell(9, 5)] = 1;
    return cells;
  }

  Box* TileAt(int x, int y) const { return board->GetBoxInData(Point(x, y)); }

  // Two tiles on the board that connect, other than `a` and `b` (none: any).
  std::pair<Box*, Box*> ConnectablePair(const Box* skipA = nullptr, const Box* skipB = nullptr) const {
    for (const auto& list : board->quickSameTypeList) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
          Box* a = list[i].get();
          Box* b = list[j].get();
          if (!board->IsOnBoard(a) || !board->IsOnBoard(b)) continue;
          if (a == skipA || a == skipB || b == skipA || b == skipB) continue;
          if (MoveCalculator::CheckBoxMatch(*board, *a, *b)) return {a, b};
        }
      }
    }
    return {nullptr, nullptr};
  }

  // Taps the board's hint pair, a few frames apart, as the autoplay player does.
  void TapHintPair() {
    Box* a = board->hint1.get();
    Box* b = board->hint2.get();
    ASSERT_TRUE(a != nullptr && b != nullptr);
    ASSERT_TRUE(Tap(*a));
    ASSERT_TRUE(Tap(*b));
  }

  int TilesOnBoard() const { return static_cast<int>(board->remainingBoxes.size()); }

  HeadlessPlatform hp;
  GameController* game = nullptr;
  MenuController* menu = nullptr;
  Board* board = nullptr;
};

class SceneFixture : public ::testing::Test, public SceneRig {};

}  // namespace twinpath::testing
