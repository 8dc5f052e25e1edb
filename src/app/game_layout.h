#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/screen_shape.h"

namespace twinpath {

// Where the in-game screen's pieces go on a screen of a given shape. The board is as large as fits in
// what the side column and the top bar leave, with room for a path through the border around it.
//   Desktop and tablet: the top bar across the top (level, score, time bar), the round buttons in a
//   column at the right edge, the board between them; at 16:9 this is the reference layout. Where
//   the board would be larger without the column (narrower than about 16:9.2), the round buttons
//   join the top bar instead.
//   Phone (ScreenShape::compact): the board takes the whole height; pause joins the column, and the
//   level, score and time bar go into the column when it is wide enough, else into a slim strip over
//   the board.
struct GameLayout {
  // The board's own cell (its tiles are laid out at this size; the board object is scaled to `pitch`).
  static constexpr float kCell = 70.0f;
  static constexpr int kColumns = 15;
  static constexpr int kRows = 8;
  static constexpr float kBoardMargin = 14.0f;
  static constexpr Vec2 kTilesSize{kColumns * kCell, kRows * kCell};
  static constexpr Vec2 kPanelSize{kTilesSize.x + 2 * kBoardMargin, kTilesSize.y + 2 * kBoardMargin};
  static constexpr float kRoundSide = 84.0f;
  static constexpr float kPauseSide = 68.0f;

  enum class Counters { TopBar, TopBarWithButtons, Column, Strip };

  float pitch = kCell;  // on the canvas
  Vec2 boardCentre;
  Counters counters = Counters::TopBar;
  // The ground under the counters: the top bar, the column or the strip.
  Vec2 groundCentre;
  Vec2 groundSize;
  Vec2 level;  // the level label's centre; its box is `levelWidth` wide
  float levelWidth = 260.0f;
  Vec2 scoreCaption;
  Vec2 score;
  Vec2 timeBar;  // centre of the time bar's frame
  float timeBarWidth = kPanelSize.x;
  float columnX = 0.0f;
  float buttonSide = kRoundSide;
  bool captions = true;  // the words under the round buttons, where the column has room for them
  float pauseSide = kPauseSide;
  Vec2 pause, hint, shuffle, autoMatch, undo;
  Vec2 notice;  // the dead-end notice under the board
  float noticeWidth = kPanelSize.x;

  float boardScale() const { return pitch / kCell; }
  // The board's panel as drawn, left and right edges of its tiles.
  float tilesLeft() const { return boardCentre.x - kTilesSize.x * 0.5f * boardScale(); }
  float tilesRight() const { return boardCentre.x + kTilesSize.x * 0.5f * boardScale(); }

  static GameLayout For(const ScreenShape& shape);
};

// Places the in-game screen's pieces by GameLayout whenever the screen's shape changes.
class GameLayoutView : public Component {
 public:
  ObjectRef board, topBar, level, ruleIcon, scoreCaption, score, timeBar, timeLeft, pause, hint, shuffle,
      autoMatch, undo, notice;

  // Draws the column over the board: on a phone the board's panel reaches under it.
  void RaiseColumn();

  void Awake() override;
  void OnResize(const ScreenShape& shape) override;

 private:
  void Apply(const ScreenShape& shape);
};

}  // namespace twinpath
