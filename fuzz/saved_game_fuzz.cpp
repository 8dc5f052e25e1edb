// Saved games as they come from disk: parsed, checked, and when accepted continued from the main menu
// of the real scene on a headless platform and played for a few moves. Whatever the game stores on
// the way must be a record it would accept again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/scene_main.h"
#include "board/board.h"
#include "frontend/menu_controller.h"
#include "game/game_controller.h"
#include "game/game_state_data.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_log.h"

namespace {

constexpr int kPictures = 30;
constexpr int kMoves = 4;

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s\n%s\n", what, text.c_str());
  std::abort();
}

// The stored text is empty (no saved game) or a record that parses and passes the checks.
void ExpectLoadable(const std::string& stored) {
  if (stored.empty()) return;
  twinpath::MemoryLog log;
  const std::optional<twinpath::GameStateData> record = twinpath::GameStateData::FromString(stored, log);
  if (!record || !record->Validate(kPictures, log)) Fail("the game stored a record it refuses:", stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  twinpath::MemoryLog log;
  const std::optional<twinpath::GameStateData> record = twinpath::GameStateData::FromString(text, log);
  if (!record || !record->Validate(kPictures, log)) return 0;

  // What the game writes reads back the same.
  const std::optional<twinpath::GameStateData> again = twinpath::GameStateData::FromString(record->ToString(), log);
  if (!again || again->ToString() != record->ToString()) Fail("a record does not read back:", record->ToString());

  twinpath::HeadlessPlatform hp(1);
  hp.prefs().SetString("SavedGameState", text);
  twinpath::RegisterMainScene(hp.engine());
  hp.engine().LoadScene(twinpath::kMainSceneName);
  hp.RunFrame();
  auto* menu = hp.engine().Find<twinpath::MenuController>();
  auto* game = hp.engine().Find<twinpath::GameController>();
  if (menu == nullptr || game == nullptr) Fail("the scene has no menu or game", text);

  menu->ContinueSavedGame();
  if (!menu->IsInGame()) Fail("an accepted record did not continue:", text);
  for (int move = 0; move < kMoves && game->isPlaying; ++move) {
    game->AutoMatch();
    hp.RunFor(0.25f);
    ExpectLoadable(hp.prefs().GetString("SavedGameState", ""));
  }
  return 0;
}
