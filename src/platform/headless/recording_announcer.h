#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/announcer.h"

namespace twinpath {

// Keeps every message, for tests to read what a player would have heard.
class RecordingAnnouncer : public Announcer {
 public:
  struct Message {
    std::string text;
    Politeness politeness = Politeness::Polite;
  };

  void Say(std::string_view text, Politeness politeness) override { said.push_back({std::string(text), politeness}); }
  bool ReadsTheFocus() const override { return readsTheFocus; }

  std::vector<Message> said;
  bool readsTheFocus = false;  // as the page's voice does
};

}  // namespace twinpath
