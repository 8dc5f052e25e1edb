// Whole games through the real scene, one match from tap to its after-match step, and one save to the
// file store. Targets: a 13-level game under 20 ms of CPU with the in-memory store; a save to the
// file store under 1 ms (median).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_main.h"
#include "board/board.h"
#include "frontend/menu_controller.h"
#include "game/game_controller.h"
#include "platform/file_preferences.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_log.h"

namespace twinpath {
namespace {

// The hint-pair player clears all 13 levels from this seed.
constexpr std::uint32_t kWinningSeed = 72;

std::filesystem::path TempStore(const char* what) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("twinpath-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::unique_ptr<Preferences> Store(bool file, MemoryLog& log, const std::filesystem::path& dir) {
  if (!file) return nullptr;
  return std::make_unique<FilePreferences>(dir / "prefs.json", log);
}

// One 13-level victory per iteration.
void BM_WinningGame(benchmark::State& state) {
  const bool file = state.range(0) != 0;
  const auto dir = TempStore("game");
  MemoryLog storeLog;
  HeadlessPlatform hp(1, Store(file, storeLog, dir));
  AutoPlayer player(hp);
  for (auto _ : state) {
    GameRecord game = player.PlayNewGame(AutoplayMode::Normal, kWinningSeed);
    if (game.outcome != GameOutcome::Victory) state.SkipWithError("the winning seed did not win");
    benchmark::DoNotOptimize(game.score);
  }
  state.SetLabel(file ? "file store" : "memory store");
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WinningGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Games from successive seeds, as `twinpath --autoplay --games K` plays them (most end early).
void BM_SeededGames(benchmark::State& state) {
  HeadlessPlatform hp;
  AutoPlayer player(hp);
  std::uint32_t seed = 1;
  std::int64_t levels = 0;
  for (auto _ : state) {
    GameRecord game = player.PlayNewGame(AutoplayMode::Normal, seed++);
    levels += game.level;
  }
  state.counters["levels/game"] = static_cast<double>(levels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SeededGames)->Unit(benchmark::kMillisecond);

// One match: the two taps, then frames until its after-match step has saved the game.
void BM_MatchToAfterStep(benchmark::State& state) {
  const bool file = state.range(0) != 0;
  const auto dir = TempStore("match");
  MemoryLog storeLog;
  HeadlessPlatform hp(1, Store(file, storeLog, dir));
  RegisterMainScene(hp.engine());
  hp.engine().LoadScene(kMainSceneName);
  hp.RunFrame();
  auto* game = hp.engine().Find<GameController>();
  auto* menu = hp.engine().Find<MenuController>();
  Board* board = game->gameBoard;
  auto fresh = [&] {
    menu->StartGame();
    hp.RunFrame();
  };
  fresh();
  for (auto _ : state) {
    if (board->remainingBoxes.size() < 4 || !game->isPlaying || !board->IsOnBoard(board->hint1.get())) {
      state.PauseTiming();
      hp.RunFor(0.5f);
      fresh();
      state.ResumeTiming();
    }
    const std::string before = hp.prefs().GetString("SavedGameState");
    hp.ClickObject(board->hint1->gameObject());
    hp.ClickObject(board->hint2->gameObject());
    for (int frame = 0; frame < 60 && hp.prefs().GetString("SavedGameState") == before && game->isPlaying; ++frame) {
      hp.RunFrame();
    }
    // Untimed: the pair's shrink ends, so the first tile of the pair no longer holds the selection.
    state.PauseTiming();
    hp.RunFrames(12);
    state.ResumeTiming();
  }
  state.SetLabel(file ? "file store" : "memory store");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MatchToAfterStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// SaveGameState of a dealt board into the file store; the median of single saves is reported.
void BM_SaveToFileStore(benchmark::State& state) {
  const auto dir = TempStore("save");
  MemoryLog storeLog;
  HeadlessPlatform hp(1, std::make_unique<FilePreferences>(dir / "prefs.json", storeLog));
  RegisterMainScene(hp.engine());
  hp.engine().LoadScene(kMainSceneName);
  hp.RunFrame();
  auto* game = hp.engine().Find<GameController>();
  hp.engine().Find<MenuController>()->StartGame();
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game->SaveGameState();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveToFileStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
