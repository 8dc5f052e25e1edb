#pragma once

#include <string>

#include "platform/announcer.h"
#include "platform/web/browser.h"

namespace twinpath {

// The page's voice: the text goes to a live region a screen reader reads out (web/twinpath_library.js).
class WebAnnouncer : public Announcer {
 public:
  void Say(std::string_view text, Politeness politeness) override {
    tp_say(std::string(text).c_str(), politeness == Politeness::Assertive ? 1 : 0);
  }
  // The page moves the reader's focus with the keyboard's (web_reader_dom), and the reader says it.
  bool ReadsTheFocus() const override { return true; }
};

}  // namespace twinpath
