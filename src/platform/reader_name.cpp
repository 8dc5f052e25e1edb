/*
 * Works out the words a screen reader speaks for a button or a screen, straight from the scene's
 * objects and with nothing kept between calls.
 */
#include "platform/reader_name.h"

#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// Searches depth first in child order, so a match deep under the first child wins over a direct
// child further on. A child that is not active is skipped with its whole subtree, and a matching
// name without a Label does not end the search.
const Label* NamedLabel(const GameObject& object, std::string_view name) {
  for (const GameObject* child : object.children()) {
    if (!child->activeSelf()) continue;
    if (child->name() == name) {
      if (const auto* label = child->GetComponent<Label>()) return label;
    }
    if (const Label* deeper = NamedLabel(*child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

std::string ReaderName(const GameObject& button) {
  const Button* control = button.GetComponent<Button>();
  std::string name;
  if (control != nullptr && !control->accessibleName.empty()) {
    name = GameWords().Say(control->accessibleName);
  } else {
    for (const GameObject* child : button.children()) {
      const auto* caption = child->name() == "Caption" ? child->GetComponent<Label>() : nullptr;
      // No break: with several captions the last one wins.
      if (caption != nullptr) name = caption->text;
    }
  }
  if (control == nullptr || control->accessibleState.empty()) return name;
  return GameWords().Say("{name}, {state}", {{"name", name}, {"state", control->accessibleState}});
}

std::string ReaderTitle(const GameObject& screen) {
  const Label* title = NamedLabel(screen, "Title");
  return title != nullptr ? title->text : std::string();
}

}  // namespace twinpath
