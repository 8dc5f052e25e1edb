/*
 * Reads one mode's stored figures and writes them into whichever labels the scene supplied.
 * OnEnable and ShowMode both clear the note and end in Refresh, which reads the stores afresh;
 * only the chosen mode is kept between calls. The two result buttons share OfferResult, which
 * hands today's line to the system and reports through a callback that may run later.
 */
#include "frontend/statistics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/game_words.h"
#include "game/daily_results.h"
#include "game/high_score_table.h"
#include "game/play_records.h"
#include "game/statistics.h"
#include "platform/os.h"
#include "platform/platform.h"

namespace twinpath {

namespace {

void SetText(Label* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}

// Null for a place past the end of the list, so a scene with fewer labels than figures just leaves
// the rest out.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

std::string StatisticsScreen::Share(int started, int cleared) {
  if (started <= 0) return "-";
  // 100.0 keeps the division in floating point: 2 cleared of 3 started is 66.67, shown as 67.
  return GameWords().Say("{percent}%", {{"percent", static_cast<long long>(std::lround(100.0 * cleared / started))}});
}

std::string StatisticsScreen::MeanTime(double seconds, int cleared) {
  if (cleared <= 0) return "-";
  // Rounded to whole seconds before the split, so the seconds part never reads 60: 239 seconds
  // over 2 clears is 119.5, which becomes 120 and shows as "2:00".
  const long mean = std::lround(seconds / cleared);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", mean / 60, mean % 60);
  return text;
}

void StatisticsScreen::OnEnable() {
  SetText(copyNote, "");
  Refresh();
}

void StatisticsScreen::ShowMode(RecordMode shown) {
  mode_ = shown;
  SetText(copyNote, "");
  Refresh();
}

void StatisticsScreen::Refresh() {
  // Without both stores nothing is touched, and the labels keep their earlier texts.
  if (services.prefs == nullptr || services.log == nullptr) return;
  const Statistics::Mode figures = Statistics(*services.prefs, *services.log).Read(mode_);
  int streak = figures.streak;
  int bestStreak = figures.bestStreak;
  const bool daily = mode_ == RecordMode::Daily;
  const std::string today = PlayRecords::Today(services);
  DailyResults results(*services.prefs, *services.log);
  // For the daily deal both streaks count days, worked out from the daily results, and replace the
  // ones read with the figures.
  if (daily) {
    streak = results.Streak(today);
    // The stored best can be missing (a damaged store) while the results it came from are kept.
    bestStreak = std::max(results.BestStreak(), streak);
  }
  const Words& words = GameWords();
  SetText(streakCaption, daily ? words.Say("Days in a row") : words.Say("Wins in a row"));
  SetText(bestStreakCaption, daily ? words.Say("Best days in a row") : words.Say("Best wins in a row"));
  // The order here must match the order of the labels in `summary`, which are filled by index.
  const int values[kSummaryRows] = {figures.played, figures.won, figures.bestScore, figures.bestLevel, streak,
                                    bestStreak};
  for (std::size_t i = 0; i < static_cast<std::size_t>(kSummaryRows); ++i) SetText(At(summary, i), words.Number(values[i]));
  for (std::size_t i = 0; i < figures.levels.size(); ++i) {
    const Statistics::Level& level = figures.levels[i];
    SetText(At(levelShares, i), Share(level.started, level.cleared));
    SetText(At(levelTimes, i), MeanTime(level.seconds, level.cleared));
  }
  const std::vector<HighScoreTable::Entry> table = HighScoreTable(*services.prefs, *services.log).Read(mode_);
  // Runs over every place of the table, not just the filled ones, so that rows left by a mode with
  // more games are overwritten.
  for (std::size_t i = 0; i < HighScoreTable::kSize; ++i) {
    const bool filled = i < table.size();
    SetText(At(tableScores, i), filled ? words.Number(table[i].score) : "-");
    SetText(At(tableLevels, i), filled ? LevelWords(table[i].level) : "");
    SetText(At(tableDates, i), filled ? words.Date(table[i].date) : "");
  }
  for (std::size_t i = 0; i < tabMarks.size(); ++i) {
    // Tabs are matched to modes by index, so `tabMarks` may not be longer than kRecordModes.
    const bool selected = kRecordModes[i] == mode_;
    if (tabMarks[i] != nullptr) tabMarks[i]->SetActive(selected);
    if (Label* caption = At(tabCaptions, i)) caption->color = selected ? selectedCaption : plainCaption;
  }
  const bool offered = daily && results.Of(today).has_value();
  if (copyButton != nullptr) copyButton->SetActive(offered);
  if (shareButton != nullptr) shareButton->SetActive(offered && services.os != nullptr && services.os->CanShare());
}

void StatisticsScreen::CopyResultButton() {
  // The texts are passed untranslated: OfferResult translates them for the note and logs the
  // refusal as given here.
  OfferResult(&Os::CopyText, WordKey("Copied!"), WordKey("Could not copy"));
}

void StatisticsScreen::ShareResultButton() {
  OfferResult(&Os::ShareText, WordKey("Shared!"), WordKey("Could not share"));
}

void StatisticsScreen::OfferResult(void (Os::*offer)(std::string_view, Os::OfferDone), std::string_view done,
                                   std::string_view refused) {
  if (services.prefs == nullptr || services.log == nullptr || services.os == nullptr) return;
  const std::string today = PlayRecords::Today(services);
  // Read again at the press, as the button's state dates from the last Refresh.
  const std::optional<DailyResults::Result> result = DailyResults(*services.prefs, *services.log).Of(today);
  if (!result) {
    services.log->Debug("Offering the daily result is ignored: no daily deal played today");
    return;
  }
  SetText(copyNote, "");
  // The answer may come after the screen has gone: the note is looked up again then.
  Ref<Label> note(copyNote);
  // The callback captures this pointer and the finished texts instead of the component, which may
  // be gone when the answer comes.
  Log* log = services.log;
  const Words& words = GameWords();
  (services.os->*offer)(DailyResults::ResultLine(today, *result, words),
                        [note, log, done = words.Say(done), refused = words.Say(refused),
                         because = std::string(refused)](Os::Offer outcome) {
                          if (outcome == Os::Offer::Refused) log->Debug("Offering the daily result: " + because);
                          if (Label* label = note.get()) {
                            label->text = outcome == Os::Offer::Done      ? done
                                          : outcome == Os::Offer::Refused ? refused
                                                                          : "";
                          }
                        });
}

}  // namespace twinpath
