/*
 * Turns a store problem into the notice's title, line and place, choosing by its kind and
 * translating all but the place.
 */
#include "frontend/store_notice_words.h"

#include "platform/platform.h"

namespace twinpath {

StoreNoticeWords WordsFor(const StoreProblem& problem) {
  const Words& words = GameWords();
  // The path or key is shown as it is, on its own line.
  const std::string& where = problem.where;
  switch (problem.kind) {
    case StoreProblem::Kind::UnreadableCopied:
      return {words.Say("Some saved data could not be read"),
              words.Say("Everything else is kept. The damaged data was copied to"), where};
    case StoreProblem::Kind::UnreadableNotCopied:
      return {words.Say("Some saved data could not be read"),
              words.Say("Everything else is kept. No copy could be made beside"), where};
    case StoreProblem::Kind::NotSaved:
      // An empty place selects the browser's wording, since the other wording ends in a colon and
      // needs a path after it.
      if (problem.where.empty()) {
        return {words.Say("Progress can't be saved in this browser"),
                words.Say("You can play on; nothing is kept after this visit."), {}};
      }
      return {words.Say("Progress can't be saved"), words.Say("You can play on; this file cannot be written:"), where};
  }
  // Reached only by a kind outside the cases above; all three texts are then empty.
  return {};
}

}  // namespace twinpath
