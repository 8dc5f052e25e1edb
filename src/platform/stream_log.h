#pragma once

#include <iostream>
#include <ostream>

#include "platform/log.h"

namespace twinpath {

// Writes "[debug] ..." and "[error] ..." lines to two streams; debug lines can be switched off.
class StreamLog : public Log {
 public:
  explicit StreamLog(std::ostream& debugOut = std::clog, std::ostream& errorOut = std::cerr,
                     bool debugEnabled = true)
      : debugOut_(debugOut), errorOut_(errorOut), debugEnabled_(debugEnabled) {}

  void Debug(std::string_view message) override;
  void Error(std::string_view message) override;

  void SetDebugEnabled(bool enabled) { debugEnabled_ = enabled; }
  bool debugEnabled() const { return debugEnabled_; }

 private:
  std::ostream& debugOut_;
  std::ostream& errorOut_;
  bool debugEnabled_;
};

}  // namespace twinpath
