#pragma once

#include <string>

#include "platform/analytics.h"
#include "platform/log.h"

namespace twinpath {

// The page has no analytics service: each event is a debug line.
class ConsoleAnalytics : public Analytics {
 public:
  explicit ConsoleAnalytics(Log& log) : log_(log) {}
  void LogEvent(std::string_view name) override { log_.Debug("analytics " + std::string(name)); }
  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override {
    log_.Debug("analytics " + std::string(name) + " " + std::string(parameter) + "=" + std::to_string(value));
  }

 private:
  Log& log_;
};

}  // namespace twinpath
