#pragma once

#include <ostream>
#include <string_view>

namespace twinpath {

// A table case prints as its name, so a test listing reads "GetParam() = EmptyFile" rather than the
// case's bytes. A test file brings it in with `using twinpath::PrintTo;` beside its cases.
template <typename Case>
  requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace twinpath
