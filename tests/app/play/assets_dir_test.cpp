/*
 * Checks how the directory of pictures is found from an executable's path and an optional
 * override. Each row of a table is laid out as real directories under a temporary root, searched
 * with FindAssetsDir and compared with the directory or the error expected. The executable itself
 * is never created, only its parent directory, so a row depends on paths and on the marker file
 * alone. Further tests cover the wording of the error and the path of the running binary.
 */
#include "app/play/assets_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "named_case.h"

namespace twinpath {
namespace {

namespace fs = std::filesystem;

// Paths below are relative to a fresh temporary root.
struct AssetsCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* executable;
  std::vector<const char*> artDirs;    // directories that hold the pictures (with the marker)
  std::vector<const char*> emptyDirs;  // directories of that name without the pictures
  const char* overrideDir;             // $TWINPATH_ASSETS_DIR; "" when not set
  const char* found;                   // nullptr: none is found
};
using twinpath::PrintTo;

class FindAssetsDirTest : public ::testing::TestWithParam<AssetsCase> {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards
    // holds the real path.
    std::string pattern = (fs::temp_directory_path() / "twinpath-assets-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  void MakeArt(const char* dir) const {
    // Creates the marker's own parent, which also works if the marker lies in a subdirectory of
    // dir.
    fs::create_directories((root_ / dir / kAssetsMarker).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // search runs.
    std::ofstream(root_ / dir / kAssetsMarker) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  }
  // An empty path stays empty: joined to the root it would name the root itself and look like a
  // variable that is set.
  std::string Under(const char* relative) const { return *relative == '\0' ? "" : (root_ / relative).string(); }

  fs::path root_;
};

TEST_P(FindAssetsDirTest, LooksBesideTheBinaryOrWhereTheVariableSays) {
  const AssetsCase& c = GetParam();
  fs::create_directories((root_ / c.executable).parent_path());
  for (const char* dir : c.artDirs) MakeArt(dir);
  // These directories exist but lack the marker, so existence alone must not be enough for a
  // match.
  for (const char* dir : c.emptyDirs) fs::create_directories(root_ / dir);

  std::string error;
  const std::optional<fs::path> dir = FindAssetsDir(root_ / c.executable, Under(c.overrideDir), error);

  if (c.found != nullptr) {
    ASSERT_TRUE(dir.has_value()) << error;
    // Paths are compared as written, so a result spelled with ".." would fail even if it led to
    // the same directory.
    EXPECT_EQ(*dir, root_ / c.found);
    EXPECT_EQ(error, "");
  } else {
    EXPECT_FALSE(dir.has_value()) << *dir;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "the error is one line: " << error;
    EXPECT_NE(error.find(kAssetsMarker), std::string::npos) << error;
  }
}

// For usr/bin/twinpath the places are usr/bin/assets, then usr/share/twinpath. A set variable
// replaces both, even when its directory has no pictures.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FindAssetsDirTest,
    ::testing::Values(
        AssetsCase{"BuildTree", "build/twinpath", {"build/assets"}, {}, "", "build/assets"},
        AssetsCase{"InstalledPrefix", "usr/bin/twinpath", {"usr/share/twinpath"}, {}, "", "usr/share/twinpath"},
        AssetsCase{"ACopiedPrefix", "stage/opt/tp/bin/twinpath", {"stage/opt/tp/share/twinpath"}, {}, "",
                   "stage/opt/tp/share/twinpath"},
        AssetsCase{"TheBuildTreeFirstWhenBothHoldArt", "x/bin/twinpath", {"x/bin/assets", "x/share/twinpath"}, {},
                   "", "x/bin/assets"},
        AssetsCase{"AnAssetsDirWithoutThePicturesDoesNotCount", "usr/bin/twinpath", {"usr/share/twinpath"},
                   {"usr/bin/assets"}, "", "usr/share/twinpath"},
        AssetsCase{"NeitherPlace", "usr/bin/twinpath", {}, {"usr/share/twinpath", "usr/bin/assets"}, "", nullptr},
        AssetsCase{"TheVariableWins", "build/twinpath", {"build/assets", "mine"}, {}, "mine", "mine"},
        AssetsCase{"TheVariableWithoutPicturesIsAnErrorNotAFallBack", "build/twinpath", {"build/assets"},
                   {"mine"}, "mine", nullptr}),
    [](const ::testing::TestParamInfo<AssetsCase>& info) { return std::string(info.param.name); });

TEST(FindAssetsDir, TheErrorNamesEveryPlaceLookedAt) {
  std::string error;
  EXPECT_FALSE(FindAssetsDir("/nowhere/usr/bin/twinpath", "", error).has_value());
  EXPECT_NE(error.find("/nowhere/usr/bin/assets"), std::string::npos) << error;
  EXPECT_NE(error.find("/nowhere/usr/share/twinpath"), std::string::npos) << error;
  EXPECT_NE(error.find("TWINPATH_ASSETS_DIR"), std::string::npos) << error;

  // With the variable set, the error must give its value, so that a mistyped path can be seen in
  // the message.
  EXPECT_FALSE(FindAssetsDir("/nowhere/usr/bin/twinpath", "/nowhere/art", error).has_value());
  EXPECT_NE(error.find("TWINPATH_ASSETS_DIR=/nowhere/art"), std::string::npos) << error;
}

TEST(RunningExecutable, IsThisTestBinary) {
  const fs::path self = RunningExecutable();
  EXPECT_TRUE(self.is_absolute()) << self;
  // This is the name of the test binary, so renaming the build target means changing it here too.
  EXPECT_EQ(self.filename(), "play_tests");
}

}  // namespace
}  // namespace twinpath
