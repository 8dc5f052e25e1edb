#pragma once

// A board on a headless platform, built the way the main scene builds it: a 750 x 400 board rectangle,
// four line images, a tile template with its button and frame sprites, 30 pictures and a fake game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/tile_template.h"
#include "board/box.h"
#include "board/game_flow.h"
#include "board/point.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/seeded_random.h"
#include "platform/ui.h"

namespace twinpath::testing {

// The game as the board sees it: counters the test sets, and a record of every call.
class FakeGameFlow : public GameFlow {
 public:
  bool isPlaying = true;
  int level = 1;
  int shuffleCount = 3;
  int saves = 0;
  int matchSuccesses = 0;
  int levelEnds = 0;
  int noShuffles = 0;
  int shufflesSpent = 0;
  // Names of the calls that change something, in order: "SpendShuffle", "OnMatchSuccess",
  // "OnLevelEnd", "OnNoShuffle", "SaveGameState".
  std::vector<std::string> calls;
  // Runs inside SaveGameState, e.g. to look at the board as it is saved.
  std::function<void()> onSave;

  bool IsPlaying() const override { return isPlaying; }
  int Level() const override { return level; }
  int ShuffleCount() const override { return shuffleCount; }
  void SpendShuffle() override {
    --shuffleCount;
    ++shufflesSpent;
    calls.emplace_back("SpendShuffle");
  }
  void OnMatchSuccess() override {
    ++matchSuccesses;
    calls.emplace_back("OnMatchSuccess");
  }
  void OnLevelEnd() override {
    ++levelEnds;
    calls.emplace_back("OnLevelEnd");
  }
  void OnNoShuffle() override {
    ++noShuffles;
    calls.emplace_back("OnNoShuffle");
  }
  void SaveGameState() override {
    ++saves;
    calls.emplace_back("SaveGameState");
    if (onSave) onSave();
  }
};

class BoardRig {
 public:
  static constexpr float kBoardWidth = 750.0f;
  static constexpr float kBoardHeight = 400.0f;
  static constexpr float kLineHeight = 20.0f;
  static constexpr int kPictures = 30;
  static constexpr int kLineImages = 4;

  explicit BoardRig(unsigned seed = 1) : hp(seed) {
    for (int i = 0; i < kPictures; ++i) pictures.push_back(MakeSprite("picture" + std::to_string(i)));
    frameNormal = MakeSprite("frame_normal");
    frameSelected = MakeSprite("frame_selected");
    frameHint = MakeSprite("frame_hint");

    Engine& e = hp.engine();
    boardObject = &e.CreateObject("Board");
    boardObject->size = {kBoardWidth, kBoardHeight};
    board = &boardObject->AddComponent<Board>();
    board->randomSource = &hp.random();
    board->logSink = &hp.log();
    for (int i = 0; i < kLineImages; ++i) {
      GameObject& line = e.CreateObject("Line" + std::to_string(i), boardObject);
      line.pivot = {0.0f, 0.5f};
      line.size = {10.0f, kLineHeight};
      line.SetActive(false);
      Image& image = line.AddComponent<Image>();
      image.raycastTarget = false;
      lines.push_back(&image);
      board->lineRenderer.emplace_back(image);
    }
    board->gameController = &flow;
    board->spriteLibrary = pictures;
    board->boxTemplate = MakeTileTemplate({frameNormal, frameSelected, frameHint});
    board->boardTransform = boardObject;
    e.RunPendingAwake();
  }

  Engine& engine() { return hp.engine(); }


  // A board of `cols` x `rows` holding exactly `cells` (row-major, -1 empty), placed but not laid out,
  // without move search, shuffle or save.
  void LoadCells(int cols, int rows, const std::vector<int>& cells) {
    board->ClearAll();
    board->SetUpGrid(rows, cols);
    board->LoadFromList(cells);
  }

  // The same from text, one string per row: '.' is an empty cell, '0'..'9' pictures 0..9 and
  // 'a'..'t' pictures 10..29.
  void LoadRows(const std::vector<std::string>& rows) {
    const int cols = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    LoadCells(cols, static_cast<int>(rows.size()), ParseRows(rows));
  }

  static std::vector<int> ParseRows(const std::vector<std::string>& rows) {
    std::vector<int> cells;
    for (const std::string& row : rows) {
      for (char c : row) {
        if (c >= '0' && c <= '9') {
          cells.push_back(c - '0');
        } else if (c >= 'a' && c <= 't') {
          cells.push_back(10 + (c - 'a'));
        } else {
          cells.push_back(-1);
        }
      }
    }
    return cells;
  }

  Box* TileAt(int x, int y) const { return board->GetBoxInData(Point(x, y)); }
  Box& Tile(int x, int y) const {
    Box* box = TileAt(x, y);
    EXPECT_NE(box, nullptr) << "no tile at (" << x << ", " << y << ")";
    return *box;
  }

  // The pictures of the playing area, row-major, -1 for an empty cell.
  std::vector<int> Cells() const {
    std::vector<int> cells;
    for (int y = 0; y < board->rowReal; ++y) {
      for (int x = 0; x < board->collumReal; ++x) {
        Box* box = TileAt(x, y);
        cells.push_back(box != nullptr ? box->boxID : -1);
      }
    }
    return cells;
  }

  // Tiles of each picture on the board, by the per-picture lists.
  std::vector<int> PictureCounts() const {
    std::vector<int> counts;
    for (const auto& list : board->quickSameTypeList) counts.push_back(static_cast<int>(list.size()));
    return counts;
  }

  // A tap at the centre of the tile, through the engine's hit test and the tile's button.
  bool Tap(const Box& box) { return hp.ClickObject(box.gameObject()); }

  // A seed whose first draw of Range(n) gives `value`, for tests that need a known random start.
  static unsigned SeedForFirstDraw(int n, int value) {
    for (unsigned seed = 1; seed < 100000; ++seed) {
      SeededRandom probe(seed);
      if (probe.Range(n) == value) return seed;
    }
    ADD_FAILURE() << "no seed draws " << value << " from [0, " << n << ")";
    return 1;
  }

  static SpriteRef MakeSprite(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    return sprite;
  }

  HeadlessPlatform hp;
  FakeGameFlow flow;
  std::vector<SpriteRef> pictures;
  SpriteRef frameNormal;
  SpriteRef frameSelected;
  SpriteRef frameHint;
  GameObject* boardObject = nullptr;
  Board* board = nullptr;
  std::vector<Image*> lines;
};

class BoardFixture : public ::testing::Test, public BoardRig {};

}  // namespace twinpath::testing
