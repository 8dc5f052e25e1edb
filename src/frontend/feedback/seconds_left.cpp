#include "frontend/feedback/seconds_left.h"

#include <algorithm>
#include <cmath>

namespace twinpath {

std::string SecondsLeft::Text(float seconds) {
  // A hair under a whole second still shows that second: the bar is not empty yet.
  const int whole = std::max(0, static_cast<int>(std::ceil(seconds - 1e-3f)));
  const int rest = whole % 60;
  return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void SecondsLeft::Update() {
  const Image* shown = bar.get();
  Label* text = label.get();
  if (shown == nullptr || text == nullptr) return;
  std::string now = Text(shown->fillAmount * fullSeconds());
  if (now != text->text) text->text = std::move(now);
}

}  // namespace twinpath
