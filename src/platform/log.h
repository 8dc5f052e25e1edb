#pragma once

#include <string_view>

namespace twinpath {

// The engine's debug and error log: one text message per call.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Debug(std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
};

}  // namespace twinpath
