#pragma once

#include <optional>
#include <string>

namespace twinpath {

// The whole number a label shows ("1230", "-2"), or nothing when its text is not exactly one.
std::optional<long long> LabelNumber(const std::string& text);

}  // namespace twinpath
