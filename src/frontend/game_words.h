#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "game/game_mode.h"

namespace twinpath {

// The words the game's own screens add to the spec's, in one place so that a language catalog can
// take them over: each is a whole sentence with named places ("{level}"), never joined pieces.

// `pattern` with each "{name}" replaced by its value.
std::string FillWords(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string>> args);

// "normal", "timer", "daily": a mode as a sentence names it.
std::string ModeWords(const GameMode& mode);
// The top bar's level label: "Level 3".
std::string LevelWords(int level);
// Over it in a daily deal: "DAILY 2027-01-04".
std::string DailyCaptionWords(const std::string& date);

struct QuestionWords {
  std::string title;
  std::string message;
  std::string yes;  // the caption of the button that goes ahead
};
// Before a new game replaces a game: which one (its mode, level and score).
QuestionWords ReplaceQuestion(const GameMode& replaced, int level, int score);
// Before the main menu ends a daily deal, which is never saved.
QuestionWords LeaveDailyQuestion(int level, int score);
// Before today's daily deal is played again: whether the new game counts.
QuestionWords ReplayDailyQuestion(int level, int score);

// "New best!" and its neighbours on the result popups.
inline constexpr std::string_view kNewBestWords = "New best!";
inline constexpr std::string_view kFirstRecordWords = "First record!";
std::string OldBestWords(int record);
// On a level's end: the record the game is playing against, as the menu shows it.
std::string BestToBeatWords(int record);

// One line under each player aid's switch in the settings.
inline constexpr std::string_view kSmartHintsWords = "Hints that keep the level clearable";
inline constexpr std::string_view kFairDealsWords = "Deals and shuffles that can be cleared";

// The rate popup's ask, and its answer when Rate Us could open no browser.
inline constexpr std::string_view kRateAskWords = "A rating helps other players find us.";
inline constexpr std::string_view kNoBrowserWords = "No browser could be opened:\nfind TwinPath in your store.";

// The main menu's line of records.
std::string MenuRecordsWords(int normal, int timer, int dailyStreak);

}  // namespace twinpath
