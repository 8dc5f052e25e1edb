#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store_problem.h"

namespace twinpath {

// Key-value store of integers and strings that outlives the application.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // The problems met since the last call, oldest first, each kind at most once a run; a store kept
  // in memory alone has none.
  virtual std::vector<StoreProblem> TakeProblems() { return {}; }

  // Changes made between the two are written out once, at the end (a level's end changes several
  // records at once). They nest; outside them every change is written as it is made.
  virtual void BeginChanges() {}
  virtual void EndChanges() {}
};

// BeginChanges for as long as it lives.
class PreferencesBatch {
 public:
  explicit PreferencesBatch(Preferences& prefs) : prefs_(prefs) { prefs_.BeginChanges(); }
  ~PreferencesBatch() { prefs_.EndChanges(); }
  PreferencesBatch(const PreferencesBatch&) = delete;
  PreferencesBatch& operator=(const PreferencesBatch&) = delete;

 private:
  Preferences& prefs_;
};

}  // namespace twinpath
