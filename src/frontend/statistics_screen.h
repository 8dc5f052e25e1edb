#pragma once

#include <string>
#include <vector>

#include "game/record_mode.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace twinpath {

// The statistics screen of the main menu: for one mode at a time (a tab each) the games played and
// won, the best score and level, the streak and its best (wins in a row; days in a row for the daily
// deal), per level the share of the games that started it that cleared it and the mean time of a
// clear, and the mode's ten best games. On the daily tab, "Copy result" puts today's result line on
// the clipboard, and "Share" offers it to a phone's share sheet. The scene makes the labels; this fills them each time the screen or a tab is shown.
class StatisticsScreen : public Component {
 public:
  static constexpr int kSummaryRows = 6;

  // Filled by the scene.
  Services services;
  std::vector<Label*> summary;  // played, won, best score, best level, streak, best streak
  Label* streakCaption = nullptr;
  Label* bestStreakCaption = nullptr;
  std::vector<Label*> levelShares;  // one per level
  std::vector<Label*> levelTimes;
  std::vector<Label*> tableScores;  // one per place of the ten best
  std::vector<Label*> tableLevels;
  std::vector<Label*> tableDates;
  // The selected tab's filled pill, one per mode's tab in the order of kRecordModes, and each tab's
  // caption, drawn in `selectedCaption` on the filled pill.
  std::vector<GameObject*> tabMarks;
  std::vector<Label*> tabCaptions;
  Color selectedCaption{1.0f, 1.0f, 1.0f, 1.0f};
  Color plainCaption{0.11f, 0.20f, 0.25f, 1.0f};
  GameObject* copyButton = nullptr;
  GameObject* shareButton = nullptr;  // shown only where the system has a share sheet
  Label* copyNote = nullptr;

  void OnEnable() override;
  void ShowMode(RecordMode shown);
  void CopyResultButton();
  void ShareResultButton();
  RecordMode mode() const { return mode_; }

  // "75%" of started levels cleared; "-" for a level never started.
  static std::string Share(int started, int cleared);
  // "1:05", the mean time of a clear; "-" for a level never cleared.
  static std::string MeanTime(double seconds, int cleared);

 private:
  void Refresh();
  // Today's result line, offered by `offer`; the note under the buttons tells how it went.
  // `done` and `refused` are the catalog's texts for the outcome.
  void OfferResult(void (Os::*offer)(std::string_view, Os::OfferDone), std::string_view done, std::string_view refused);
  RecordMode mode_ = RecordMode::Normal;
};

}  // namespace twinpath
