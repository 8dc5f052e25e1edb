#pragma once

// The game controller wired to a real board on a headless platform, as the main scene wires it, with
// fake menus; and a lighter rig for the endings that records every preference access in order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/loaded_ads.h"
#include "board/board_fixture.h"
#include "game/fake_screens.h"
#include "game/game_controller.h"
#include "game/game_state_data.h"
#include "platform/headless/headless_platform.h"
#include "platform/memory_preferences.h"

namespace twinpath::testing {

inline constexpr const char* kSavedGameKey = "SavedGameState";

// The counters a starting operation leaves behind.
struct Counters {
  int level = 0;
  int score = 0;
  float timeCount = 0.0f;
  bool isTimerMode = false;
  int hintCount = 0;
  int shuffleCount = 0;
  bool isPlaying = false;

  static Counters Of(const GameController& g) {
    return {g.level, g.score, g.timeCount, g.isTimerMode, g.hintCount, g.shuffleCount, g.isPlaying};
  }
  void ApplyTo(GameController& g) const {
    g.level = level;
    g.score = score;
    g.timeCount = timeCount;
    g.isTimerMode = isTimerMode;
    g.hintCount = hintCount;
    g.shuffleCount = shuffleCount;
    g.isPlaying = isPlaying;
  }
  friend bool operator==(const Counters&, const Counters&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Counters& c) {
    return os << "{level " << c.level << ", score " << c.score << ", time " << c.timeCount
              << (c.isTimerMode ? ", timer" : ", normal") << ", hints " << c.hintCount << ", shuffles "
              << c.shuffleCount << (c.isPlaying ? ", playing}" : ", not playing}");
  }
};

class GameRig : public BoardRig {
 public:
  explicit GameRig(unsigned seed = 1) : BoardRig(seed) {
    GameObject& object = engine().CreateObject("GameController");
    game = &object.AddComponent<GameController>();
    game->gameBoard = board;
    game->menu = &screens;
    game->services = hp.platform().services();
    screens.game = game;
    board->gameController = game;
    engine().RunPendingAwake();
  }

  std::string StoredText() { return hp.prefs().GetString(kSavedGameKey); }
  // The saved game as the menu would read it back.
  GameStateData Saved() {
    std::optional<GameStateData> record = GameStateData::FromString(StoredText(), hp.log());
    EXPECT_TRUE(record.has_value()) << "stored text: " << StoredText();
    return record.value_or(GameStateData{});
  }
  bool BoardShown() const { return boardObject->activeSelf(); }
  // A level in play with these counters, dealt afresh so that no ending of an earlier case is up.
  void PlayWith(const Counters& counters) {
    game->NewGame();
    counters.ApplyTo(*game);
  }
  void RunFrames(int count, float dt) { hp.RunFrames(count, dt); }
  void RunFor(float seconds) { hp.RunFor(seconds); }

  FakeScreens screens;
  GameController* game = nullptr;
};

class GameFixture : public ::testing::Test, public GameRig {};

// Preferences that report every access to the saved game and the high scores.
class RecordingPreferences : public MemoryPreferences {
 public:
  std::function<void(const std::string&)> onAccess;

  int GetInt(std::string_view key, int defaultValue = 0) const override {
    Report("GetInt " + std::string(key));
    return MemoryPreferences::GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override {
    Report("SetInt " + std::string(key) + "=" + std::to_string(value));
    MemoryPreferences::SetInt(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Report("SetString " + std::string(key) + "='" + std::string(value) + "'");
    MemoryPreferences::SetString(key, value);
  }

 private:
  // Only the game's own keys: the sound facade may read its mute keys on the way.
  void Report(const std::string& access) const {
    const bool ours = access.find("Highscore") != std::string::npos ||
                      access.find(kSavedGameKey) != std::string::npos;
    if (ours && onAccess) onAccess(access);
  }
};

// A game controller without a board (the endings do not touch it), on a platform whose preference
// accesses, sounds, menu calls and ad requests land on one timeline. Events are tagged with whether the game was
// still playing at that moment.
class EndingRig {
 public:
  EndingRig() : hp(1, std::make_unique<RecordingPreferences>()) {
    prefs = static_cast<RecordingPreferences*>(&hp.prefs());
    game = &hp.engine().CreateObject("GameController").AddComponent<GameController>();
    game->menu = &screens;
    game->services = hp.platform().services();
    screens.game = game;
    hp.engine().RunPendingAwake();
    prefs->onAccess = [this](const std::string& access) {
      Note(access);
      accesses.push_back(access);
    };
    screens.onCall = [this](const std::string& call) { Note(call); };
    ads.service.onCall = [this](const std::string& call) {
      if (call.ends_with(".Show") || call.ends_with(".Hide")) Note(call);
    };
  }
  EndingRig(const EndingRig&) = delete;
  EndingRig& operator=(const EndingRig&) = delete;

  // The timeline so far, with the sounds played since the last event put in their place.
  const std::vector<std::string>& Timeline() {
    FlushSounds();
    return timeline;
  }

  HeadlessPlatform hp;
  RecordingPreferences* prefs = nullptr;
  FakeScreens screens;
  GameController* game = nullptr;
  // Every ad loaded and no pacing, so each interstitial the game asks for reaches the ad service.
  LoadedAds ads{hp};
  std::vector<std::string> accesses;

 private:
  void Note(const std::string& event) {
    FlushSounds();
    timeline.push_back(event + (game->isPlaying ? " [playing]" : " [stopped]"));
  }
  void FlushSounds() {
    const auto& played = hp.audio().played();
    for (; soundsSeen < played.size(); ++soundsSeen) timeline.push_back("sound " + played[soundsSeen].sound);
  }

  std::vector<std::string> timeline;
  std::size_t soundsSeen = 0;
};

}  // namespace twinpath::testing
