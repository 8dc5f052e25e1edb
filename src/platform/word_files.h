#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/words.h"

namespace twinpath {

// The compiled catalogs beside the game's pictures: `<dir>/<code>.twc`, one per language.
inline constexpr const char* kWordFileExtension = ".twc";

// The languages that `dir` holds catalogs of, sorted; none when it is missing.
std::vector<std::string> WordCatalogsIn(const std::filesystem::path& dir);

// The words of `code` from `dir`; English ("en") needs no file. A missing or broken file gives
// nothing, with one log line.
std::optional<Words> LoadWords(const std::filesystem::path& dir, const std::string& code, Log& log);

}  // namespace twinpath
