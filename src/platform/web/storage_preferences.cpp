/*
 * Keeps preferences in memory and mirrors them to one storage entry. The constructor loads that
 * entry into values_; afterwards each setter changes the memory copy through the base class and
 * then has Write serialise all of values_. Reads therefore do not touch the storage.
 */
#include "platform/web/storage_preferences.h"

#include <ctime>

#include "platform/preferences_json.h"

namespace twinpath {

namespace {

// "<key>.corrupt-<timestamp>", with a counter when that key is taken (two faults in a second).
std::string CorruptKey(const BrowserStorage& storage, const std::string& key) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = key + ".corrupt-" + stamp;
  std::string candidate = base;
  // With the base key and "-1" both taken, the result ends in "-2".
  for (int i = 1; storage.Get(candidate).has_value(); ++i) candidate = base + "-" + std::to_string(i);
  return candidate;
}

}  // namespace

StoragePreferences::StoragePreferences(BrowserStorage& storage, std::string key, Log& log)
    : storage_(storage), key_(std::move(key)), log_(log) {
  Load();
}

void StoragePreferences::SetInt(std::string_view key, int value) {
  MemoryPreferences::SetInt(key, value);
  // If the storage refuses, the new value still holds in memory for this session and the failure
  // is logged.
  Write();
}

void StoragePreferences::SetString(std::string_view key, std::string_view value) {
  MemoryPreferences::SetString(key, value);
  Write();
}

void StoragePreferences::DeleteKey(std::string_view key) {
  // Deleting an absent key skips a needless write of the whole object.
  if (!HasKey(key)) return;
  MemoryPreferences::DeleteKey(key);
  Write();
}

void StoragePreferences::Load() {
  const std::optional<std::string> text = storage_.Get(key_);
  if (!text) return;  // first visit: nothing saved yet
  const std::string fault = ReadPreferencesJson(*text, values_, [this](const std::string& key, const std::string& value) {
    log_.Error("Preferences in storage \"" + key_ + "\": member \"" + key + "\" is out of integer range (" + value +
               "); skipped");
  });
  if (fault.empty()) return;
  const std::string aside = CorruptKey(storage_, key_);
  const bool kept = storage_.Set(aside, *text);
  // The original is removed only once its copy is stored. If the copy was refused, the text stays
  // under key_ until the next successful Write replaces it.
  if (kept) storage_.Remove(key_);
  log_.Error("Preferences in storage \"" + key_ + "\" are corrupt (" + fault + "); " +
             (kept ? "moved them to \"" + aside + "\"" : "could not move them aside (the storage refused)") +
             "; starting with empty preferences");
}

void StoragePreferences::Write() {
  if (!storage_.Set(key_, PreferencesJson(values_))) {
    log_.Error("Cannot write preferences to storage \"" + key_ + "\": the browser refused (full or turned off)");
  }
}

}  // namespace twinpath
