#include "app/house_ads.h"

namespace twinpath {

OfflineAdConfig HouseAdConfig(double latencySeconds) {
  OfflineAdConfig config;
  config.latencySeconds = latencySeconds;
  config.rewardType = "shuffle";
  config.rewardAmount = 3.0;
  config.videoSeconds = 5.0;
  config.tips = {
      {"Level 2", "After every match the tiles slide up"},
      {"Timer mode", "Every second left when a level ends scores 2 points"},
      {"Level 6", "The left and right halves slide apart"},
      {"Keys", "Esc pauses the game, F11 switches to full screen"},
      {"Level 9", "The left and right halves slide towards the middle"},
      {"Paths", "A pair joins with up to three straight lines, round the edge too"},
      {"Level 10", "The top half slides right, the bottom half left"},
      {"New level", "Each level brings one more hint and one more shuffle"},
  };
  config.look.panel = "ui/panel";
  config.look.button = "ui/round";
  config.look.close = "icon/close";
  config.look.video = "icon/video";
  config.look.dim = "ui/white";
  return config;
}

}  // namespace twinpath
