/*
 * Keeps the preferences in memory and mirrors them to a medium as one JSON text. Construction
 * parses that text straight into `values_`, past the setters, so loading writes nothing back
 * unless the text was damaged. After that a change updates memory first and then goes through
 * `Changed`, which writes at once or, inside a batch, leaves the write to `EndChanges`. A refused
 * write is not returned to the setter's caller: it is logged and queued until `TakeProblems`
 * collects it.
 */
#include "platform/stored_preferences.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/preferences_json.h"

namespace twinpath {

namespace {

// "<name>.corrupt-<local time>", with "-1", "-2", ... after it when that name is taken (two faults in
// a second).
std::string CorruptCopyName(const std::string& name, const PreferencesMedium& medium) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = name + ".corrupt-" + stamp;
  std::string candidate = base;
  for (int i = 1; medium.Exists(candidate); ++i) candidate = base + "-" + std::to_string(i);
  return candidate;
}

}  // namespace

StoredPreferences::StoredPreferences(std::unique_ptr<PreferencesMedium> medium, Log& log)
    : medium_(std::move(medium)), log_(log) {
  Load();
}

void StoredPreferences::SetInt(std::string_view key, int value) {
  MemoryPreferences::SetInt(key, value);
  Changed();
}

void StoredPreferences::SetString(std::string_view key, std::string_view value) {
  MemoryPreferences::SetString(key, value);
  Changed();
}

void StoredPreferences::DeleteKey(std::string_view key) {
  // Deleting an absent key changes nothing, so it must not cost a write of the whole object.
  if (!HasKey(key)) return;
  MemoryPreferences::DeleteKey(key);
  Changed();
}

std::vector<StoreProblem> StoredPreferences::TakeProblems() { return std::exchange(problems_, {}); }

void StoredPreferences::BeginChanges() { ++batches_; }

void StoredPreferences::EndChanges() {
  // An end without a begin is ignored, which keeps the count from going negative. Batches nest:
  // after two begins and a `SetInt`, the first end lowers the count to 1 and the second to 0,
  // where the single write happens.
  if (batches_ == 0) return;
  if (--batches_ == 0 && unwritten_) Write();
}

void StoredPreferences::Report(StoreProblem problem) {
  // `reported_` outlives `TakeProblems`, which empties only `problems_`; a write refused on every
  // change is therefore queued once, even after the player has been told.
  if (std::find(reported_.begin(), reported_.end(), problem.kind) != reported_.end()) return;
  reported_.push_back(problem.kind);
  problems_.push_back(std::move(problem));
}

void StoredPreferences::Changed() {
  if (batches_ > 0) {
    unwritten_ = true;
    return;
  }
  Write();
}

void StoredPreferences::Write() {
  unwritten_ = false;
  std::string error;
  if (medium_->Write(PreferencesJson(values_), error)) return;
  log_.Error("Cannot write preferences to " + medium_->Describe() + ": " + error);
  Report({StoreProblem::Kind::NotSaved, medium_->WhereNotSaved()});
}

void StoredPreferences::Load() {
  const PreferencesMedium::Stored stored = medium_->Read();
  if (!stored.fault.empty()) {
    log_.Error("Preferences in " + medium_->Describe() + " " + stored.fault + "; starting with empty preferences");
    return;
  }
  if (!stored.text) return;  // first run: nothing saved yet
  const std::string fault =
      ReadPreferencesJson(*stored.text, values_, [this](const std::string& key, const std::string& value) {
        log_.Error("Preferences in " + medium_->Describe() + ": member \"" + key + "\" is out of integer range (" +
                   value + "); skipped");
      });
  if (fault.empty()) return;

  const std::string aside = CorruptCopyName(medium_->Name(), *medium_);
  std::string error;
  // This must come before the `Write` below, which would otherwise replace the damaged text with
  // only the members that could be read.
  const bool copied = medium_->MoveAside(aside, error);
  log_.Error("Preferences in " + medium_->Describe() + " are damaged (" + fault + "); kept the " +
             std::to_string(values_.size()) + " members that could be read; " +
             (copied ? "moved the whole text to " + aside : "could not move it aside (" + error + ")"));
  if (!copied) {
    Report({StoreProblem::Kind::UnreadableNotCopied, medium_->Name()});
    return;
  }
  Report({StoreProblem::Kind::UnreadableCopied, aside});
  // What was read is the store now: a run that changes nothing keeps it too.
  if (!values_.empty()) Write();
}

}  // namespace twinpath
