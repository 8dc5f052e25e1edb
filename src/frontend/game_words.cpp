/*
 * Turns levels, scores, dates and modes into text by handing an English sentence with named
 * places, and the values for those places, to GameWords(). A name in braces must match its name in
 * the value list, so the two are changed together. The question functions build a title, a message
 * and the caption of the button that goes ahead. Line breaks are written inside the sentences.
 */
#include "frontend/game_words.h"

#include "platform/platform.h"

namespace twinpath {

std::string LevelWords(int level) { return GameWords().Say("Level {n}", {{"n", level}}); }

std::string DailyCaptionWords(const std::string& isoDate) {
  const Words& words = GameWords();
  // The date is first put into the language's form, then placed in the caption as finished text.
  return words.Say("DAILY {date}", {{"date", words.Date(isoDate)}});
}

std::string RecordModeWords(RecordMode mode) {
  const Words& words = GameWords();
  switch (mode) {
    case RecordMode::Timer: return words.Say("Timer");
    case RecordMode::Daily: return words.Say("Daily");
    case RecordMode::RelaxedTimer: return words.Say("Relaxed");
    // Breaks to the return below the switch, so a value outside the enumeration also reads as
    // Normal.
    case RecordMode::Normal: break;
  }
  return words.Say("Normal");
}

QuestionWords ReplaceQuestion(const GameMode& replaced, int level, int score) {
  const Words& words = GameWords();
  // One sentence per mode: a mode's name joined into a sentence would not agree with it in every language.
  const auto message = [&] {
    switch (replaced.kind()) {
      // Both timer kinds share one sentence: at level 3 with 1200 points, the English reads "Your
      // timer game (level 3, 1200 points)".
      case GameMode::Kind::Timer:
      case GameMode::Kind::RelaxedTimer:
        return words.Say("Your timer game (level {level}, {score} points)\nwill be replaced.",
                         {{"level", level}, {"score", score}});
      case GameMode::Kind::Daily:
        return words.Say("Your daily game (level {level}, {score} points)\nwill be replaced.",
                         {{"level", level}, {"score", score}});
      case GameMode::Kind::Normal: break;
    }
    // Reached by Normal, and by a kind the switch does not list.
    return words.Say("Your normal game (level {level}, {score} points)\nwill be replaced.",
                     {{"level", level}, {"score", score}});
  };
  // The fields are filled by position, so reordering the strings in QuestionWords would swap these
  // texts and still compile.
  return {words.Say("Start a new game?"), message(), words.Say("New Game")};
}

QuestionWords LeaveDailyQuestion(int level, int score) {
  const Words& words = GameWords();
  return {words.Say("Leave today's daily?"),
          words.Say("A daily game is not saved: it ends here,\nat level {level} with {score} points.",
                    {{"level", level}, {"score", score}}),
          words.Say("Leave")};
}

QuestionWords ReplayDailyQuestion(int level, int score) {
  const Words& words = GameWords();
  return {words.Say("Today's daily again?"),
          words.Say("Today's result, level {level} with {score} points,\nchanges only if this game does better.",
                    {{"level", level}, {"score", score}}),
          words.Say("Play")};
}

std::string NewBestWords() { return GameWords().Say("New best!"); }

std::string FirstRecordWords() { return GameWords().Say("First record!"); }

std::string BestToBeatWords(int record) { return GameWords().Say("Best: {record}", {{"record", record}}); }

std::string SmartHintsNoteWords() { return GameWords().Say("Hints that keep the level clearable"); }

std::string FairDealsNoteWords() { return GameWords().Say("Deals and shuffles that can be cleared"); }

std::string RateAskWords() { return GameWords().Say("A rating helps other players find us."); }

std::string NoBrowserWords() { return GameWords().Say("No browser could be opened:\nfind TwinPath in your store."); }

std::string MenuRecordsWords(int normal, int timer, int dailyStreak) {
  // The streak's place is named {streak}, unlike the parameter dailyStreak.
  return GameWords().Say("Best: {normal}      Timer best: {timer}      Daily streak: {streak}",
                         {{"normal", normal}, {"timer", timer}, {"streak", dailyStreak}});
}

std::string ScoreWords(int score) { return GameWords().Say("Score: {score}", {{"score", score}}); }

std::string HiScoreWords(int score) { return GameWords().Say("Hi-Score: {score}", {{"score", score}}); }

}  // namespace twinpath
