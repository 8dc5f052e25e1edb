#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace twinpath {

namespace {
Platform* current = nullptr;
}  // namespace

Platform::Platform(Services services) : services_(services) {
  if (current != nullptr) {
    // Two live platforms would make the game's facades reach the wrong one.
    std::fprintf(stderr, "twinpath: a second Platform was created while one is current\n");
    std::abort();
  }
  current = this;
}

Platform::~Platform() {
  // Components may still use the services in OnDisable/OnDestroy, so they go first.
  engine_.Shutdown();
  current = nullptr;
}

Platform& Platform::Current() {
  if (current == nullptr) {
    std::fprintf(stderr, "twinpath: no current Platform\n");
    std::abort();
  }
  return *current;
}

bool Platform::HasCurrent() { return current != nullptr; }

Announcer& Platform::announcer() {
  static SilentAnnouncer silent;
  return services_.announcer != nullptr ? *services_.announcer : silent;
}

const Words& Platform::words() const {
  static const Words english;
  return services_.words != nullptr ? *services_.words : english;
}

const Words& GameWords() {
  static const Words english;
  return current != nullptr ? current->words() : english;
}

}  // namespace twinpath
