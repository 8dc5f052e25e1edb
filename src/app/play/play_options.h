#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace twinpath {

// The play command's options (the game in a window).
struct PlayOptions {
  std::optional<std::uint32_t> seed;     // none: a new deal every run
  std::filesystem::path dataDir;         // empty: the user's data directory
  std::filesystem::path screenshotDir;   // F12 saves the window there
  bool fullscreen = false;
  bool debugHint = false;     // print the hint pair's window positions when they change
  bool debugObjects = false;  // print each shown button's centre in window points when it changes
  bool debugTiming = false;   // print each frame's update and draw times
  bool redrawAlways = false;  // draw every frame at the full rate (for measuring)
  bool verbose = false;       // the game's debug log lines too
  bool noAds = false;         // no house ads: every ad load fails quietly
  // The player's "Speak" choice, stored from now on (--speak, --no-speak); none: as it was stored.
  std::optional<bool> speak;
};

// Parses the options (program name excluded). Nothing, with `error` set, on a bad one.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, std::string& error);
std::string PlayUsage();
// "twinpath 0.1": what --version prints.
std::string VersionLine();

}  // namespace twinpath
