#include "frontend/game_words.h"

namespace twinpath {

std::string FillWords(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string>> args) {
  std::string text;
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) break;
    text.append(pattern.substr(at, open - at));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    bool filled = false;
    for (const auto& [key, value] : args) {
      if (key == name) {
        text += value;
        filled = true;
        break;
      }
    }
    if (!filled) text.append(pattern.substr(open, close - open + 1));
    at = close + 1;
  }
  if (at < pattern.size()) text.append(pattern.substr(at));
  return text;
}

std::string ModeWords(const GameMode& mode) {
  switch (mode.kind()) {
    case GameMode::Kind::Timer: return "timer";
    case GameMode::Kind::RelaxedTimer: return "relaxed timer";
    case GameMode::Kind::Daily: return "daily";
    case GameMode::Kind::Normal: break;
  }
  return "normal";
}

std::string LevelWords(int level) { return FillWords("Level {level}", {{"level", std::to_string(level)}}); }

std::string DailyCaptionWords(const std::string& date) { return FillWords("DAILY {date}", {{"date", date}}); }

QuestionWords ReplaceQuestion(const GameMode& replaced, int level, int score) {
  return {"Start a new game?",
          FillWords("Your {mode} game (level {level}, {score} points)\nwill be replaced.",
                    {{"mode", ModeWords(replaced)}, {"level", std::to_string(level)}, {"score", std::to_string(score)}}),
          "New Game"};
}

QuestionWords LeaveDailyQuestion(int level, int score) {
  return {"Leave today's daily?",
          FillWords("A daily game is not saved: it ends here,\nat level {level} with {score} points.",
                    {{"level", std::to_string(level)}, {"score", std::to_string(score)}}),
          "Leave"};
}

QuestionWords ReplayDailyQuestion(int level, int score) {
  return {"Today's daily again?",
          FillWords("Today's result, level {level} with {score} points,\nchanges only if this game does better.",
                    {{"level", std::to_string(level)}, {"score", std::to_string(score)}}),
          "Play"};
}

std::string OldBestWords(int record) { return FillWords("Old best: {record}", {{"record", std::to_string(record)}}); }

std::string BestToBeatWords(int record) { return FillWords("Best: {record}", {{"record", std::to_string(record)}}); }

std::string MenuRecordsWords(int normal, int timer, int dailyStreak) {
  return FillWords("Best: {normal}      Timer best: {timer}      Daily streak: {streak}",
                   {{"normal", std::to_string(normal)}, {"timer", std::to_string(timer)},
                    {"streak", std::to_string(dailyStreak)}});
}

}  // namespace twinpath
