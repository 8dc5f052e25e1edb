#include "app/house_ads.h"

#include "board/board.h"
#include "frontend/motion/level_rule.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/platform.h"

namespace twinpath {

namespace {

// What is worth knowing whatever the level.
std::vector<HouseAdTip> GeneralTips() {
  const Words& words = GameWords();
  return {
      {words.Say("Timer mode"), words.Say("Every second left when a level ends scores 2 points")},
      {words.Say("Keys"), words.Say("Esc pauses the game, F11 switches to full screen")},
      {words.Say("Paths"), words.Say("A pair joins with up to three straight lines, round the edge too")},
      {words.Say("New level"), words.Say("Each level brings one more hint and one more shuffle")},
  };
}

}  // namespace

std::vector<HouseAdTip> LevelTips(int level, bool levelDone) {
  std::vector<HouseAdTip> tips = GeneralTips();
  constexpr int kLastLevel = 13;
  // A finished level's ad looks ahead to the next one; otherwise it speaks of the level in play.
  const int about = levelDone ? level + 1 : level;
  if (about >= 1 && about <= kLastLevel) {
    const Words& words = GameWords();
    const HouseAdTip own{levelDone ? words.Say("Next: Level {n}", {{"n", about}})
                                   : words.Say("Level {n}", {{"n", about}}),
                         about == 1 ? words.Say("The board keeps its gaps")
                                    : words.Say("After every match {rule}", {{"rule", RuleWords(about)}})};
    // Every other tip is the level's own.
    std::vector<HouseAdTip> mixed;
    for (HouseAdTip& general : tips) {
      mixed.push_back(own);
      mixed.push_back(std::move(general));
    }
    return mixed;
  }
  return tips;
}

OfflineAdConfig HouseAdConfig(double latencySeconds) {
  OfflineAdConfig config;
  config.latencySeconds = latencySeconds;
  config.rewardType = "shuffle";
  config.rewardAmount = 3.0;
  config.videoSeconds = 5.0;
  config.tips = GeneralTips();
  // The level of the game on screen, when there is one; in the player's language, asked when shown.
  config.tipsNow = [] {
    const GameController* game = Platform::Current().engine().Find<GameController>();
    if (game == nullptr || game->level < 1) return GeneralTips();
    const bool done = game->gameBoard != nullptr && game->gameBoard->remainingBoxes.empty();
    return LevelTips(game->level, done);
  };
  config.look.panel = "ui/panel";
  config.look.button = "ui/round";
  config.look.close = "icon/close";
  config.look.video = "icon/video";
  config.look.dim = "ui/white";
  return config;
}

}  // namespace twinpath
