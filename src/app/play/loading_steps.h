#pragma once

#include <chrono>
#include <deque>
#include <functional>

namespace twinpath {

// Slow start-up work cut into small steps (open the sound device, make one sound, a few pictures)
// that run a few at a time between frames, so the loading screen keeps moving while they run.
class LoadingSteps {
 public:
  using Step = std::function<void()>;

  void Add(Step step) { steps_.push_back(std::move(step)); }
  // Runs steps in order until `budget` is spent, at least one while any is left. Returns how long
  // the longest of them took.
  std::chrono::duration<double, std::milli> RunFor(std::chrono::duration<double, std::milli> budget);
  bool done() const { return steps_.empty(); }

 private:
  std::deque<Step> steps_;
};

}  // namespace twinpath
