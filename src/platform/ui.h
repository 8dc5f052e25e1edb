#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/sprite.h"

namespace twinpath {

// How an image shows a fill amount below 1: the visible part grows from one side.
enum class FillMethod { None, LeftToRight, BottomToTop };

// Draws a sprite over its object's rectangle, tinted.
class Image : public Component {
 public:
  SpriteRef sprite;
  Color color;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;  // 0 empty .. 1 full
  // Takes part in hit tests: a click on it goes to the nearest Button at or above it and does not
  // reach what lies below.
  bool raycastTarget = true;

  bool IsRaycastTarget() const override { return raycastTarget; }
};

enum class TextAlign { Left, Center, Right };

// A text drawn centred vertically in its object's rectangle.
class Label : public Component {
 public:
  std::string text;
  float fontSize = 28.0f;
  Color color{0.1f, 0.1f, 0.1f, 1.0f};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // Its owner fits its size to the screen itself (a path broken over lines): the screen's text
  // fitting leaves it alone.
  bool sizedByOwner = false;
};

// Calls its handler when clicked. A tap lands on its rectangle, on `hitArea` beside it (a switch's
// caption, say) and, when `thumbSized`, anywhere in a box grown around them to a fingertip's size
// on the screen (the picture keeps its size).
class Button : public Component {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  std::optional<RectGeometry> hitArea;  // in the object's own space, like its rect
  bool thumbSized = false;
  // What a screen reader calls it, by its English words (the catalog's msgid), for a button without a
  // caption (an icon) or whose caption says too little; empty: its caption's text.
  std::string accessibleName;
  // What it holds now, in the player's language ("3 left"); empty: nothing to say.
  std::string accessibleState;
  // The keyboard's focus is on it (its ring shows): a screen reader's focus goes there too.
  bool keyboardFocus = false;

  bool IsRaycastTarget() const override { return true; }

  void Click() {
    if (interactable && onClick) onClick();
  }
};

}  // namespace twinpath
