#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "app/play/play_command.h"
#include "platform/instance_lock.h"

namespace twinpath {
namespace {

namespace fs = std::filesystem;

// A player who starts the game while it runs: the second copy says so and stops before it opens a
// window or touches the preferences.
TEST(PlayCommand, ASecondCopyOnTheSameDataDirectorySaysTheGameIsRunning) {
  std::string pattern = (fs::temp_directory_path() / "twinpath-second-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir(pattern);
  ::setenv("TWINPATH_ASSETS_DIR", TWINPATH_TEST_ASSETS_DIR, 1);
  const InstanceLock first(dir / "twinpath.lock");
  ASSERT_TRUE(first.held());

  PlayOptions options;
  options.dataDir = dir;
  std::ostringstream out, err;
  EXPECT_EQ(RunPlay(options, out, err), 5);
  EXPECT_EQ(err.str(), "twinpath: the game is already running with the data directory " + dir.string() + "\n");
  EXPECT_FALSE(fs::exists(dir / "prefs.json"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace twinpath
