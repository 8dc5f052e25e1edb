#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace twinpath {

// Keeps every message, for tests to read. Echoes errors to stderr when asked.
class MemoryLog : public Log {
 public:
  void Debug(std::string_view message) override;
  void Error(std::string_view message) override;

  const std::vector<std::string>& debug() const { return debug_; }
  const std::vector<std::string>& errors() const { return errors_; }
  int CountDebug(std::string_view message) const;
  bool HasError(std::string_view fragment) const;
  void Clear();
  bool echoErrors = false;

 private:
  std::vector<std::string> debug_;
  std::vector<std::string> errors_;
};

}  // namespace twinpath
