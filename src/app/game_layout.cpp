#include "app/game_layout.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// The reference layout's measures, from the safe rectangle's edges.
constexpr float kColumnInset = 76.0f;   // the column's centre from the right edge
constexpr float kColumnReserve = 132.0f;  // what the column keeps from the board's area
constexpr float kTopBarHeight = 80.0f;
constexpr float kBoardTopGap = 96.0f;     // from the top edge to the board's panel: the bar and the time bar
constexpr float kBoardBottomGap = 36.0f;  // room for the dead-end notice
// The panel is 8.4 cells high (its margin is a fifth of a cell); a path through the border needs half
// a cell beside the tiles.
constexpr float kPanelRows = GameLayout::kPanelSize.y / GameLayout::kCell;
constexpr float kBorderCells = 0.5f;
// On a phone the height is short: the border's paths may run within this much of a cell of the edge
// (their glow shows), so that the tiles are a thumb wide.
constexpr float kPhoneBorderCells = 0.42f;
constexpr float kPhoneColumnWidest = 330.0f;
constexpr float kCountersColumnWidth = 240.0f;  // a column this wide holds level, score and time
constexpr float kStripHeight = 56.0f;           // else a strip over the board does, this high at least
constexpr float kCaptionRoom = 34.0f;           // under a round button
constexpr float kCaptionedColumnWidth = 150.0f;  // the widest caption, "Shuffle", at the text floor
// The round buttons in the top bar, clear of the time bar under them.
constexpr float kBarButtonSide = 60.0f;
constexpr float kBarButtonInset = 44.0f;  // the corner button's centre from the right edge
constexpr float kBarButtonGap = 72.0f;
constexpr float kSecondsRoom = 100.0f;

// Pause and the four round buttons from `top` down to `bottom`, a slot each; the captions only where
// the column is wide enough for them, with room under the last one.
void Column(GameLayout& l, float top, float bottom, float width) {
  l.captions = width >= kCaptionedColumnWidth;
  if (l.captions) bottom += kCaptionRoom * 0.5f;
  const float slot = (top - bottom) / 5.0f;
  l.buttonSide = std::min({GameLayout::kRoundSide, slot - (l.captions ? kCaptionRoom : 8.0f), width - 8.0f});
  l.pauseSide = l.buttonSide * GameLayout::kPauseSide / GameLayout::kRoundSide;
  Vec2* slots[5] = {&l.pause, &l.hint, &l.shuffle, &l.autoMatch, &l.undo};
  const float lift = l.captions ? 0.45f : 0.5f;
  for (int i = 0; i < 5; ++i) *slots[i] = {l.columnX, top - slot * (static_cast<float>(i) + lift)};
}

GameLayout Desktop(const ScreenShape& s) {
  GameLayout l;
  const float areaTop = s.top() - kBoardTopGap, areaBottom = s.bottom() + kBoardBottomGap;
  const float rows = (areaTop - areaBottom) / kPanelRows;
  const float across = GameLayout::kColumns + 2 * kBorderCells;
  // On a canvas too narrow for the board beside the column (16:10, 4:3) the round buttons join the
  // top bar, and the board takes the whole width.
  const bool inBar = std::min(rows, (s.right() - s.left()) / across) >
                     std::min(rows, (s.right() - kColumnReserve - s.left()) / across);
  const float areaLeft = s.left(), areaRight = inBar ? s.right() : s.right() - kColumnReserve;
  l.pitch = std::min(rows, (areaRight - areaLeft) / across);
  l.boardCentre = {(areaLeft + areaRight) * 0.5f, (areaTop + areaBottom) * 0.5f};
  const float k = l.boardScale();
  const float panelLeft = l.boardCentre.x - GameLayout::kPanelSize.x * 0.5f * k;
  l.counters = GameLayout::Counters::TopBar;
  l.groundCentre = {0.0f, s.top() - kTopBarHeight * 0.5f};
  l.groundSize = {s.canvas.x, kTopBarHeight};
  l.level = {panelLeft + l.levelWidth * 0.5f, s.top() - 36.0f};
  l.scoreCaption = {l.boardCentre.x, s.top() - 14.0f};
  l.score = {l.boardCentre.x, s.top() - 44.0f};
  l.timeBar = {l.boardCentre.x, s.top() - 76.0f};
  l.timeBarWidth = GameLayout::kPanelSize.x * k;
  l.columnX = s.right() - kColumnInset;
  l.pause = {l.columnX, s.top() - 36.0f};
  l.hint = {l.columnX, s.top() - 192.0f};
  l.shuffle = {l.columnX, s.top() - 336.0f};
  l.autoMatch = {l.columnX, s.top() - 480.0f};
  l.undo = {l.columnX, s.top() - 624.0f};
  l.notice = {l.boardCentre.x, s.bottom() + 17.0f};
  l.noticeWidth = l.timeBarWidth;
  if (inBar) {
    // Right to left from the corner: pause, undo, auto, shuffle, hint; too close together for captions.
    l.counters = GameLayout::Counters::TopBarWithButtons;
    l.captions = false;
    // The seconds left, at the time bar's right end, stay on the canvas.
    l.timeBarWidth -= kSecondsRoom;
    l.timeBar.x -= kSecondsRoom * 0.5f;
    l.buttonSide = l.pauseSide = kBarButtonSide;
    Vec2* order[5] = {&l.pause, &l.undo, &l.autoMatch, &l.shuffle, &l.hint};
    for (int i = 0; i < 5; ++i) {
      *order[i] = {s.right() - kBarButtonInset - kBarButtonGap * static_cast<float>(i), s.top() - 36.0f};
    }
  }
  return l;
}

GameLayout Phone(const ScreenShape& s) {
  GameLayout l;
  const float width = s.right() - s.left(), height = s.top() - s.bottom();
  const float thumb = s.Units(ScreenShape::kThumbPoints);
  const float tileCells = GameLayout::kColumns + kBorderCells;  // the border's half cell on the left only
  const float rowCells = GameLayout::kRows + 2 * kPhoneBorderCells;
  l.pitch = std::min(height / rowCells, (width - thumb) / tileCells);
  // Where the column is too narrow for the counters they take a strip over the board, which the
  // board then leaves free.
  const bool inColumn = width - tileCells * l.pitch >= kCountersColumnWidth;
  float tilesTop = (s.top() + s.bottom() + GameLayout::kRows * l.pitch) * 0.5f;
  if (!inColumn) {
    l.pitch = std::min(l.pitch, (height - kStripHeight) / (GameLayout::kRows + kPhoneBorderCells));
    tilesTop = s.top() - std::max(kStripHeight, (height - GameLayout::kRows * l.pitch) * 0.5f);
  }
  const float columnWidth = std::clamp(width - tileCells * l.pitch, thumb, kPhoneColumnWidest);
  const float slack = width - columnWidth - tileCells * l.pitch;
  l.boardCentre = {s.left() + (kBorderCells + GameLayout::kColumns * 0.5f) * l.pitch + slack * 0.5f,
                   tilesTop - GameLayout::kRows * 0.5f * l.pitch};
  l.columnX = s.right() - columnWidth * 0.5f;
  const float tilesBottom = tilesTop - GameLayout::kRows * l.pitch;
  l.notice = {l.boardCentre.x, (s.bottom() + tilesBottom) * 0.5f};
  l.noticeWidth = GameLayout::kColumns * l.pitch;
  if (inColumn) {
    l.counters = GameLayout::Counters::Column;
    // The column's ground reaches the screen's edge, under a notch too.
    l.groundCentre = {l.columnX + s.safe.right * 0.5f, 0.0f};
    l.groundSize = {columnWidth + s.safe.right, s.canvas.y};
    l.levelWidth = columnWidth - 20.0f;
    l.level = {l.columnX, s.top() - 34.0f};
    l.scoreCaption = {l.columnX, s.top() - 78.0f};
    l.score = {l.columnX, s.top() - 110.0f};
    l.timeBarWidth = columnWidth - 120.0f;
    l.timeBar = {l.columnX - 36.0f, s.top() - 150.0f};
    Column(l, s.top() - 170.0f, s.bottom(), columnWidth);
    return l;
  }
  l.counters = GameLayout::Counters::Strip;
  const float strip = s.top() - tilesTop;
  const float y = s.top() - strip * 0.5f;
  l.groundCentre = {0.0f, y};
  l.groundSize = {s.canvas.x, strip};
  l.level = {l.tilesLeft() + l.levelWidth * 0.5f, y};
  l.scoreCaption = {l.boardCentre.x - 60.0f, y};
  l.score = {l.boardCentre.x + 50.0f, y};
  const float barLeft = l.boardCentre.x + 160.0f, barRight = l.tilesRight() - 90.0f;
  l.timeBarWidth = std::max(0.0f, barRight - barLeft);
  l.timeBar = {(barLeft + barRight) * 0.5f, y};
  Column(l, s.top(), s.bottom(), columnWidth);
  return l;
}

}  // namespace

GameLayout GameLayout::For(const ScreenShape& shape) { return shape.compact() ? Phone(shape) : Desktop(shape); }

void GameLayoutView::Awake() { Apply(engine().screen()); }

void GameLayoutView::RaiseColumn() {
  for (const ObjectRef* button : {&pause, &hint, &shuffle, &autoMatch, &undo}) {
    if (GameObject* o = button->get()) o->SetAsLastSibling();
  }
}

void GameLayoutView::OnResize(const ScreenShape& shape) { Apply(shape); }

void GameLayoutView::Apply(const ScreenShape& shape) {
  const GameLayout l = GameLayout::For(shape);
  // The layout is in canvas coordinates; the pieces lie in the in-game screen, which fills the safe
  // rectangle: positions count from its centre.
  const Vec2 origin{(shape.left() + shape.right()) * 0.5f, (shape.top() + shape.bottom()) * 0.5f};
  const auto place = [origin](const ObjectRef& ref, Vec2 at) {
    if (GameObject* o = ref.get()) o->anchoredPosition = at - origin;
  };
  const auto scaled = [](const ObjectRef& ref, float k) {
    if (GameObject* o = ref.get()) o->localScale = {k, k, 1.0f};
  };
  place(board, l.boardCentre);
  scaled(board, l.boardScale());
  place(topBar, l.groundCentre);
  if (GameObject* ground = topBar.get()) ground->size = l.groundSize;
  const bool inColumn = l.counters == GameLayout::Counters::Column;
  place(level, l.level);
  if (GameObject* o = level.get()) {
    o->size.x = l.levelWidth;
    if (Label* label = o->GetComponent<Label>()) label->align = inColumn ? TextAlign::Center : TextAlign::Left;
  }
  // The rule's small picture beside the level's number.
  place(ruleIcon, inColumn ? Vec2{l.level.x + l.levelWidth * 0.5f - 30.0f, l.level.y}
                           : Vec2{l.level.x - l.levelWidth * 0.5f + 210.0f, l.level.y});
  place(scoreCaption, l.scoreCaption);
  place(score, l.score);
  place(timeBar, l.timeBar);
  if (GameObject* border = timeBar.get()) {
    border->size.x = l.timeBarWidth;
    for (GameObject* child : border->children()) {
      if (child->GetComponent<Image>() != nullptr) child->size.x = std::max(0.0f, l.timeBarWidth - 4.0f);
    }
  }
  if (GameObject* o = timeLeft.get()) o->anchoredPosition.x = l.timeBarWidth * 0.5f + 40.0f;
  place(pause, l.pause);
  scaled(pause, l.pauseSide / GameLayout::kPauseSide);
  const ObjectRef* column[4] = {&hint, &shuffle, &autoMatch, &undo};
  const Vec2 at[4] = {l.hint, l.shuffle, l.autoMatch, l.undo};
  for (int i = 0; i < 4; ++i) {
    place(*column[i], at[i]);
    scaled(*column[i], l.buttonSide / GameLayout::kRoundSide);
    if (GameObject* button = column[i]->get()) {
      for (GameObject* child : button->children()) {
        if (child->name() == "Caption") child->SetActive(l.captions);
      }
    }
  }
  place(notice, l.notice);
  if (GameObject* o = notice.get()) o->size.x = l.noticeWidth;
}

}  // namespace twinpath
