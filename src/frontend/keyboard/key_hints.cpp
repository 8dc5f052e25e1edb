/*
 * Start restores the hint from the saved flag; until it is shown, Update polls the play keys and
 * Show reveals and records it.
 */
#include "frontend/keyboard/key_hints.h"

#include "platform/input.h"
#include "platform/preferences.h"

namespace twinpath {

namespace {

constexpr Key kPlayKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter, Key::Space,
                             Key::Tab,  Key::H,     Key::S,  Key::A,    Key::P,     Key::Z};

}  // namespace

void KeyHints::Start() {
  // Without preferences the keys count as unused, so the hint starts hidden.
  const bool used = services.prefs != nullptr && services.prefs->GetInt(kUsedKey, 0) != 0;
  if (GameObject* shown = hint.get()) shown->SetActive(used);
  shown_ = used;
}

void KeyHints::Update() {
  if (shown_ || services.input == nullptr) return;
  for (Key key : kPlayKeys) {
    if (services.input->KeyPressedThisFrame(key)) {
      Show();
      return;
    }
  }
}

void KeyHints::Show() {
  // Set first and unconditionally: polling ends even when there is no hint object.
  shown_ = true;
  if (GameObject* shown = hint.get()) shown->SetActive(true);
  if (services.prefs != nullptr) services.prefs->SetInt(kUsedKey, 1);
}

}  // namespace twinpath
