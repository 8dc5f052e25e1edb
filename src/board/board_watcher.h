#pragma once

namespace twinpath {

class Box;

// What the board tells its watchers (whoever draws its tiles, the game's events), so they can show
// what the rules just did.
// The rules never wait for it: every call comes after the model has changed, and may change nothing
// but pictures.
class BoardWatcher {
 public:
  virtual ~BoardWatcher() = default;
  // Every tile's rectangle has just been placed on its cell.
  virtual void LaidOut() = 0;
  // The next layout places tiles that a shuffle rearranged.
  virtual void Shuffling() = 0;
  // A tap on `second` made no pair with `first`, the selected tile: their pictures differ, or the two
  // do not join.
  virtual void Refused(Box& first, Box& second, bool samePicture) = 0;
  // `first` and `second` were matched and are leaving the board.
  virtual void Matched(Box& /*first*/, Box& /*second*/) {}
};

}  // namespace twinpath
