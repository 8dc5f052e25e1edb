#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/words.h"

namespace twinpath {

// A compiled catalog built into the page (the page has no files beside it to read).
struct BuiltInCatalog {
  const char* code;
  const unsigned char* bytes;
  std::size_t size;
};

// Made at build time by `twinpath-words embed` from the compiled catalogs.
std::span<const BuiltInCatalog> BuiltInCatalogs();

// The languages built in, and the words of one of them (English needs none); a broken table gives
// nothing, with one log line.
std::vector<std::string> BuiltInLanguages();
std::optional<Words> BuiltInWords(const std::string& code, Log& log);

}  // namespace twinpath
