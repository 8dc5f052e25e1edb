#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

// The page's query string as the window's command line: "?seed=7&debug-objects" is
// {"--seed", "7", "--debug-objects"}. Percent escapes and '+' are decoded; empty parts are skipped.
std::vector<std::string> QueryArguments(std::string_view query);

}  // namespace twinpath
