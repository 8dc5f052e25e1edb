#pragma once

#include <string>

#include "game/game_mode.h"
#include "game/record_mode.h"

namespace twinpath {

// The words of the game's own screens, in one place and in the player's language:
// each is a whole sentence of the catalogs with named places ("{level}"), never joined pieces.

// The top bar's level label: "Level 3".
std::string LevelWords(int level);
// Over it in a daily deal: "DAILY 2027-01-04", the date in the language's form.
std::string DailyCaptionWords(const std::string& isoDate);
// A statistics tab: "Normal", "Timer", "Daily" (the preference keys keep the English names).
std::string RecordModeWords(RecordMode mode);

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
std::string NewBestWords();
std::string FirstRecordWords();
// On a level's end: the record the game is playing against, as the menu shows it.
std::string BestToBeatWords(int record);

// One line under each player aid's switch in the settings.
std::string SmartHintsNoteWords();
std::string FairDealsNoteWords();

// The rate popup's ask, and its answer when Rate Us could open no browser.
std::string RateAskWords();
std::string NoBrowserWords();

// The main menu's line of records.
std::string MenuRecordsWords(int normal, int timer, int dailyStreak);

// The popups' score lines.
std::string ScoreWords(int score);
std::string HiScoreWords(int score);

}  // namespace twinpath
