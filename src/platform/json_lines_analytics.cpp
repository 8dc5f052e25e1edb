/*
 * Writes analytics events as JSON text, one line per event, appended to a file of bounded size.
 * LogEvent checks the names, builds the object with the clock's time and passes the line to
 * Append, which makes room through Rotate before it writes. The log and the clock are held by
 * reference and must outlive this object.
 */
#include "platform/json_lines_analytics.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace twinpath {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string LocalTimeText(const LocalDateTime& t) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

// A refused name is quoted with its bytes escaped, so the log line stays one printable line.
std::string Quoted(std::string_view text) {
  // The replace handler matters because a refused name may hold any bytes, and by default dump
  // throws on invalid UTF-8.
  return nlohmann::json(std::string(text)).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace

bool IsAnalyticsName(std::string_view name) {
  // The empty test comes first because front() needs at least one character.
  if (name.empty() || name.size() > JsonLinesAnalytics::kMaxNameLength || !IsAsciiLetter(name.front())) return false;
  for (char c : name) {
    if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Log& log, const Clock& clock,
                                       std::uintmax_t maxBytes)
    : file_(std::move(file)), log_(log), clock_(clock), maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesAnalytics::rotatedFile() const {
  std::filesystem::path rotated = file_;
  rotated += ".1";
  return rotated;
}

void JsonLinesAnalytics::LogEvent(std::string_view name) {
  if (!IsAnalyticsName(name)) {
    log_.Error("Analytics event " + Quoted(name) + " refused: not a valid event name");
    return;
  }
  nlohmann::json line = {{"time", LocalTimeText(clock_.Now())}, {"event", std::string(name)}};
  Append(name, line.dump());
}

void JsonLinesAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
  if (!IsAnalyticsName(name) || !IsAnalyticsName(parameter)) {
    log_.Error("Analytics event " + Quoted(name) + " with parameter " + Quoted(parameter) +
               " refused: not a valid name");
    return;
  }
  nlohmann::json line = {{"time", LocalTimeText(clock_.Now())},
                         {"event", std::string(name)},
                         {"params", {{std::string(parameter), value}}}};
  Append(name, line.dump());
}

void JsonLinesAnalytics::Rotate(std::uintmax_t incoming) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file_, ec);
  // A missing file sets ec and needs no rotation. With maxBytes 100, a file of 90 bytes still
  // takes 10 more but is moved aside for 11.
  if (ec || size + incoming <= maxBytes_) return;
  std::filesystem::rename(file_, rotatedFile(), ec);
  if (ec) {
    // Never let it grow without bound: start afresh in place.
    std::filesystem::remove(file_, ec);
  }
}

void JsonLinesAnalytics::Append(std::string_view name, const std::string& line) {
  // The extra byte is the newline.
  const std::uintmax_t bytes = line.size() + 1;
  // Checked before rotating, so a line that can never fit does not push out the older file for
  // nothing.
  if (bytes > maxBytes_) {
    log_.Error("Analytics event \"" + std::string(name) + "\" dropped: longer than the whole file may be");
    return;
  }
  Rotate(bytes);
  // Opened only after Rotate, so the line lands in the fresh file and not in the one just renamed.
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line << '\n';
  // Flushing before the test brings out write errors, such as a full disk, that buffering would
  // still hide.
  out.flush();
  if (!out) {
    if (!writeFailed_) log_.Error("Analytics event \"" + std::string(name) + "\" not written to " + file_.string());
    writeFailed_ = true;
    return;
  }
  writeFailed_ = false;
}

}  // namespace twinpath
