#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

namespace twinpath {

// A popup's card grows from 85 % to full size in 0.2 s with a slight overshoot each time the popup
// appears, so the change of state is felt. Sits on the popup; the dim behind the card stays still.
class PopupScaleIn : public Component {
 public:
  static constexpr float kFrom = 0.85f;
  static constexpr float kSeconds = 0.2f;

  ObjectRef card;

  void OnEnable() override { Play(); }
  // Grows the card in from the start.
  void Play();

  // Penner's back ease-out: overshoots a little past 1, then settles on it.
  static float BackOut(float t);
};

}  // namespace twinpath
