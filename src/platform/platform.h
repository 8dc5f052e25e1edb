#pragma once

#include "platform/ad_service.h"
#include "platform/announcer.h"
#include "platform/analytics.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/language_names.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/store_link.h"
#include "platform/words.h"

namespace twinpath {

// The services one running game uses. Not owned: the platform family (SDL or headless) owns them.
struct Services {
  Log* log = nullptr;
  Preferences* prefs = nullptr;
  Random* random = nullptr;
  Clock* clock = nullptr;
  Os* os = nullptr;
  Input* input = nullptr;
  AudioManager* audio = nullptr;
  Assets* assets = nullptr;
  AdService* ads = nullptr;
  Analytics* analytics = nullptr;
  StoreLink* store = nullptr;
  const Words* words = nullptr;  // none: English
  Announcer* announcer = nullptr;  // none: nobody listens
  // The languages the settings' picker offers (LanguageOptions); none: the picker offers English alone.
  const std::vector<LanguageOption>* languages = nullptr;
};

// One per running game (the app, or a test fixture): the engine and the services. Constructing it
// makes it the current platform, which the game's static facades reach through Current(); there is
// at most one at a time, and nothing of it outlives it.
class Platform {
 public:
  explicit Platform(Services services);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static Platform& Current();
  static bool HasCurrent();

  Engine& engine() { return engine_; }
  const Services& services() const { return services_; }
  TweenService& tweens() { return engine_.tweens(); }
  Log& log() { return *services_.log; }
  Preferences& prefs() { return *services_.prefs; }
  Random& random() { return *services_.random; }
  Clock& clock() { return *services_.clock; }
  Os& os() { return *services_.os; }
  Input& input() { return *services_.input; }
  AudioManager& audio() { return *services_.audio; }
  Assets& assets() { return *services_.assets; }
  AdService& ads() { return *services_.ads; }
  Analytics& analytics() { return *services_.analytics; }
  StoreLink& store() { return *services_.store; }
  Announcer& announcer();
  const Words& words() const;
  // Another language from now on (the settings' picker); null: English. Labels already written keep
  // their words until written again.
  void UseWords(const Words* words) { services_.words = words; }
  // The languages the settings' picker offers from now on (scenes built later see them).
  void UseLanguages(const std::vector<LanguageOption>* languages) { services_.languages = languages; }

 private:
  Services services_;
  Engine engine_;
};

// The current platform's words, or English when there is none (a test without a platform).
const Words& GameWords();

}  // namespace twinpath
