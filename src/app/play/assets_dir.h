#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace twinpath {

// The directory of the game's pictures. Found beside the binary, so that a build tree and an
// installed copy each use their own, wherever the prefix was copied to: `assets/` next to the binary
// in a build tree, `../share/twinpath/` in an installed prefix. `overrideDir` ($TWINPATH_ASSETS_DIR,
// empty when not set) replaces both. A directory counts only when it holds kAssetsMarker.
// Nothing, with `error` set to one line naming the places looked at, when none holds the pictures.
std::optional<std::filesystem::path> FindAssetsDir(const std::filesystem::path& executable,
                                                   const std::string& overrideDir, std::string& error);

// The picture every run loads first (the window's icon): its presence tells the art is there.
inline constexpr const char* kAssetsMarker = "app/icon.svg";

// The running binary's own path, as the kernel knows it (symbolic links resolved).
std::filesystem::path RunningExecutable();

}  // namespace twinpath
