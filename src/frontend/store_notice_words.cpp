#include "frontend/store_notice_words.h"

#include <string_view>

namespace twinpath {

namespace {

constexpr std::string_view kUnreadable = "Some saved data could not be read";
constexpr std::string_view kCopied = "Everything else is kept. The damaged data was copied to";
constexpr std::string_view kNotCopied = "Everything else is kept. No copy could be made beside";
constexpr std::string_view kNotSavedInBrowser = "Progress can't be saved in this browser";
constexpr std::string_view kPlayOnInBrowser = "You can play on; nothing is kept after this visit.";
constexpr std::string_view kNotSaved = "Progress can't be saved";
constexpr std::string_view kCannotWrite = "You can play on; this file cannot be written:";
constexpr std::string_view kWhere = "{where}";

// `pattern` with "{name}" replaced by `value`.
std::string Fill(std::string_view pattern, std::string_view name, std::string_view value) {
  std::string text(pattern);
  const std::string slot = "{" + std::string(name) + "}";
  for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size())) {
    text.replace(at, slot.size(), value);
  }
  return text;
}

}  // namespace

StoreNoticeWords WordsFor(const StoreProblem& problem) {
  const std::string where = Fill(kWhere, "where", problem.where);
  switch (problem.kind) {
    case StoreProblem::Kind::UnreadableCopied:
      return {std::string(kUnreadable), std::string(kCopied), where};
    case StoreProblem::Kind::UnreadableNotCopied:
      return {std::string(kUnreadable), std::string(kNotCopied), where};
    case StoreProblem::Kind::NotSaved:
      if (problem.where.empty()) return {std::string(kNotSavedInBrowser), std::string(kPlayOnInBrowser), {}};
      return {std::string(kNotSaved), std::string(kCannotWrite), where};
  }
  return {};
}

}  // namespace twinpath
