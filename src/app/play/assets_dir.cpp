/*
 * Finds the pictures' directory by testing candidates in a fixed order for the marker file.
 */
#include "app/play/assets_dir.h"

#include <system_error>

namespace twinpath {

namespace {

bool HoldsTheArt(const std::filesystem::path& dir) {
  // With an error code, a path that cannot be examined counts as lacking the marker instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / kAssetsMarker, ec);
}

}  // namespace

std::optional<std::filesystem::path> FindAssetsDir(const std::filesystem::path& executable,
                                                   const std::string& overrideDir, std::string& error) {
  // An override is final: without the marker it is an error, and the usual places are not tried.
  if (!overrideDir.empty()) {
    if (HoldsTheArt(overrideDir)) return std::filesystem::path(overrideDir);
    error = "TWINPATH_ASSETS_DIR=" + overrideDir + " does not hold the game's pictures (no " + kAssetsMarker + ")";
    return std::nullopt;
  }
  const std::filesystem::path binDir = executable.parent_path();
  const std::filesystem::path buildTree = binDir / "assets";
  // Folds the ".." in the text alone: /usr/bin with ../share/twinpath gives /usr/share/twinpath.
  const std::filesystem::path installed = (binDir / TWINPATH_INSTALLED_ASSETS_DIR).lexically_normal();
  for (const std::filesystem::path& dir : {buildTree, installed}) {
    if (HoldsTheArt(dir)) return dir;
  }
  error = "the game's pictures are in neither " + buildTree.string() + " nor " + installed.string() + " (no " +
          kAssetsMarker + "); reinstall, or set TWINPATH_ASSETS_DIR to their directory";
  return std::nullopt;
}

std::filesystem::path RunningExecutable() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec);
}

}  // namespace twinpath
