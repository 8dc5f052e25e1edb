#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace twinpath {

// Nothing moves behind a popup that asks for a decision: while any of `popups` shows, the tweens of
// `decorations` (objects that carry their own decoration) are stopped; when the last popup closes each
// is enabled again, so its decoration starts over.
class StillUnderPopups : public Component {
 public:
  std::vector<ObjectRef> popups;
  std::vector<ObjectRef> decorations;

  void Update() override;
  bool stilled() const { return stilled_; }

 private:
  bool stilled_ = false;
};

}  // namespace twinpath
