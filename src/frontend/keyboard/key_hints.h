#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/platform.h"

namespace twinpath {

// The keys of keyboard play are told only to a player who uses keys: their hint stays hidden until a
// key other than Escape (also a phone's back) is pressed, and is shown from the start of later runs.
class KeyHints : public Component {
 public:
  static constexpr const char* kUsedKey = "KeysUsed";

  // Filled by the scene.
  Services services;
  ObjectRef hint;

  void Start() override;
  void Update() override;

 private:
  void Show();
  bool shown_ = false;
};

}  // namespace twinpath
