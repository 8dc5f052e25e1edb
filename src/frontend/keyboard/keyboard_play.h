#pragma once

#include <functional>
#include <vector>

#include "board/point.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace twinpath {

class Board;
class GameObject;

// Plays the game from the keyboard, through the same clicks a mouse or a finger makes.
//
// The focus is either on the board or on a button. On the board the arrow keys move `cursor` one cell
// at a time (empty cells included, so every tile is reachable and the cursor stays where the player
// looks while the tiles slide) and Enter or Space taps the cell under it. On buttons Tab and Shift+Tab
// go through them in the scene's order, the arrows go to the nearest button that way, and Enter or
// Space presses the one under `focusRing`. In play the board is one stop of the Tab cycle, between the
// last button and the first; when a popup covers the board only the popup's buttons take the focus.
// A shortcut presses its button whenever that button can be reached by a tap. Cursor and ring appear
// once a key of keyboard play has been used, and make way again when the mouse or a finger is used.
// The cursor hides while the board holds no tile (a cleared level's moment): there is nothing to tap.
class KeyboardPlay : public Component {
 public:
  struct Shortcut {
    Key key;
    ObjectRef button;
  };

  Input* input = nullptr;
  Ref<Board> board;
  ObjectRef cursor;     // over the cell under the cursor; its parent has the board rectangle's centre
  // A root object with an Image, raised over everything drawn (full-window ads included) while it shows.
  ObjectRef focusRing;
  // The game's screens (the canvas): their buttons are the stops. Outside them only a full-window ad's
  // buttons are, while it covers them all: a banner beside the screens is an ad, not a control.
  ObjectRef screens;
  SpriteRef pillRing;   // the ring's picture around a button wider than tall
  SpriteRef discRing;   // and around a square one (a round button); none: the ring keeps its picture
  std::vector<Shortcut> shortcuts;
  float ringMargin = 8.0f;  // how far the ring reaches past the focused button
  float cursorScale = 1.2f;  // the cursor's side in cells
  // Told each cell the arrows move the cursor to (board coordinates), for the game's listeners.
  std::function<void(Point)> onCursorMoved;

  void Update() override;

  // What the keys act on now: the board (nullptr) or a button.
  GameObject* focusedButton() const { return focusOnBoard_ ? nullptr : focused_.get(); }
  bool focusOnBoard() const { return focusOnBoard_; }
  Point cursorCell() const { return cell_; }
  // Puts the focus and the cursor on `cell` of the board, as arrows would (a screen reader's focus
  // came to that cell of the page's grid); a cell off the board is refused.
  void FocusCell(Point cell);
  bool revealed() const { return revealed_; }

 private:
  bool Pressed(Key key) const;
  bool PressedOrRepeated(Key key) const;
  bool BoardTakesTaps() const;
  // Buttons a tap at their centre would press now, in the scene's order; the board's tiles excluded.
  std::vector<GameObject*> ReachableButtons() const;
  bool Reachable(const GameObject& button) const;
  void Press(const GameObject& button);
  void MoveCursor(int dx, int dy);
  void TapCursorCell();
  void StepFocus(const std::vector<GameObject*>& buttons, bool boardStop, int step);
  void MoveFocus(const std::vector<GameObject*>& buttons, bool boardStop, Vec2 direction);
  void Navigate(const std::vector<GameObject*>& buttons, bool boardStop);
  void RunShortcuts();
  void FollowScreen(bool boardStop, std::vector<GameObject*>& buttons, bool wantButtons);
  void ShowMarkers(bool boardStop);

  void MarkFocus(GameObject* button);

  ObjectRef focused_;
  ObjectRef marked_;  // the button told it has the focus
  bool focusOnBoard_ = false;
  Point cell_{-1, -1};
  bool revealed_ = false;
};

}  // namespace twinpath
