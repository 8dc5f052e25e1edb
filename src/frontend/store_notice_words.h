#pragma once

#include <string>

#include "platform/store_problem.h"

namespace twinpath {

// What the store notice says about a problem: a title and two lines (either may be empty). Every
// text the notice shows comes from here, its names filled in by name ("{where}"), so a language
// catalog can take them whole.
struct StoreNoticeWords {
  std::string title;
  std::string line;
  std::string where;  // a path or a storage key, shown on its own line
};

StoreNoticeWords WordsFor(const StoreProblem& problem);

}  // namespace twinpath
