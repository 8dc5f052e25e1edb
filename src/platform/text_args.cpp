/*
 * Checks slot names and lists them by running `FillSlots` itself, so both follow the same brace
 * rules.
 */
#include "platform/text_args.h"

namespace twinpath {

bool IsSlotName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) return false;
  }
  return true;
}

std::vector<std::string> SlotNames(std::string_view pattern) {
  std::vector<std::string> names;
  // Null leaves each slot as written; the filled text is discarded, and repeated names stay
  // repeated.
  FillSlots(pattern, [&names](std::string_view name) -> const std::string* {
    names.emplace_back(name);
    return nullptr;
  });
  return names;
}

}  // namespace twinpath
