#include "platform/file_preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/bounded_json.h"
#include "platform/preferences_json.h"

namespace twinpath {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `data`, retrying short writes and interrupted calls.
bool WriteAll(int fd, const std::string& data) {
  const char* next = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "prefs.json.corrupt-<timestamp>", with a counter when that name is taken (two faults in a second).
std::filesystem::path CorruptName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int i = 1; std::filesystem::exists(candidate, ec); ++i) candidate = base + "-" + std::to_string(i);
  return candidate;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
  Load();
}

void FilePreferences::SetInt(std::string_view key, int value) {
  MemoryPreferences::SetInt(key, value);
  Write();
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  MemoryPreferences::SetString(key, value);
  Write();
}

void FilePreferences::DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  MemoryPreferences::DeleteKey(key);
  Write();
}

void FilePreferences::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;  // first run: nothing saved yet
  if (!std::filesystem::is_regular_file(file_, ec)) {
    // Not ours to move aside (a directory, a device): leave it and run on memory alone.
    log_.Error("Preferences file " + file_.string() + " is not a regular file; starting with empty preferences");
    return;
  }

  // Never more than one byte past the limit is read: a huge file is refused without loading it.
  // The size is the opened file's: another program may rename a new file over the name between a
  // look at the name and the open, and reading the new one by the old one's size would cut it
  // short and take it for corrupt.
  const JsonLimits limits;
  std::ifstream in(file_, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.is_open() ? static_cast<std::streamoff>(in.tellg()) : -1;
  in.seekg(0);
  const std::size_t room = size < 0 ? limits.maxBytes
                                    : static_cast<std::size_t>(std::min<std::uintmax_t>(
                                          static_cast<std::uintmax_t>(size), limits.maxBytes));
  std::string text(room + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in.is_open() || in.bad()) {
    log_.Error("Preferences file " + file_.string() + " cannot be read; starting with empty preferences");
    return;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));

  const std::string fault = ReadPreferencesJson(text, values_, [this](const std::string& key, const std::string& value) {
    log_.Error("Preferences file " + file_.string() + ": member \"" + key + "\" is out of integer range (" + value +
               "); skipped");
  });
  if (!fault.empty()) {
    const std::filesystem::path aside = CorruptName(file_);
    std::filesystem::rename(file_, aside, ec);
    log_.Error("Preferences file " + file_.string() + " is corrupt (" + fault + "); " +
               (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside.string()) +
               "; starting with empty preferences");
  }
}

// Temporary file in the same directory, fsync, rename over the old file: a kill or a power cut at any
// moment leaves either the old or the new file whole on disk.
void FilePreferences::Write() {
  const std::string text = PreferencesJson(values_);

  const std::filesystem::path dir = file_.parent_path();
  std::error_code ec;
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) {
    log_.Error("Cannot create preferences directory " + dir.string() + ": " + ec.message());
    return;
  }

  // A name of this process's own: a second copy of the game on the same directory never writes into
  // the file this one is about to rename (the writes of one copy follow each other on its main loop).
  const std::filesystem::path temp = file_.string() + "." + std::to_string(::getpid()) + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_.Error("Cannot write preferences file " + temp.string() + ": " + ErrnoText());
    return;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const std::string writeError = written ? std::string() : ErrnoText();
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    log_.Error("Cannot write preferences file " + temp.string() + ": " + (written ? ErrnoText() : writeError));
    ::unlink(temp.c_str());
    return;
  }
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    log_.Error("Cannot replace preferences file " + file_.string() + ": " + ErrnoText());
    ::unlink(temp.c_str());
    return;
  }
  // The directory is not synced: the rename alone keeps the file whole (old or new), and the game
  // saves after every match, where a second sync would double the stall on the main loop.
}

std::filesystem::path UserDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "twinpath";  // a relative value is invalid by the XDG rules
  }
  std::filesystem::path home;
  if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
    home = env;
  } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  } else {
    home = ".";
  }
  return home / ".local" / "share" / "twinpath";
}

}  // namespace twinpath
