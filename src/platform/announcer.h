#pragma once

#include <string_view>

namespace twinpath {

// How urgently a message should reach the player: a polite one waits for what is being said, an
// assertive one (the last seconds of a timed level) interrupts it.
enum class Politeness { Polite, Assertive };

// Says in words what a sighted player sees happen, for a player who cannot see it: the page's live
// region, the desktop's speech, a recorder in tests. The text is already in the player's language.
class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void Say(std::string_view text, Politeness politeness) = 0;
  // The voice reads what has the keyboard's focus by itself (the page's reader focus follows the
  // cursor and the ring): the cursor's cell need not be said again.
  virtual bool ReadsTheFocus() const { return false; }
};

// Nobody listens: the default where a family has no voice.
class SilentAnnouncer : public Announcer {
 public:
  void Say(std::string_view, Politeness) override {}
};

}  // namespace twinpath
