/*
 * Runs queued steps in order, looking at the clock only after each one, so a step is never cut
 * short: with a budget of 4 ms and steps of 3 ms, two run and about 6 ms pass.
 */
#include "app/play/loading_steps.h"

#include <algorithm>

namespace twinpath {

std::chrono::duration<double, std::milli> LoadingSteps::RunFor(std::chrono::duration<double, std::milli> budget) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  std::chrono::duration<double, std::milli> longest{0};
  while (!steps_.empty()) {
    // Taken off the queue first: a step may add further steps.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    const auto before = Clock::now();
    step();
    const auto after = Clock::now();
    longest = std::max<std::chrono::duration<double, std::milli>>(longest, after - before);
    if (after - start >= budget) break;
  }
  return longest;
}

}  // namespace twinpath
