/*
 * Builds the sentences for pictures, cells, events and popups from whole patterns with named
 * slots, filled through GameWords. EventWords chooses a pattern by the event's kind and leaves the
 * names to PictureWords and CellWords. Nothing is kept between calls, so the caller brings the
 * earlier score. An empty result tells GameVoice to stay silent.
 */
#include "frontend/voice/voice_words.h"

#include <string_view>

#include "frontend/motion/level_rule.h"
#include "platform/platform.h"

namespace twinpath {

namespace {

// A title that ends a sentence itself ("Level Complete!", "Enjoying TwinPath?") needs no full stop.
bool EndsInAMark(std::string_view title) {
  // The last three are the full-width stop, exclamation and question marks; they take several
  // bytes each in UTF-8, so the ending is compared as a string, not as one char.
  for (std::string_view mark : {".", "!", "?", "\u3002", "\uFF01", "\uFF1F"}) {
    // The length test comes first: on a shorter title the unsigned subtraction would wrap round
    // and substr would throw.
    if (title.size() >= mark.size() && title.substr(title.size() - mark.size()) == mark) return true;
  }
  return false;
}

}  // namespace

std::string PictureWords(const PictureNames& names, int picture) {
  if (picture < 0 || picture >= static_cast<int>(names.size())) return GameWords().Say("empty");
  return GameWords().Say(names[static_cast<std::size_t>(picture)]);
}

std::string CellWords(const PictureNames& names, int picture, Point cell) {
  // Cells count from 0 and speech from 1: x 4, y 2 is said as row 3, column 5.
  return GameWords().Say("{picture}, row {row}, column {column}",
                         {{"picture", PictureWords(names, picture)}, {"row", cell.y + 1}, {"column", cell.x + 1}});
}

std::string EventWords(const PictureNames& names, const GameEvent& event, int scoreBefore) {
  const Words& words = GameWords();
  using Kind = GameEvent::Kind;
  switch (event.kind) {
    case Kind::LevelStarted: return RuleTitle(event.level);
    case Kind::PairMatched:
      return words.SayCount("{picture} and {picture}, {n} point", "{picture} and {picture}, {n} points",
                            event.score - scoreBefore, {{"picture", PictureWords(names, event.firstPicture)}});
    case Kind::PairRefused:
      if (event.refusal == GameEvent::Refusal::OtherPicture) {
        return words.Say("Not a pair: {first} and {second}", {{"first", PictureWords(names, event.firstPicture)},
                                                              {"second", PictureWords(names, event.secondPicture)}});
      }
      // With no tile counted in the way, the number of turns is given as the reason.
      if (event.tilesInTheWay <= 0) return words.Say("No way: one turn too many");
      return words.SayCount("No way: {n} tile in the way", "No way: {n} tiles in the way", event.tilesInTheWay);
    case Kind::HintShown:
      // A hint whose first tile is gone arrives with picture -1.
      if (event.firstPicture < 0) return words.Say("No pair to hint");
      return words.Say("Hint: {first} and {second}",
                       {{"first", CellWords(names, event.firstPicture, event.first)},
                        {"second", CellWords(names, event.secondPicture, event.second)}});
    case Kind::Shuffled: return words.Say("Tiles shuffled");
    case Kind::Undone: return words.Say("Match taken back");
    case Kind::NewBest: return words.Say("New best!");
    case Kind::CursorMoved: return CellWords(names, event.firstPicture, event.first);
    case Kind::TimeLeft: return words.SayCount("{n} second left", "{n} seconds left", event.secondsLeft);
    case Kind::CountsChanged:
    case Kind::EndingShown:  // its popup says it, as it shows
    case Kind::GameEnded: return {};
  }
  return {};
}

std::string PopupWords(const std::string& title, const std::vector<std::string>& choices) {
  const Words& words = GameWords();
  if (choices.empty()) return title;
  std::string list = choices.front();
  for (std::size_t i = 1; i < choices.size(); ++i) {
    // Grows the list one choice at a time through a pattern, so the separator is part of the
    // translatable text: "Resume", then "Resume, Restart", then "Resume, Restart, Main Menu".
    list = words.Say("{list}, {choice}", {{"list", list}, {"choice", choices[i]}});
  }
  if (title.empty()) return words.Say("Choices: {choices}", {{"choices", list}});
  if (EndsInAMark(title)) return words.Say("{title} Choices: {choices}", {{"title", title}, {"choices", list}});
  return words.Say("{title}. Choices: {choices}", {{"title", title}, {"choices", list}});
}

}  // namespace twinpath
