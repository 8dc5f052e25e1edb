#pragma once

// A board on a headless platform with the least scene it needs: a board rectangle, a tile template
// (a Box with a frame and a picture image) and one plain named sprite per picture. Header-only so that
// the lab tool and the benchmark share it.

#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/tile_template.h"
#include "board/box.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace twinpath::lab {

// A board component on its own board rectangle, with a minimal tile template and `pictures`.
inline Board& CreateLabBoard(Engine& engine, const std::vector<SpriteRef>& pictures) {
  GameObject& rect = engine.CreateObject("Board");
  rect.size = {750.0f, 400.0f};
  Board& board = rect.AddComponent<Board>();
  // The lab runs on the headless platform of its own request.
  board.randomSource = &Platform::Current().random();
  board.logSink = &Platform::Current().log();
  board.spriteLibrary = pictures;
  board.boardTransform = &rect;
  board.boxTemplate = MakeTileTemplate();
  engine.RunPendingAwake();
  return board;
}

// Plain named sprites, one per picture number.
inline std::vector<SpriteRef> LabPictures(int count) {
  std::vector<SpriteRef> pictures;
  for (int i = 0; i < count; ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "picture" + std::to_string(i);
    pictures.push_back(std::move(sprite));
  }
  return pictures;
}

class LabBoard {
 public:
  explicit LabBoard(int pictures, unsigned seed = 1)
      : platform_(seed), pictures_(LabPictures(pictures)),
        board_(&CreateLabBoard(platform_.engine(), pictures_)) {}

  // Another board on the same platform (there is one platform at a time).
  Board& AddBoard() { return CreateLabBoard(platform_.engine(), pictures_); }

  Board& board() { return *board_; }
  HeadlessPlatform& platform() { return platform_; }

  // Replaces the board by `cells` (row-major picture numbers, -1 empty) of `cols` x `rows`, tiles
  // created in reading order; no shuffle, no layout, no save.
  void Load(int cols, int rows, const std::vector<int>& cells) {
    Clear();
    board_->SetUpGrid(rows, cols);
    board_->LoadFromList(cells);
  }

  // Takes every tile off and lets the shrink finish at once, so nothing piles up between boards.
  void Clear() {
    board_->ClearAll();
    platform_.RunFrame(1.0f);
  }

  // The pictures of the playing area, row-major, -1 for an empty cell.
  std::vector<int> Cells() const {
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(board_->rowReal * board_->collumReal));
    for (int y = 0; y < board_->rowReal; ++y) {
      for (int x = 0; x < board_->collumReal; ++x) {
        const Box* box = board_->data(x + 2, y + 2).get();
        cells.push_back(box != nullptr ? box->boxID : -1);
      }
    }
    return cells;
  }

 private:
  HeadlessPlatform platform_;
  std::vector<SpriteRef> pictures_;
  Board* board_ = nullptr;
};

}  // namespace twinpath::lab
