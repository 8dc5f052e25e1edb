/*
 * Draws the connection between two tiles as up to three straight bars, running from the first tile
 * through two corners to the second. DrawLine picks the segments, and PlaceBar turns each into a
 * position, rotation and length from the cells' screen positions.
 */
#include <cmath>

#include "board/board.h"
#include "platform/game_object.h"

namespace twinpath {

void Board::DrawLine(Point p1, Point p2, const Line& line) {
  // The line's corners count two higher than board cells on both axes: corner (5, 2) is cell (3,
  // 0).
  const Point c1(line.point1.x - 2, line.point1.y - 2);
  const Point c2(line.point2.x - 2, line.point2.y - 2);
  const Point starts[3] = {p1, c1, c2};
  const Point ends[3] = {c1, c2, p2};
  const float barHeight =
      !lineRenderer.empty() && lineRenderer.front() ? lineRenderer.front()->gameObject().size.y : 0.0f;
  for (std::size_t k = 0; k < 3 && k < lineRenderer.size(); ++k) {
    Image* image = lineRenderer[k].get();
    if (image == nullptr) continue;
    GameObject& bar = image->gameObject();
    const Point start = starts[k];
    const Point end = ends[k];
    // A zero-length segment (a one-turn or straight connection) has no bar.
    if (start.Equals(end)) {
      bar.SetActive(false);
      continue;
    }
    PlaceBar(bar, start, end, barHeight);
    bar.SetActive(true);
  }
}

// Expects both cells in one row or column: one of the two distances is then 0, and their sum is
// the length.
void Board::PlaceBar(GameObject& bar, Point start, Point end, float height) const {
  const Vec2 from = CellPosition(start);
  const Vec2 to = CellPosition(end);
  bar.anchoredPosition = from + CalculateLineOffset(start, end);
  bar.rotation = CalculateAngleBetweenPoint(start, end);
  // Half a line height longer, starting a quarter early: consecutive bars overlap at the turns.
  bar.size = {std::fabs(to.x - from.x) + std::fabs(to.y - from.y) + lineHeight * 0.5f, height};
}

void Board::HideLine() {
  for (const Ref<Image>& image : lineRenderer) {
    if (image) image->gameObject().SetActive(false);
  }
}

float Board::CalculateAngleBetweenPoint(Point a, Point b) {
  if (a.x == b.x) return a.y < b.y ? -90.0f : 90.0f;  // rows grow downwards on screen
  if (a.y == b.y) return a.x < b.x ? 0.0f : -180.0f;
  return 0.0f;
}

// The shift points backwards along the segment, from b towards a. With lineHeight 8 the bar starts
// 2 early and, being 4 longer, ends 2 late.
Vec2 Board::CalculateLineOffset(Point a, Point b) const {
  const float quarter = lineHeight * 0.25f;
  if (a.x == b.x) return a.y < b.y ? Vec2{0.0f, quarter} : Vec2{0.0f, -quarter};
  if (a.y == b.y) return a.x < b.x ? Vec2{-quarter, 0.0f} : Vec2{quarter, 0.0f};
  return {};
}

}  // namespace twinpath
