#pragma once

#include <string>
#include <string_view>

#include "platform/ad_service.h"

namespace twinpath {

// Checks of the ad configuration a scene hands the ad service. Each gives an empty string for a good
// value, else why it is refused, for one log line.

// An ad unit: "ca-app-pub-<digits>/<digits>" or "ca-app-pub-<digits>~<digits>".
std::string AdUnitIdProblem(std::string_view id);
// A test device: "SIMULATOR", or 32 lowercase hexadecimal digits.
std::string TestDeviceIdProblem(std::string_view id);
// One of the named screen positions.
std::string AdPositionProblem(AdPosition position);

}  // namespace twinpath
