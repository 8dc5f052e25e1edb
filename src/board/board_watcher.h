#pragma once

namespace twinpath {

class Box;

// What the board tells whoever draws its tiles, so the pictures can show what the rules just did.
// The rules never wait for it: every call comes after the model has changed, and may change nothing
// but pictures.
class BoardWatcher {
 public:
  virtual ~BoardWatcher() = default;
  // Every tile's rectangle has just been placed on its cell.
  virtual void LaidOut() = 0;
  // The next layout places tiles that a shuffle rearranged.
  virtual void Shuffling() = 0;
  // A tap on `second` made no pair: its picture differs from the selected tile's, or the two do not
  // join.
  virtual void Refused(Box& second, bool samePicture) = 0;
};

}  // namespace twinpath
