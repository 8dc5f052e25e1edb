/*
 * Turns the command line into a PlayOptions and supplies the usage and version texts.
 * ParsePlayOptions walks the arguments once, left to right, filling one options object; the first
 * bad argument ends the walk with an empty result and a message in `error`. Nothing is opened or
 * created here: directories are only recorded. The usage text is written by hand, so a new option
 * needs both a branch in the parser and a line there.
 */
#include "app/play/play_options.h"

#include "app/seed_option.h"

namespace twinpath {

std::string VersionLine() { return std::string("twinpath ") + TWINPATH_VERSION; }

std::string PlayUsage() {
  return "usage: twinpath [--data-dir DIR] [--seed N] [--fullscreen] [--screenshot-dir DIR]\n"
         "                [--debug-hint] [--debug-objects] [--debug-timing] [--redraw-always] [--verbose]\n"
         "                [--no-ads] [--speak | --no-speak] [--version]\n"
         "  opens the game in a window (F11 fullscreen, F12 screenshot, Escape back/pause)\n"
         "  --data-dir DIR        keep preferences and the saved game in DIR/prefs.json\n"
         "                        (default: the user's data directory)\n"
         "  --seed N              deal the games from seed N (default: a new deal every run)\n"
         "  --fullscreen          start in fullscreen\n"
         "  --screenshot-dir DIR  F12 saves the window as DIR/shot-NNN.png\n"
         "  --debug-hint          print 'hint X1 Y1 X2 Y2' (window points) when the hint pair changes\n"
         "  --debug-objects       print 'button NAME X Y' / 'button NAME hidden' when a button changes\n"
         "  --debug-timing        print 'frame N update=MS draw=MS presented=0|1' per frame\n"
         "  --redraw-always       draw every frame at the full rate, changed or not\n"
         "  --verbose             print the game's debug log too\n"
         "  --no-ads              show no house ads (no banner, interstitial or rewarded video)\n"
         "  --speak, --no-speak   read what happens aloud (speech-dispatcher), or no more; kept\n"
         "  --version             print the version and stop\n";
}

// A repeated option overwrites its earlier value: `--seed 1 --seed 2` leaves 2. On failure the
// options gathered so far are dropped with the local object.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, std::string& error) {
  PlayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      // An empty argument counts as a missing value, so `--data-dir ""` is refused just like
      // `--data-dir` at the end of the line.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs a value";
        return false;
      }
      // Stepping `i` onto the value keeps the loop from reading it as an option: for `--seed 7`,
      // `i` goes from 0 to 1 here and the loop moves on to 2.
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--data-dir") {
      if (!value(text)) return std::nullopt;
      options.dataDir = text;
    } else if (arg == "--screenshot-dir") {
      if (!value(text)) return std::nullopt;
      options.screenshotDir = text;
    } else if (arg == "--seed") {
      if (!value(text)) return std::nullopt;
      // The message for a malformed seed is left to ParseSeedOption, which gets the same `error`.
      const std::optional<std::uint32_t> seed = ParseSeedOption(text, error);
      if (!seed) return std::nullopt;
      options.seed = *seed;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--debug-hint") {
      options.debugHint = true;
    } else if (arg == "--debug-objects") {
      options.debugObjects = true;
    } else if (arg == "--debug-timing") {
      options.debugTiming = true;
    } else if (arg == "--redraw-always") {
      options.redrawAlways = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--no-ads") {
      options.noAds = true;
    } else if (arg == "--speak" || arg == "--no-speak") {
      // Three states: true, false, or empty when neither flag was given, which leaves the stored
      // choice alone. With both flags the last one wins.
      options.speak = arg == "--speak";
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace twinpath
