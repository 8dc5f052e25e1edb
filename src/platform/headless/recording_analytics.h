#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace twinpath {

// Keeps every analytics event in memory, for tests to read.
class RecordingAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    std::string parameter;  // empty: none
    std::int64_t value = 0;
    friend bool operator==(const Event&, const Event&) = default;
  };

  void LogEvent(std::string_view name) override { events.push_back({std::string(name), {}, 0}); }
  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override {
    events.push_back({std::string(name), std::string(parameter), value});
  }

  std::vector<Event> events;
};

}  // namespace twinpath
