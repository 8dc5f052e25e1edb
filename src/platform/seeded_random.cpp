#include "platform/seeded_random.h"

namespace twinpath {

// Lemire's multiply-and-reject: the high half of draw * n is uniform in [0, n) once the few low halves
// that would over-represent some results are redrawn. Only the raw engine output is used, so the result
// does not depend on the standard library's distributions.
int SeededRandom::Range(int n) {
  if (n <= 0) return 0;
  const auto bound = static_cast<std::uint32_t>(n);
  auto draw = [this] { return static_cast<std::uint32_t>(engine_()); };
  std::uint64_t product = static_cast<std::uint64_t>(draw()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod n
    while (low < threshold) {
      product = static_cast<std::uint64_t>(draw()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace twinpath
