#pragma once

// JSON for the game's records. ordered_json keeps members in the order they are written, so a record
// serialises its fields in declaration order.
#include <nlohmann/json.hpp>

namespace twinpath {
using Json = nlohmann::ordered_json;
}  // namespace twinpath
