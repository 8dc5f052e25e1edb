#pragma once

#include <string>

#include "board/point.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace twinpath {

class Board;

// A tile: a picture over a frame whose sprite tells whether it is normal, selected or hinted. Its
// object's rectangle is the tile's rectangle; the template gives it a Button that calls Select.
class Box : public Component {
 public:
  int boxID = 0;
  Point pos;
  Board* mother = nullptr;
  Ref<Image> render;     // the picture
  Ref<Image> boxRender;  // the frame behind it
  SpriteRef boxNormal;
  SpriteRef boxSelected;
  SpriteRef boxHint;
  int sortOrder = 0;
  bool isDestroyed = false;  // a match has taken it off the board
  bool isCleared = false;    // ClearAll took it off the board; it may still be shrinking

  GameObject& rectTransform() const { return gameObject(); }

  void UpdateScaling();
  void Select();
  void OnSelected();
  void OnDeSelected();
  void OnHint();
  // The tile shows the hint look (a hint was shown on it and it has not been selected since).
  bool ShowsHint() const;
  // Back to the normal look when it shows the hint's.
  void ClearHint();
  Point ToPoint() const { return Point(pos.x, pos.y); }
  std::string ToString() const;
  static int SortBySortOrder(const Box& a, const Box& b);
};

}  // namespace twinpath
