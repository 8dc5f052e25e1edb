/*
 * Moves the stored language code along the option list and redraws the two labels. The store is
 * the only holder of the choice: a press reads it, writes the successor, and the redraw reads it
 * back. The one state kept here is whether a press happened since the last enable.
 */
#include "frontend/language_picker.h"

#include "platform/language_choice.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/ui.h"

namespace twinpath {


void LanguagePicker::OnEnable() {
  changed_ = false;
  Show();
}

std::string LanguagePicker::chosen() const {
  if (prefs == nullptr) return {};
  const std::string stored = prefs->GetString(kLanguageKey, "");
  for (const LanguageOption& option : options) {
    if (option.code == stored) return stored;
  }
  return {};
}

void LanguagePicker::Next() {
  if (prefs == nullptr) return;
  const std::string now = chosen();
  // "As the system" comes before the first option and after the last.
  std::size_t next = 0;
  // With three options, index 2 gives 3, past the end, so the empty string is stored; from empty,
  // next stays 0.
  if (!now.empty()) {
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i].code == now) next = i + 1;
    }
  }
  prefs->SetString(kLanguageKey, next < options.size() ? options[next].code : std::string());
  changed_ = true;
  Show();
}

void LanguagePicker::Show() {
  const Words& words = GameWords();
  const std::string code = chosen();
  const LanguageOption* option = nullptr;
  for (const LanguageOption& each : options) {
    if (each.code == code) option = &each;
  }
  // A null option counts as drawable, so the note below never asks for fonts then.
  const bool drawable = option == nullptr || option->drawable;
  if (caption != nullptr) {
    caption->text = option == nullptr ? words.Say("As the system") : drawable ? option->name : option->code;
  }
  if (note != nullptr) {
    note->text = !drawable ? words.Say("needs fonts-noto-cjk")
                 : changed_ ? words.Say("Applies on the next start")
                            : words.Say("Language");
  }
}

}  // namespace twinpath
