#pragma once

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace twinpath {

// Mersenne twister with an unbiased bounded draw of our own, so a seed gives the same game on every
// standard library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
  int Range(int n) override;
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

}  // namespace twinpath
