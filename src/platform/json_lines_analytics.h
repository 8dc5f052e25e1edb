#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace twinpath {

// Analytics kept on this machine: one JSON object per line, {"time":"2026-12-23T13:10:00",
// "event":"login"} or with "params":{"<name>":<value>}. The file never grows past `maxBytes`: a line
// that would not fit moves the file to "<file>.1" (replacing the older one) and starts it anew, so the
// two hold at most twice that. Names are checked as an analytics service would (a letter, then
// letters, digits and '_', at most 40 in all); a refused event or a failed write is one log line and
// is dropped.
class JsonLinesAnalytics : public Analytics {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 256 * 1024;
  static constexpr std::size_t kMaxNameLength = 40;

  JsonLinesAnalytics(std::filesystem::path file, Log& log, const Clock& clock,
                     std::uintmax_t maxBytes = kDefaultMaxBytes);

  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path rotatedFile() const;

 private:
  void Append(std::string_view name, const std::string& line);
  void Rotate(std::uintmax_t incoming);

  std::filesystem::path file_;
  Log& log_;
  const Clock& clock_;
  std::uintmax_t maxBytes_;
  // After one failed write, the next ones stay quiet until a write succeeds again.
  bool writeFailed_ = false;
};

// Whether `name` may name an analytics event or parameter.
bool IsAnalyticsName(std::string_view name);

}  // namespace twinpath
