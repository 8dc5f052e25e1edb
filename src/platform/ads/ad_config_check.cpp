/*
 * Tests configuration values by their form alone, answering with an empty string or a phrase that
 * says what is wrong.
 */
#include "platform/ads/ad_config_check.h"

#include <algorithm>

namespace twinpath {

namespace {

constexpr std::string_view kUnitPrefix = "ca-app-pub-";
constexpr std::size_t kTestDeviceLength = 32;

// False for empty text, so an id with nothing before or after its separator is refused.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string AdUnitIdProblem(std::string_view id) {
  if (!id.starts_with(kUnitPrefix)) return "does not start with \"ca-app-pub-\"";
  const std::string_view rest = id.substr(kUnitPrefix.size());
  // Splits at the first separator; a second one lands in the unit part and fails the digit test,
  // as in 12/34/56.
  const std::size_t split = rest.find_first_of("/~");
  if (split == std::string_view::npos) return "has no '/' between publisher and unit";
  if (!AllDigits(rest.substr(0, split)) || !AllDigits(rest.substr(split + 1))) return "is not made of digits";
  return {};
}

std::string TestDeviceIdProblem(std::string_view id) {
  if (id == kSimulatorTestDevice) return {};
  if (id.size() != kTestDeviceLength) return "is not 32 characters long";
  // Capital A to F fail.
  const bool hex =
      std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  if (!hex) return "is not made of lowercase hexadecimal digits";
  return {};
}

std::string AdPositionProblem(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
    case AdPosition::Bottom:
    case AdPosition::TopLeft:
    case AdPosition::TopRight:
    case AdPosition::BottomLeft:
    case AdPosition::BottomRight:
    case AdPosition::Center:
      return {};
  }
  // Reached by a number cast to AdPosition that matches none of the names.
  return "is not a screen position";
}

}  // namespace twinpath
