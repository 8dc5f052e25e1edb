/*
 * Runs StoragePreferences against a browser storage held in memory. Each test seeds or refuses
 * that storage, builds a store on it, and then compares three things: the raw text left under the
 * key, the lines in the log, and the problems meant for the player. Building the store already
 * does work: it loads the text, sets a damaged one aside and finds out whether writes are
 * accepted. So the seeding and the refuse flag must come before the constructor, unless a test
 * wants the change to happen later.
 */
#include "platform/web/storage_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "named_case.h"
#include "platform/bounded_json.h"
#include "platform/damaged_preferences.h"
#include "platform/headless/memory_log.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

constexpr const char* kKey = "twinpath.prefs";

// A browser's storage in memory; it can be made to refuse writes, as a full or turned-off one does.
class FakeStorage : public BrowserStorage {
 public:
  // The map is keyed by std::string and its default ordering can't look up a string_view, hence
  // the copy made for the search.
  std::optional<std::string> Get(std::string_view key) const override {
    auto it = items.find(std::string(key));
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  bool Set(std::string_view key, std::string_view value) override {
    // A refused write leaves the old value as it was, so a test can tell a failed save from a lost
    // one.
    if (refuse) return false;
    items[std::string(key)] = std::string(value);
    return true;
  }
  void Remove(std::string_view key) override { items.erase(std::string(key)); }

  std::vector<std::string> KeysStartingWith(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : items) {
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      if (key.rfind(prefix, 0) == 0) keys.push_back(key);
    }
    return keys;
  }

  // Open to the tests, which plant raw text here before a store is built and read what it wrote
  // without going through the store.
  std::map<std::string, std::string> items;
  // Stops Set alone: reading and removing go on working, so a store that removes a text it failed
  // to copy would really lose it here.
  bool refuse = false;
};

TEST(StoragePreferencesTest, ValuesSurviveAReloadAsTheFileStoresJsonObject) {
  FakeStorage storage;
  MemoryLog log;
  {
    // The first store ends with this block, so the reloaded one can get its values from the
    // storage alone.
    StoragePreferences prefs(storage, kKey, log);
    EXPECT_TRUE(storage.items.empty()) << "nothing is written before the first change";
    prefs.SetInt("KEY_SFX_MUTE", 1);
    prefs.SetString("SavedGameState", R"({"level":2})");
    prefs.SetInt("gone", 3);
    prefs.DeleteKey("gone");
  }
  // Both sides are parsed, so spacing and the order of keys don't matter. The saved game is a
  // string that happens to hold JSON, which is why its quotes are escaped inside the object.
  EXPECT_EQ(ParsedJson::parse(storage.items.at(kKey)),
            ParsedJson::parse(R"({"KEY_SFX_MUTE": 1, "SavedGameState": "{\"level\":2}"})"));
  StoragePreferences reloaded(storage, kKey, log);
  EXPECT_EQ(reloaded.GetInt("KEY_SFX_MUTE"), 1);
  EXPECT_EQ(reloaded.GetString("SavedGameState"), R"({"level":2})");
  EXPECT_FALSE(reloaded.HasKey("gone"));
  EXPECT_TRUE(log.errors().empty());
}

class DamagedStorageTest : public ::testing::TestWithParam<testing::DamagedCase> {};

// As the file store: what can be read is kept and written back, the whole text lies beside it, and
// the player is told once under which key.
TEST_P(DamagedStorageTest, KeepsWhatCanBeReadAndTheWholeTextBesideIt) {
  const testing::DamagedCase& c = GetParam();
  FakeStorage storage;
  storage.items[kKey] = c.content;
  MemoryLog log;
  StoragePreferences prefs(storage, kKey, log);
  const testing::Object kept = testing::Object::parse(c.kept);
  EXPECT_EQ(testing::ValuesJson(prefs), kept);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError(c.fault)) << log.errors()[0];
  EXPECT_TRUE(log.HasError("moved the whole text to twinpath.prefs.corrupt-")) << log.errors()[0];
  const std::vector<std::string> aside = storage.KeysStartingWith("twinpath.prefs.corrupt-");
  // Must stop the test on failure, since the lines below index the first entry.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(storage.items[aside[0]], c.content) << "kept whole for a person to look at";
  // With nothing readable the key itself goes away; an empty object is not written in its place.
  if (kept.empty()) {
    EXPECT_FALSE(storage.items.contains(kKey));
  } else {
    EXPECT_EQ(testing::Object::parse(storage.items.at(kKey)), kept);
  }
  // Taking the problems also empties the list, so the second call finds none and the player is not
  // told twice.
  EXPECT_EQ(prefs.TakeProblems(), (std::vector<StoreProblem>{{StoreProblem::Kind::UnreadableCopied, aside[0]}}));
  EXPECT_TRUE(prefs.TakeProblems().empty());

  // The store must stay usable after the repair: a new value joins the kept ones under the usual
  // key.
  prefs.SetInt("fresh", 1);
  testing::Object expected = kept;
  expected["fresh"] = 1;
  EXPECT_EQ(testing::Object::parse(storage.items.at(kKey)), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedStorageTest, ::testing::ValuesIn(testing::DamagedCases()),
                         [](const auto& info) { return info.param.name; });

TEST(StoragePreferencesTest, TwoCorruptTextsInOneSecondAreBothKept) {
  FakeStorage storage;
  MemoryLog log;
  storage.items[kKey] = "first [";
  { StoragePreferences prefs(storage, kKey, log); }
  // Planted again straight after the first store, so both copies are normally made within the same
  // second. A name built from the time alone would let the second overwrite the first.
  storage.items[kKey] = "second [";
  { StoragePreferences prefs(storage, kKey, log); }
  const std::vector<std::string> aside = storage.KeysStartingWith("twinpath.prefs.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(storage.items[aside[0]], storage.items[aside[1]]);
}

TEST(StoragePreferencesTest, IntegersBeyond32BitsAreSkippedOneByOne) {
  FakeStorage storage;
  // 4294967296 is 2 to the power of 32; cut down to 32 bits it would turn into 0, a believable but
  // wrong value. It has to be left out while its neighbours load.
  storage.items[kKey] = R"({"ok": 5, "huge": 4294967296, "name": "x"})";
  MemoryLog log;
  StoragePreferences prefs(storage, kKey, log);
  EXPECT_EQ(prefs.GetInt("ok"), 5);
  EXPECT_EQ(prefs.GetString("name"), "x");
  EXPECT_FALSE(prefs.HasKey("huge"));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("\"huge\" is out of integer range")) << log.errors()[0];
}

// Private mode, storage turned off: the player hears of it before playing, once, and the game plays
// on from memory.
TEST(StoragePreferencesTest, ARefusingStorageIsSaidAtOnceAndTheValuesStayInMemory) {
  FakeStorage storage;
  storage.refuse = true;
  MemoryLog log;
  StoragePreferences prefs(storage, kKey, log);
  // No value has been set yet, so this error comes from a write the constructor tries by itself.
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("the browser refused")) << log.errors()[0];
  EXPECT_EQ(prefs.TakeProblems(), (std::vector<StoreProblem>{{StoreProblem::Kind::NotSaved, ""}}));
  prefs.SetInt("KEY_BGM_MUTE", 1);
  prefs.SetInt("KEY_SFX_MUTE", 1);
  EXPECT_EQ(prefs.GetInt("KEY_BGM_MUTE"), 1);
  // One from the constructor and one from each of the two SetInt calls; the log gets them all,
  // though the player is told once.
  EXPECT_EQ(log.errors().size(), 3u) << "each refused write has its line";
  EXPECT_TRUE(prefs.TakeProblems().empty()) << "told once";
}

// A storage that fills up later (a quota): the first refused write tells the player.
TEST(StoragePreferencesTest, AStorageThatFillsUpIsSaidAtItsFirstRefusal) {
  FakeStorage storage;
  MemoryLog log;
  StoragePreferences prefs(storage, kKey, log);
  EXPECT_TRUE(prefs.TakeProblems().empty());
  EXPECT_TRUE(storage.items.empty()) << "the look at the storage leaves nothing behind";
  // Turned on after the constructor found the storage willing, so SetString is the first write to
  // fail.
  storage.refuse = true;
  prefs.SetString("SavedGameState", "{}");
  EXPECT_EQ(prefs.TakeProblems(), (std::vector<StoreProblem>{{StoreProblem::Kind::NotSaved, ""}}));
}

TEST(StoragePreferencesTest, ACorruptTextTheStorageWillNotKeepAsideStaysAndIsSaid) {
  FakeStorage storage;
  storage.items[kKey] = "{broken";
  storage.refuse = true;
  MemoryLog log;
  StoragePreferences prefs(storage, kKey, log);
  EXPECT_TRUE(prefs.values().empty());
  EXPECT_EQ(storage.items[kKey], "{broken") << "not removed when it could not be kept aside";
  EXPECT_TRUE(log.HasError("could not move it aside")) << log.errors()[0];
  const std::vector<StoreProblem> problems = prefs.TakeProblems();
  // Searched for, not compared with the whole list, because the same refusal may be reported as a
  // further problem.
  EXPECT_NE(std::find(problems.begin(), problems.end(), StoreProblem{StoreProblem::Kind::UnreadableNotCopied, kKey}),
            problems.end());
}

}  // namespace
}  // namespace twinpath
