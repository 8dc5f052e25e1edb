/*
 * Exercises the stores for a player's settings, the lock that keeps a second copy off a data
 * directory, and the lookup of that directory. The file-backed tests work in a fresh temporary
 * directory, drive a FilePreferences and then compare three things: the values in memory, the
 * bytes or JSON on disk, and the errors logged. Changes go through a temporary file named after
 * the process id, and several tests put something at that path to make a write fail. Problems
 * meant for the player are collected with TakeProblems, apart from the log. Many tests place files
 * before opening the store, because loading, clearing up and rescuing happen in its constructor.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_preferences.h"
#include "platform/instance_lock.h"
#include "platform/headless/memory_log.h"
#include "platform/json.h"
#include "platform/memory_preferences.h"
#include "platform/store_problem.h"
#include "named_case.h"
#include "platform/damaged_preferences.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

namespace fs = std::filesystem;
using testing::DamagedCase;
using testing::ValuesJson;
using Object = nlohmann::json;

// Reads in binary so that the comparison is byte for byte. A missing file gives an empty string,
// the same as an empty one.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content, and the stream is closed on return, so a store opened next sees it
// all. Missing directories are not created; callers make them first.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Files next to the preferences file whose names start with `prefix` (the corrupt copies).
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test for a prefix. The paths come in directory order, which is unspecified.
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// --- MemoryPreferences -------------------------------------------------------------------------------

TEST(MemoryPreferencesTest, StoresIntsAndStringsAndDeletes) {
  MemoryPreferences prefs;
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 7), 7);
  EXPECT_EQ(prefs.GetString("a", "none"), "none");

  prefs.SetInt("a", -3);
  prefs.SetString("b", "text");
  EXPECT_TRUE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 7), -3);
  EXPECT_EQ(prefs.GetString("b"), "text");

  prefs.SetInt("b", 4);  // a key changes type when written with the other kind
  EXPECT_EQ(prefs.GetInt("b"), 4);

  prefs.DeleteKey("a");
  // Deleting a key that was never set does nothing.
  prefs.DeleteKey("missing");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
}

TEST(MemoryPreferencesTest, ReadingTheOtherTypeGivesTheDefault) {
  MemoryPreferences prefs;
  prefs.SetInt("number", 5);
  prefs.SetString("word", "12");
  EXPECT_EQ(prefs.GetString("number", "dflt"), "dflt");
  // The text "12" is not converted to a number: a value reads back through the getter of its own
  // type, and the failed read leaves it as it was.
  EXPECT_EQ(prefs.GetInt("word", -1), -1);
  EXPECT_EQ(prefs.GetString("word"), "12");
  EXPECT_EQ(prefs.GetInt("number"), 5);
}

// --- FilePreferences ---------------------------------------------------------------------------------

class FilePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "twinpath-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer, so the pattern has to be writable, and
    // afterwards it holds the real path.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // These two levels are not created here, so that tests can see the store make them or put
    // something in their way.
    dir_ = root_ / "data" / "twinpath";
    file_ = dir_ / "prefs.json";
  }
  void TearDown() override { fs::remove_all(root_); }

  // The file as JSON; fails the test when it is not a whole JSON object.
  Json ReadJson() const {
    // The last argument turns exceptions off: text that does not parse becomes a discarded value,
    // which is no object, and the expectation below reports it with the file's content.
    const Json json = Json::parse(ReadFile(file_), nullptr, false);
    EXPECT_TRUE(json.is_object()) << ReadFile(file_);
    return json;
  }

  // The temporary file this process writes before it renames it over the file.
  fs::path OwnTemporary() const { return dir_ / ("prefs.json." + std::to_string(::getpid()) + ".tmp"); }

  fs::path root_, dir_, file_;
  // Shared by the stores a test opens, so its count of errors adds up across reopenings.
  MemoryLog log_;
};

TEST_F(FilePreferencesTest, NothingIsWrittenUntilTheFirstWrite) {
  FilePreferences prefs(file_, log_);
  EXPECT_EQ(prefs.GetInt("x", 3), 3);
  EXPECT_FALSE(prefs.HasKey("x"));
  EXPECT_FALSE(fs::exists(dir_));  // reads create nothing

  prefs.SetInt("x", 1);  // creates the missing directories
  EXPECT_TRUE(fs::is_regular_file(file_));
  EXPECT_TRUE(log_.errors().empty());
}

TEST_F(FilePreferencesTest, ValuesSurviveAReopen) {
  {
    // The inner scope ends the first store before the second opens, so the values checked below
    // can have come from the file alone.
    FilePreferences prefs(file_, log_);
    prefs.SetInt("KEY_SFX_MUTE", 1);
    prefs.SetInt("min", INT_MIN);
    prefs.SetInt("max", INT_MAX);
    // JSON inside a string has to come back as the same text, not as a nested object.
    prefs.SetString("SavedGameState", R"({"level":3,"rows":[1,2]})");
    prefs.SetString("odd", "line\nbreak \"quoted\" \\ ünï");
    prefs.SetString("empty", "");
    prefs.SetInt("gone", 5);
    prefs.DeleteKey("gone");
  }
  FilePreferences reopened(file_, log_);
  EXPECT_EQ(reopened.GetInt("KEY_SFX_MUTE"), 1);
  EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
  EXPECT_EQ(reopened.GetString("SavedGameState"), R"({"level":3,"rows":[1,2]})");
  EXPECT_EQ(reopened.GetString("odd"), "line\nbreak \"quoted\" \\ ünï");
  // A stored empty string is different from a missing key: HasKey is true and the default "x" is
  // not used.
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetString("empty", "x"), "");
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.GetString("KEY_SFX_MUTE", "d"), "d");  // types survive too
  EXPECT_TRUE(log_.errors().empty());
}

// Applies the same changes to a memory store and to the file, and compares the two after each step
// rather than once at the end.
TEST_F(FilePreferencesTest, EveryWriteLeavesAWholeReadableFileAndNoTemporary) {
  FilePreferences prefs(file_, log_);
  MemoryPreferences expected;
  for (int i = 0; i < 20; ++i) {
    // Seven keys over twenty steps make writes meet older values: step 7 puts a number over the
    // string of step 0, and step 9 a string over the number of step 2.
    const std::string key = std::string("k") + std::to_string(i % 7);
    if (i % 3 == 0) {
      prefs.SetString(key, std::string(static_cast<std::size_t>(i) * 50, 'a'));
      expected.SetString(key, std::string(static_cast<std::size_t>(i) * 50, 'a'));
    } else if (i % 5 == 0) {
      // Reached at steps 5 and 10. Step 5 deletes k5 before it was ever set, step 10 deletes k3,
      // which step 3 stored.
      prefs.DeleteKey(key);
      expected.DeleteKey(key);
    } else {
      prefs.SetInt(key, i * 1000);
      expected.SetInt(key, i * 1000);
    }
    ASSERT_FALSE(fs::exists(OwnTemporary())) << "after write " << i;
    const Json json = ReadJson();
    // The loop below looks up expected keys alone, so the size check is what catches a key that
    // should be gone.
    ASSERT_EQ(json.size(), expected.values().size()) << "after write " << i;
    for (const auto& [key, value] : expected.values()) {
      if (const int* number = std::get_if<int>(&value)) {
        EXPECT_EQ(json.at(key), *number);
      } else {
        EXPECT_EQ(json.at(key), std::get<std::string>(value));
      }
    }
  }
}

// Two copies of the game on one data directory: each writes through a temporary of its own, so the
// file left behind is always one of them whole, never a mix (a forked copy writes as the other does).
TEST_F(FilePreferencesTest, TwoProcessesWritingAtOnceLeaveAWholeFile) {
  FilePreferences first(file_, log_);
  // Writes once before the fork, so the directory and the file exist when both processes start to
  // race.
  first.SetString("who", "first");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    MemoryLog quiet;
    // Opened after the fork, so the store belongs to the child and its process id; the inherited
    // copy of the first store is not used there.
    FilePreferences second(file_, quiet);
    for (int i = 0; i < 300; ++i) second.SetString("who", std::string(static_cast<std::size_t>(2000 + i), 'b'));
    // The child's log is lost with its process, so it prints its errors itself and passes on
    // success or failure as the exit status.
    for (const std::string& error : quiet.errors()) std::fprintf(stderr, "second writer: %s\n", error.c_str());
    ::_exit(quiet.errors().empty() ? 0 : 1);
  }
  // The two writers differ in letter and in length (2000 to 2299 against 3000 to 3299), so a file
  // mixed from both would fail to parse or would show both letters.
  for (int i = 0; i < 300; ++i) first.SetString("who", std::string(static_cast<std::size_t>(3000 + i), 'a'));
  int status = 0;
  // Waits for the child before reading, so the file checked below is the final one.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const Json json = ReadJson();
  ASSERT_TRUE(json.contains("who"));
  const std::string who = json.at("who").get<std::string>();
  EXPECT_TRUE(who == std::string(who.size(), 'a') || who == std::string(who.size(), 'b'));
  EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
  // A reader that meets a file renamed in as it opens reads that file whole: none is taken for
  // corrupt and moved aside.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

TEST(InstanceLockTest, OneCopyPerDataDirectoryHoldsTheLockUntilItGoes) {
  std::string pattern = (fs::temp_directory_path() / "twinpath-lock-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path file = fs::path(pattern) / "twinpath.lock";
  {
    InstanceLock first(file);
    ASSERT_TRUE(first.held());
    // Both locks are in one process, so the lock has to conflict between two objects and not
    // merely between two processes.
    InstanceLock second(file);
    EXPECT_FALSE(second.held());
    // Tells a lock held elsewhere apart from a plain failure to get it.
    EXPECT_TRUE(second.takenByAnother());
  }
  // The scope above has ended both locks, the refused one as well, so the file itself may remain
  // without blocking anyone.
  InstanceLock later(file);
  EXPECT_TRUE(later.held()) << "the first copy's end let it go";
  fs::remove_all(pattern);
}

TEST_F(FilePreferencesTest, FileIsPrettyPrintedForAPerson) {
  FilePreferences prefs(file_, log_);
  prefs.SetInt("Highscore" "Normal", 120);
  prefs.SetString("Rated", "no");
  const std::string text = ReadFile(file_);
  // Looks for a line break and two spaces before the key, which one-line JSON would not contain.
  EXPECT_NE(text.find("\n  \"HighscoreNormal\": 120"), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
}

// A process that has ended: its pid is free (until the system hands it out again).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  // The wait also reaps the child. Without it the child would stay as a zombie, its pid would
  // still be in use, and the process would not look ended.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A temporary is removed when three things hold together: its name carries a process id, that
// process is gone, and the file is old. Each file that stays fails one of them.
TEST_F(FilePreferencesTest, TemporariesThatStoppedCopiesLeftAreRemovedOthersStay) {
  fs::create_directories(dir_);
  WriteFile(file_, R"({"kept": 4})");
  // Five seconds past the age limit, so the files lie clearly on the old side of it.
  const auto old = fs::file_time_type::clock::now() - kStaleTemporaryAge - std::chrono::seconds(5);
  const auto temporary = [this](const std::string& middle) { return dir_ / ("prefs.json." + middle + ".tmp"); };
  const fs::path stopped = temporary(std::to_string(EndedProcess()));
  const fs::path justStopped = temporary(std::to_string(EndedProcess()));
  // The parent process serves as one that is certainly running while the test is.
  const fs::path running = temporary(std::to_string(::getppid()));
  // These are as old as the removed one and stay because of their names: no process id, an id that
  // is not a number, and another store's file.
  const std::vector<fs::path> others = {dir_ / "prefs.json.tmp", temporary("12ab"), dir_ / "other.json.1.tmp"};
  for (const fs::path& path : {stopped, justStopped, running}) WriteFile(path, "{ half writt");
  for (const fs::path& path : others) WriteFile(path, "{ half writt");
  // The times are set after the writing, since writing would make the files new again. justStopped
  // is left out on purpose and keeps its fresh time.
  for (const fs::path& path : {stopped, running}) fs::last_write_time(path, old);
  for (const fs::path& path : others) fs::last_write_time(path, old);

  FilePreferences prefs(file_, log_);
  EXPECT_FALSE(fs::exists(stopped)) << "its process is gone and it has not been touched for long";
  EXPECT_TRUE(fs::exists(justStopped)) << "touched a moment ago";
  EXPECT_TRUE(fs::exists(running)) << "its process runs";
  for (const fs::path& path : others) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_EQ(prefs.GetInt("kept"), 4);
  prefs.SetInt("added", 2);
  EXPECT_FALSE(fs::exists(OwnTemporary()));
  EXPECT_EQ(ReadJson(), Json::parse(R"({"added": 2, "kept": 4})"));
  EXPECT_TRUE(log_.errors().empty());
}

// Batches nest: the file is written when the outermost one ends, not when an inner one does.
TEST_F(FilePreferencesTest, ABatchOfChangesIsWrittenOnceAtItsEnd) {
  FilePreferences prefs(file_, log_);
  prefs.SetInt("a", 1);
  {
    PreferencesBatch outer(prefs);
    prefs.SetInt("a", 2);
    {
      PreferencesBatch inner(prefs);
      prefs.SetString("b", "x");
    }
    prefs.DeleteKey("a");
    prefs.SetInt("c", 3);
    // The inner batch is already over here, yet the file still holds the state from before the
    // outer one began.
    EXPECT_EQ(ReadJson(), Json::parse(R"({"a": 1})")) << "nothing is written inside the batch";
  }
  // The net result is what gets written: a was changed to 2 and then deleted inside the batch, so
  // it is absent.
  EXPECT_EQ(ReadJson(), Json::parse(R"({"b": "x", "c": 3})"));
  prefs.SetInt("d", 4);  // outside a batch each change is written again
  EXPECT_EQ(ReadJson(), Json::parse(R"({"b": "x", "c": 3, "d": 4})"));
  EXPECT_TRUE(log_.errors().empty());
}

TEST_F(FilePreferencesTest, FailedWriteKeepsOldFileAndMemoryValue) {
  FilePreferences prefs(file_, log_);
  prefs.SetInt("level", 1);
  const std::string before = ReadFile(file_);

  // A directory where the temporary file goes: opening it fails even for root.
  fs::create_directory(OwnTemporary());
  prefs.SetInt("level", 2);
  prefs.SetString("name", "x");
  // The log gets an entry for each failed write, unlike the player, who is told once.
  EXPECT_EQ(log_.errors().size(), 2u);
  EXPECT_TRUE(log_.HasError(OwnTemporary().filename().string()));
  EXPECT_EQ(ReadFile(file_), before);
  // Memory runs ahead of the file after a failure, so the game goes on with the new values while
  // the old file stays whole.
  EXPECT_EQ(prefs.GetInt("level"), 2);
  EXPECT_EQ(prefs.GetString("name"), "x");

  EXPECT_EQ(prefs.TakeProblems(), (std::vector<StoreProblem>{{StoreProblem::Kind::NotSaved, file_.string()}}))
      << "the player is told once, however many writes fail";

  // Clears the way again. The value of name, set while writing failed, then has to reach the file
  // along with the new level.
  fs::remove(OwnTemporary());
  prefs.SetInt("level", 3);  // the next write carries everything
  EXPECT_EQ(ReadJson(), Json::parse(R"({"level": 3, "name": "x"})"));
  EXPECT_EQ(log_.errors().size(), 2u);
  fs::create_directory(OwnTemporary());
  prefs.SetInt("level", 4);
  // The player is not told again, even though a write succeeded in between and the earlier report
  // was already taken.
  EXPECT_TRUE(prefs.TakeProblems().empty());
}

TEST_F(FilePreferencesTest, DirectoryThatCannotBeCreatedLogsAndKeepsGoing) {
  fs::create_directories(root_ / "data");
  // A plain file sits where the store needs its directory, so creating the directory fails.
  WriteFile(root_ / "data" / "twinpath", "a file where the directory should be");
  FilePreferences prefs(file_, log_);
  prefs.SetInt("a", 1);
  EXPECT_EQ(log_.errors().size(), 1u);
  EXPECT_TRUE(log_.HasError("cannot create the directory")) << log_.errors()[0];
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_EQ(prefs.TakeProblems(), (std::vector<StoreProblem>{{StoreProblem::Kind::NotSaved, file_.string()}}));
}

TEST_F(FilePreferencesTest, ADirectoryInPlaceOfTheFileIsLeftAloneAndTheGameRunsOnMemory) {
  // Creates prefs.json itself as a directory, not just its parents.
  fs::create_directories(file_);
  FilePreferences prefs(file_, log_);
  ASSERT_EQ(log_.errors().size(), 1u);
  EXPECT_TRUE(log_.HasError("not a regular file"));
  prefs.SetInt("a", 1);  // cannot replace a directory: logged, kept in memory
  EXPECT_EQ(log_.errors().size(), 2u);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_FALSE(fs::exists(OwnTemporary()));
  // A directory is not treated as a damaged file, so no copy of it is set aside.
  EXPECT_TRUE(FilesStartingWith(dir_, "prefs.json.corrupt-").empty());
  // Opening and writing both logged an error, but they add up to one problem for the player.
  EXPECT_EQ(prefs.TakeProblems(), (std::vector<StoreProblem>{{StoreProblem::Kind::NotSaved, file_.string()}}));
}

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class DamagedFileTest : public FilePreferencesTest, public ::testing::WithParamInterface<DamagedCase> {};

// Every member before the damage is kept, written back as the store, the whole text lies beside it,
// and the player is told once where.
TEST_P(DamagedFileTest, KeepsWhatCanBeReadAndTheWholeTextBesideIt) {
  const DamagedCase& c = GetParam();
  fs::create_directories(dir_);
  WriteFile(file_, c.content);
  const Object kept = Object::parse(c.kept);

  FilePreferences prefs(file_, log_);
  EXPECT_EQ(ValuesJson(prefs), kept);
  // One error for the whole file, and it has to name both the file and the fault.
  ASSERT_EQ(log_.errors().size(), 1u);
  EXPECT_TRUE(log_.HasError(file_.string())) << log_.errors()[0];
  EXPECT_TRUE(log_.HasError(c.fault)) << log_.errors()[0];
  const auto aside = FilesStartingWith(dir_, "prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), c.content) << "kept whole for a person to look at";
  // With nothing to rescue, the damaged file has been moved away and no new one is written until a
  // value is set. Otherwise the rescued values are written back at once.
  if (kept.empty()) {
    EXPECT_FALSE(fs::exists(file_));
  } else {
    EXPECT_EQ(Object(ReadJson()), kept) << "what was read is kept even if nothing changes this run";
  }
  EXPECT_EQ(prefs.TakeProblems(),
            (std::vector<StoreProblem>{{StoreProblem::Kind::UnreadableCopied, aside[0].string()}}));
  EXPECT_TRUE(prefs.TakeProblems().empty()) << "told once";

  prefs.SetInt("fresh", 1);
  Object expected = kept;
  expected["fresh"] = 1;
  EXPECT_EQ(Object(ReadJson()), expected);
  // The first change after a rescue writes a normal file and makes no further copy.
  EXPECT_EQ(FilesStartingWith(dir_, "prefs.json.corrupt-").size(), 1u);
  EXPECT_TRUE(prefs.TakeProblems().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedFileTest, ::testing::ValuesIn(testing::DamagedCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(FilePreferencesTest, BracketsInsideStringsAreNoNesting) {
  fs::create_directories(dir_);
  // A hundred opening brackets inside a string. A depth check that ignored the quotes would take
  // them for a hundred levels and reject a good file.
  WriteFile(file_, R"({"a": ")" + std::string(100, '[') + R"("})");
  FilePreferences prefs(file_, log_);
  EXPECT_TRUE(log_.errors().empty());
  EXPECT_TRUE(FilesStartingWith(dir_, "prefs.json.corrupt-").empty());
  EXPECT_EQ(prefs.GetString("a"), std::string(100, '['));
}

TEST_F(FilePreferencesTest, TwoCorruptFilesInOneSecondAreBothKept) {
  fs::create_directories(dir_);
  WriteFile(file_, "first bad");
  { FilePreferences prefs(file_, log_); }
  // The first text was moved aside on opening, so this creates the file anew. The second opening
  // usually falls in the same second, so a copy's name cannot rest on the time in seconds alone.
  WriteFile(file_, "second bad");
  { FilePreferences prefs(file_, log_); }
  const auto aside = FilesStartingWith(dir_, "prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  // Compares the two with each other, because which one is listed first is not fixed.
  EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
  EXPECT_EQ(log_.errors().size(), 2u);
}

TEST_F(FilePreferencesTest, IntegersBeyond32BitsAreSkippedOneByOne) {
  fs::create_directories(dir_);
  // big and low lie one step outside the int range, max and min exactly on its ends, and huge is
  // the largest unsigned 64-bit number, which does not fit a signed 64-bit one either.
  WriteFile(file_, R"({"big": 2147483648, "huge": 18446744073709551615, "low": -2147483649,
                      "max": 2147483647, "min": -2147483648, "s": "x"})");
  FilePreferences prefs(file_, log_);
  EXPECT_EQ(prefs.values().size(), 3u);
  EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
  EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
  EXPECT_EQ(prefs.GetString("s"), "x");
  EXPECT_FALSE(prefs.HasKey("big"));
  EXPECT_FALSE(prefs.HasKey("huge"));
  EXPECT_FALSE(prefs.HasKey("low"));
  // One error for each skipped key, and the three good values load regardless.
  EXPECT_EQ(log_.errors().size(), 3u);
  EXPECT_TRUE(log_.HasError("\"big\""));
  EXPECT_TRUE(log_.HasError("\"low\""));
  EXPECT_TRUE(fs::exists(file_));  // the rest of the file is good: it stays
  EXPECT_TRUE(FilesStartingWith(dir_, "prefs.json.corrupt-").empty());
}

// --- UserDataDir -------------------------------------------------------------------------------------

// Sets (or unsets, for nullopt) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copies the old value into a string before the change, since the pointer from getenv may not
    // survive setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    // An empty string is still a value and sets the variable to nothing; unsetting it takes
    // nullopt.
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Restores the state from before, including unset if the variable did not exist, so later tests
  // see the environment unchanged.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, at the end of its own scope.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Borrowed and used again in the destructor, so the name has to outlive the object; the callers
  // pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct DataDirCase {
  const char* name;
  std::optional<std::string> xdg;
  const char* expected;
};

class UserDataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(UserDataDirTest, FollowsXdgThenHome) {
  // HOME is fixed as well, so the expected paths do not depend on who runs the tests.
  ScopedEnv home("HOME", "/home/player");
  ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdg);
  EXPECT_EQ(UserDataDir(), fs::path(GetParam().expected));
}

// An absolute XDG_DATA_HOME is used with twinpath appended. A relative, empty or unset one falls
// back to .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(
    Env, UserDataDirTest,
    ::testing::Values(DataDirCase{"XdgAbsolute", "/srv/data", "/srv/data/twinpath"},
                      DataDirCase{"XdgRelativeIsIgnored", "rel/data", "/home/player/.local/share/twinpath"},
                      DataDirCase{"XdgEmpty", "", "/home/player/.local/share/twinpath"},
                      DataDirCase{"XdgUnset", std::nullopt, "/home/player/.local/share/twinpath"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
