#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace twinpath {

// The value of `--seed`: a whole number from 0 to 4294967295. Nothing, with `error` set, for any other
// text. Shared by the window's and the autoplay tool's command lines, so both take the same seeds.
std::optional<std::uint32_t> ParseSeedOption(const std::string& text, std::string& error);

}  // namespace twinpath
