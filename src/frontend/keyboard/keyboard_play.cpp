#include "frontend/keyboard/keyboard_play.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/board.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// The object whose Button a click on `hit` reaches: the nearest one at or above it.
const GameObject* ButtonOwner(const GameObject* hit) {
  for (const GameObject* o = hit; o != nullptr; o = o->parent()) {
    if (o->GetComponent<Button>() != nullptr) return o;
  }
  return nullptr;
}

bool IsWithin(const GameObject* object, const GameObject& root) {
  for (const GameObject* o = object; o != nullptr; o = o->parent()) {
    if (o == &root) return true;
  }
  return false;
}

constexpr Key kKeyboardKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter, Key::Space,
                                 Key::Tab,  Key::H,     Key::S,  Key::A,    Key::P,     Key::Z};

}  // namespace

bool KeyboardPlay::Pressed(Key key) const { return input != nullptr && input->KeyPressedThisFrame(key); }

// Only the arrows act on the system's auto-repeat: a held H or S must not spend every hint or shuffle.
bool KeyboardPlay::PressedOrRepeated(Key key) const {
  return input != nullptr && input->KeyPressedOrRepeatedThisFrame(key);
}

// The board takes taps when nothing covers it: a tap at its middle lands on a tile or on nothing.
bool KeyboardPlay::BoardTakesTaps() const {
  const Board* shown = board.get();
  if (shown == nullptr || shown->boardTransform == nullptr || !shown->gameObject().activeInHierarchy()) return false;
  if (shown->rowReal <= 0 || shown->collumReal <= 0) return false;
  const GameObject* hit = engine().HitTest(engine().WorldCenter(*shown->boardTransform));
  return hit == nullptr || IsWithin(hit, *shown->boardTransform);
}

bool KeyboardPlay::Reachable(const GameObject& button) const {
  const Button* control = button.GetComponent<Button>();
  if (control == nullptr || !control->interactable || !button.activeInHierarchy()) return false;
  return ButtonOwner(engine().HitTest(engine().WorldCenter(button))) == &button;
}

std::vector<GameObject*> KeyboardPlay::ReachableButtons() const {
  const Board* shown = board.get();
  const GameObject* ours = screens.get();
  std::vector<GameObject*> buttons;
  std::vector<GameObject*> others;
  for (Button* control : engine().FindAll<Button>()) {
    GameObject& object = control->gameObject();
    if (shown != nullptr && IsWithin(&object, shown->gameObject())) continue;
    if (!Reachable(object)) continue;
    (ours == nullptr || IsWithin(&object, *ours) ? buttons : others).push_back(&object);
  }
  return buttons.empty() ? others : buttons;
}

void KeyboardPlay::Press(const GameObject& button) { engine().Click(engine().WorldCenter(button)); }

void KeyboardPlay::MoveCursor(int dx, int dy) {
  const Board& shown = *board.get();
  const Point before = cell_;
  cell_.x = std::clamp(cell_.x + dx, 0, shown.collumReal - 1);
  cell_.y = std::clamp(cell_.y + dy, 0, shown.rowReal - 1);
  if (cell_ != before && onCursorMoved) onCursorMoved(cell_);
}

void KeyboardPlay::FocusCell(Point cell) {
  const Board* shown = board.get();
  if (shown == nullptr || cell.x < 0 || cell.y < 0 || cell.x >= shown->collumReal || cell.y >= shown->rowReal) return;
  focusOnBoard_ = true;
  focused_ = {};
  revealed_ = true;
  const Point before = cell_;
  cell_ = cell;
  if (cell_ != before && onCursorMoved) onCursorMoved(cell_);
}

void KeyboardPlay::TapCursorCell() {
  const Board& shown = *board.get();
  const Vec2 centre = engine().WorldCenter(*shown.boardTransform);
  const Vec2 cell = shown.CellPosition(cell_);
  engine().Click(centre + cell);
}

// Tab order: the buttons in the scene's order, and in play the board after the last of them.
void KeyboardPlay::StepFocus(const std::vector<GameObject*>& buttons, bool boardStop, int step) {
  const int stops = static_cast<int>(buttons.size()) + (boardStop ? 1 : 0);
  if (stops == 0) return;
  const int boardIndex = static_cast<int>(buttons.size());
  int at = boardStop && focusOnBoard_ ? boardIndex : -1;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (!focusOnBoard_ && buttons[static_cast<std::size_t>(i)] == focused_.get()) at = i;
  }
  // From nowhere, Tab starts at the first stop and Shift+Tab at the last.
  const int next = at < 0 ? (step > 0 ? 0 : stops - 1) : ((at + step) % stops + stops) % stops;
  focusOnBoard_ = next == boardIndex;
  if (!focusOnBoard_) focused_ = buttons[static_cast<std::size_t>(next)]->ref();
}

// The nearest button ahead in `direction`, off-axis distance counting double; with none ahead, the board
// when it is a stop.
void KeyboardPlay::MoveFocus(const std::vector<GameObject*>& buttons, bool boardStop, Vec2 direction) {
  const GameObject* from = focused_.get();
  if (from == nullptr) {
    StepFocus(buttons, boardStop, 1);
    return;
  }
  const Vec2 origin = engine().WorldCenter(*from);
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* candidate : buttons) {
    if (candidate == from) continue;
    const Vec2 offset = engine().WorldCenter(*candidate) - origin;
    const float ahead = offset.x * direction.x + offset.y * direction.y;
    if (ahead <= 1.0f) continue;
    const float aside = std::fabs(offset.x * direction.y - offset.y * direction.x);
    const float score = ahead + 2.0f * aside;
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  if (best != nullptr) {
    focused_ = best->ref();
  } else if (boardStop) {
    focusOnBoard_ = true;
  }
}

void KeyboardPlay::Navigate(const std::vector<GameObject*>& buttons, bool boardStop) {
  if (Pressed(Key::Tab)) {
    StepFocus(buttons, boardStop, input->ShiftHeld() ? -1 : 1);
    return;
  }
  struct Arrow {
    Key key;
    int dx;
    int dy;  // board rows grow downwards
  };
  for (const Arrow& arrow : {Arrow{Key::Left, -1, 0}, Arrow{Key::Right, 1, 0}, Arrow{Key::Up, 0, -1},
                             Arrow{Key::Down, 0, 1}}) {
    if (!PressedOrRepeated(arrow.key)) continue;
    if (focusOnBoard_) {
      MoveCursor(arrow.dx, arrow.dy);
    } else {
      MoveFocus(buttons, boardStop, {static_cast<float>(arrow.dx), static_cast<float>(-arrow.dy)});
    }
  }
}

void KeyboardPlay::RunShortcuts() {
  for (const Shortcut& shortcut : shortcuts) {
    if (!Pressed(shortcut.key)) continue;
    GameObject* button = shortcut.button.get();
    if (button != nullptr && Reachable(*button)) {
      Press(*button);
      return;  // one press per frame: the first press changes what the others would reach
    }
  }
}

void KeyboardPlay::Update() {
  if (input == nullptr) return;
  const bool keyUsed =
      std::any_of(std::begin(kKeyboardKeys), std::end(kKeyboardKeys), [this](Key key) { return PressedOrRepeated(key); });
  // The mouse or a finger takes over: the cursor and the ring go until a key brings them back.
  if (input->PointerUsedThisFrame() && !keyUsed && revealed_) {
    revealed_ = false;
    ShowMarkers(false);
  }
  // The first key shows where the focus is; arrows and Tab move it from the next key on.
  const bool justRevealed = keyUsed && !revealed_;
  revealed_ = revealed_ || keyUsed;
  if (!revealed_) return;  // a mouse player never pays for the hit tests below
  bool boardStop = BoardTakesTaps();
  std::vector<GameObject*> buttons;
  FollowScreen(boardStop, buttons, keyUsed);
  if (!justRevealed) Navigate(buttons, boardStop);
  // On the board the first key only shows the cursor: a tap the player has not aimed is no tap. On a
  // screen of buttons Enter presses the first one at once, so Enter starts a game from the menu.
  if ((Pressed(Key::Enter) || Pressed(Key::Space)) && !(justRevealed && focusOnBoard_)) {
    if (focusOnBoard_) {
      TapCursorCell();
    } else if (GameObject* button = focused_.get()) {
      Press(*button);
    }
  }
  RunShortcuts();
  // What the keys did may have changed the screen; the markers show the focus on the new one.
  if (keyUsed) {
    boardStop = BoardTakesTaps();
    FollowScreen(boardStop, buttons, false);
  }
  ShowMarkers(boardStop);
}

// The focus follows the screen: a popup takes it from the board, a vanished button gives it up to the
// board (in play) or to the screen's first button. `buttons` is filled when it is needed or asked for.
void KeyboardPlay::FollowScreen(bool boardStop, std::vector<GameObject*>& buttons, bool wantButtons) {
  const bool focusLost = focusOnBoard_ ? !boardStop : focused_.get() == nullptr || !Reachable(*focused_.get());
  if (wantButtons || focusLost) buttons = ReachableButtons();
  if (focusLost) {
    focusOnBoard_ = boardStop;
    focused_ = !boardStop && !buttons.empty() ? buttons.front()->ref() : ObjectRef{};
  }
  if (boardStop) {
    const Board& shown = *board.get();
    if (cell_.x < 0 || cell_.x >= shown.collumReal || cell_.y < 0 || cell_.y >= shown.rowReal) {
      cell_ = Point(shown.collumReal / 2, shown.rowReal / 2);
    }
  }
}

// Places the cursor and the ring over what has the focus. Runs each frame, so that the ring follows a
// popup's card while it grows.
void KeyboardPlay::ShowMarkers(bool boardStop) {
  GameObject* cursorObject = cursor.get();
  GameObject* ring = focusRing.get();
  const bool onBoard = revealed_ && focusOnBoard_ && boardStop && !board.get()->remainingBoxes.empty();
  if (cursorObject != nullptr) {
    cursorObject->SetActive(onBoard);
    if (onBoard) {
      const Board& shown = *board.get();
      cursorObject->anchoredPosition = shown.CellPosition(cell_);
      cursorObject->size = shown.boxSize * cursorScale;
    }
  }
  GameObject* button = focusedButton();
  const bool onButton = revealed_ && button != nullptr;
  MarkFocus(onButton ? button : nullptr);
  if (ring != nullptr) {
    ring->SetActive(onButton);
    if (onButton) {
      // Whatever came to the front since (an ad), the ring lies over it.
      ring->SetAsLastSibling();
      const Vec2 size = engine().WorldSize(*button);
      ring->anchoredPosition = engine().WorldCenter(*button);
      ring->size = {std::fabs(size.x) + 2.0f * ringMargin, std::fabs(size.y) + 2.0f * ringMargin};
      const bool square = std::fabs(std::fabs(size.x) - std::fabs(size.y)) < 1.0f;
      const SpriteRef& look = square ? discRing : pillRing;
      if (Image* image = ring->GetComponent<Image>(); image != nullptr && look != nullptr) image->sprite = look;
    }
  }
}

void KeyboardPlay::MarkFocus(GameObject* button) {
  GameObject* marked = marked_.get();
  if (marked == button) return;
  if (marked != nullptr) {
    if (Button* control = marked->GetComponent<Button>()) control->keyboardFocus = false;
  }
  if (button != nullptr) {
    if (Button* control = button->GetComponent<Button>()) control->keyboardFocus = true;
  }
  marked_ = button != nullptr ? button->ref() : ObjectRef{};
}

}  // namespace twinpath
