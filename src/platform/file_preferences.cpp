#include "platform/file_preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/bounded_json.h"

namespace twinpath {
namespace {

namespace fs = std::filesystem;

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

// The temporary a process writes before it renames it over the file: a name of its own, so a second
// copy of the game on the same directory never writes into the file this one is about to rename.
fs::path TemporaryOf(const fs::path& file, pid_t pid) { return file.string() + "." + std::to_string(pid) + ".tmp"; }

// The pid in "<file name>.<pid>.tmp", or none.
std::optional<pid_t> TemporaryPid(const std::string& name, const std::string& fileName) {
  const std::string prefix = fileName + ".";
  const std::string suffix = ".tmp";
  if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return std::nullopt;
  }
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(digits));
}

// A process runs under `pid` (one of another user's counts too).
bool ProcessRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH); }

class PreferencesFile : public PreferencesMedium {
 public:
  explicit PreferencesFile(fs::path file) : file_(std::move(file)) {}

  Stored Read() override {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return {};  // first run: nothing saved yet
    // Not ours to move aside (a directory, a device).
    if (!fs::is_regular_file(file_, ec)) return {std::nullopt, "is not a regular file"};
    // Never more than one byte past the limit is read: a huge file's first part is read without
    // loading the rest. The size is the opened file's: another program may rename a new file over
    // the name between a look at the name and the open, and reading the new one by the old one's
    // size would cut it short and take it for damaged.
    const JsonLimits limits;
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.is_open() ? static_cast<std::streamoff>(in.tellg()) : -1;
    in.seekg(0);
    const std::size_t room = size < 0 ? limits.maxBytes
                                      : static_cast<std::size_t>(std::min<std::uintmax_t>(
                                            static_cast<std::uintmax_t>(size), limits.maxBytes));
    std::string text(room + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in.is_open() || in.bad()) return {std::nullopt, "cannot be read"};
    text.resize(static_cast<std::size_t>(in.gcount()));
    return {std::move(text), {}};
  }

  // Temporary file in the same directory, fsync, rename over the old file: a kill or a power cut at
  // any moment leaves either the old or the new file whole on disk.
  bool Write(const std::string& text, std::string& error) override {
    const fs::path dir = file_.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) {
      error = "cannot create the directory " + dir.string() + " (" + ec.message() + ")";
      return false;
    }
    const fs::path temp = TemporaryOf(file_, ::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      error = "cannot write " + temp.string() + " (" + ErrnoText() + ")";
      return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
      error = "cannot write " + temp.string() + " (" + (written ? ErrnoText() : writeError) + ")";
      ::unlink(temp.c_str());
      return false;
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
      error = "cannot replace it (" + ErrnoText() + ")";
      ::unlink(temp.c_str());
      return false;
    }
    // The directory is not synced: the rename alone keeps the file whole (old or new), and the game
    // saves after every match, where a second sync would double the stall on the main loop.
    return true;
  }

  bool MoveAside(const std::string& name, std::string& error) override {
    std::error_code ec;
    fs::rename(file_, name, ec);
    if (ec) error = ec.message();
    return !ec;
  }

  bool Exists(const std::string& name) const override {
    std::error_code ec;
    return fs::exists(name, ec);
  }

  std::string Name() const override { return file_.string(); }
  std::string Describe() const override { return "file " + file_.string(); }
  std::string WhereNotSaved() const override { return file_.string(); }

 private:
  fs::path file_;
};

}  // namespace

FilePreferences::FilePreferences(fs::path file, Log& log)
    : StoredPreferences(std::make_unique<PreferencesFile>(file), log), file_(std::move(file)) {
  RemoveStaleTemporaries(file_, log);
}

void RemoveStaleTemporaries(const fs::path& file, Log& log) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string fileName = file.filename().string();
  const auto oldest = fs::file_time_type::clock::now() - kStaleTemporaryAge;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<pid_t> pid = TemporaryPid(it->path().filename().string(), fileName);
    if (!pid || *pid == ::getpid() || ProcessRuns(*pid)) continue;
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || it->last_write_time(fileError) > oldest || fileError) continue;
    if (fs::remove(it->path(), fileError)) {
      log.Debug("Removed " + it->path().string() + ", left by a copy of the game that was stopped while saving");
    } else if (fileError) {
      log.Error("Cannot remove the stale temporary " + it->path().string() + ": " + fileError.message());
    }
  }
}

fs::path UserDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') {
    fs::path base(xdg);
    if (base.is_absolute()) return base / "twinpath";  // a relative value is invalid by the XDG rules
  }
  fs::path home;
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
