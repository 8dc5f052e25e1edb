/*
 * Keeps preferences as one text under one key of a BrowserStorage. StorageMedium turns the reads,
 * writes and renames of StoredPreferences into storage calls, and the constructor tries a small
 * write to learn at once whether saving works.
 */
#include "platform/web/storage_preferences.h"

#include <memory>

namespace twinpath {

namespace {

constexpr const char* kRefused = "the browser refused (full or turned off)";

class StorageMedium : public PreferencesMedium {
 public:
  StorageMedium(BrowserStorage& storage, std::string key) : storage_(storage), key_(std::move(key)) {}

  Stored Read() override { return {storage_.Get(key_), {}}; }

  bool Write(const std::string& text, std::string& error) override {
    if (storage_.Set(key_, text)) return true;
    error = kRefused;
    return false;
  }

  bool MoveAside(const std::string& name, std::string& error) override {
    const std::optional<std::string> text = storage_.Get(key_);
    // The copy is written before the original is removed, so a refused write leaves the text under
    // its own key. An absent key fails with the same message.
    if (!text || !storage_.Set(name, *text)) {
      error = kRefused;
      return false;
    }
    storage_.Remove(key_);
    return true;
  }

  bool Exists(const std::string& name) const override { return storage_.Get(name).has_value(); }
  std::string Name() const override { return key_; }
  std::string Describe() const override { return "storage \"" + key_ + "\""; }
  std::string WhereNotSaved() const override { return {}; }

 private:
  BrowserStorage& storage_;
  std::string key_;
};

}  // namespace

StoragePreferences::StoragePreferences(BrowserStorage& storage, std::string key, Log& log)
    : StoredPreferences(std::make_unique<StorageMedium>(storage, key), log) {
  // Before the player starts a game that would not be kept.
  const std::string probe = key + ".probe";
  // The trial uses a key of its own ("prefs" gives "prefs.probe"), so the saved text is not
  // overwritten, and it is removed again on success.
  if (storage.Set(probe, "1")) {
    storage.Remove(probe);
    return;
  }
  log.Error("Preferences cannot be saved in storage \"" + key + "\": " + kRefused + "; playing on from memory");
  Report({StoreProblem::Kind::NotSaved, {}});
}

}  // namespace twinpath
