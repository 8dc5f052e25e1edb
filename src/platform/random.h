#pragma once

namespace twinpath {

// Uniform random integers.
class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in [0, n); n must be positive.
  virtual int Range(int n) = 0;
};

}  // namespace twinpath
