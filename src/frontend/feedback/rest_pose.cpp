/*
 * Awake records the pose and OnEnable writes it back; a resize re-reads the position alone, so a
 * half-run decoration's scale or rotation is not kept as rest.
 */
#include "frontend/feedback/rest_pose.h"

#include "platform/game_object.h"

namespace twinpath {

void RestPose::Awake() {
  const GameObject& object = gameObject();
  position_ = object.anchoredPosition;
  scale_ = object.localScale;
  rotation_ = object.rotation;
}

void RestPose::OnResize(const ScreenShape& /*shape*/) { position_ = gameObject().anchoredPosition; }

void RestPose::OnEnable() {
  GameObject& object = gameObject();
  object.anchoredPosition = position_;
  object.localScale = scale_;
  object.rotation = rotation_;
}

}  // namespace twinpath
