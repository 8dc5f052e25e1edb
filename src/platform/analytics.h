#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace twinpath {

// Where the game's analytics events go. Events carry no personal data: a name and at most one named
// number.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
  // The service's predefined name of the login event.
  virtual std::string LoginEventName() const { return "login"; }
};

}  // namespace twinpath
