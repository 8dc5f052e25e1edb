// The preferences file as it comes from disk: loaded, then written and loaded again. A damaged file
// is moved aside whole and what could be read of it is written back; every value the store gave is
// kept through a write.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_preferences.h"
#include "platform/headless/memory_log.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A directory of this process's own, on a memory file system where there is one (the store syncs
// every write).
const fs::path& WorkDir() {
  static const fs::path dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path made = base / ("twinpath-prefs-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return dir;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = WorkDir();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove(entry.path(), ec);
  const fs::path file = dir / "prefs.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }

  twinpath::MemoryLog log;
  twinpath::FilePreferences prefs(file, log);
  const std::vector<twinpath::StoreProblem> problems = prefs.TakeProblems();
  bool copied = false;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path() == file) continue;
    if (ReadAll(entry.path()) != text) Fail("a damaged preferences file was not kept whole");
    copied = true;
  }
  if (copied) {
    if (problems.size() != 1 || problems[0].kind != twinpath::StoreProblem::Kind::UnreadableCopied) {
      Fail("a damaged preferences file was not noted for the player");
    }
    if (log.errors().empty()) Fail("a damaged preferences file was not logged");
    if (prefs.values().empty() != !fs::exists(file)) Fail("what was read of a damaged file was not written back");
    if (prefs.values().empty()) return 0;
  } else if (!problems.empty()) {
    Fail("a file read whole was noted as a problem");
  }

  // A write and a delete of a key of our own: the file is written twice, and the key is gone after.
  constexpr const char* kOwnKey = "fuzz written";
  auto values = prefs.values();
  values.erase(kOwnKey);
  prefs.SetInt(kOwnKey, 1);
  prefs.DeleteKey(kOwnKey);
  twinpath::MemoryLog again;
  twinpath::FilePreferences reread(file, again);
  if (reread.values() != values) Fail("values changed through a write");
  if (!again.errors().empty() || !reread.TakeProblems().empty()) Fail("the game's own file was refused");
  return 0;
}
