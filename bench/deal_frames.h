#pragma once

// The frames a level start takes on the main scene: the start itself (the frame of the tap that asks
// for it) and every update after it until the deal is laid out.

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/board.h"
#include "game/game_controller.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {

struct DealFrames {
  double longestMs = 0;  // the longest frame
  double totalMs = 0;    // from the start to the deal laid out
  int frames = 0;        // the start's frame and those after it while the deal was drawn
  int over50Ms = 0;      // frames longer than 50 ms
  std::vector<double> frameMs;
};

// Starts `level` of the game in progress, in its mode, and runs frames until it is dealt.
inline DealFrames TimeLevelStart(HeadlessPlatform& hp, GameController& game, int level) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  DealFrames frames;
  Clock::time_point begin = Clock::now();
  if (game.isTimerMode) {
    game.StartGameTimer(level);
  } else {
    game.StartGame(level);
  }
  for (;;) {
    const Clock::time_point end = Clock::now();
    frames.longestMs = std::max(frames.longestMs, ms(end - begin));
    frames.totalMs += ms(end - begin);
    frames.over50Ms += ms(end - begin) > 50.0 ? 1 : 0;
    frames.frameMs.push_back(ms(end - begin));
    ++frames.frames;
    if (!game.gameBoard->Dealing()) return frames;
    begin = Clock::now();
    hp.RunFrame();
  }
}

}  // namespace twinpath
