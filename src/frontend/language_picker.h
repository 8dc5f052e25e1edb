#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/language_names.h"

namespace twinpath {

class Label;
class Preferences;

// The settings' "Language" choice: each press moves on to the next language the game has, after
// "As the system" (the desktop's or the browser's language), and stores it under "KEY_LANGUAGE"
// (empty for the system's). The game speaks the new language from its next start, and says so; a
// language this machine cannot draw is shown by its code, marked with what it needs.
class LanguagePicker : public Component {
 public:
  Preferences* prefs = nullptr;
  std::vector<LanguageOption> options;  // LanguageOptions(): English first
  Label* caption = nullptr;             // the button's: the choice's own name
  Label* note = nullptr;                // over the button: "Language", or what the choice needs

  void OnEnable() override;
  void Next();
  // The stored choice: a code of `options`, or empty for the system's language (a stored code the
  // game has no catalog of counts as that).
  std::string chosen() const;

 private:
  void Show();
  bool changed_ = false;
};

}  // namespace twinpath
