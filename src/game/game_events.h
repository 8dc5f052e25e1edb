#pragma once

#include <vector>

#include "board/point.h"

namespace twinpath {

// How a game ended for good: the moment the records (statistics, the ten best, streaks, the daily
// results) take it, once. A dead end is one only when the player does not rescue it.
enum class GameEnd { Won, TimedOut, DeadEnd, GivenUp };

// Where the game's record stood when an ending showed: the record of the game's own mode before this
// game, whether there was one, and whether the score beat it.
struct RecordStanding {
  int before = 0;
  bool hadRecord = false;
  bool beaten = false;
  // No record yet and a score to set one: a first game, told in its own words.
  bool first = false;
};

// What happened in the game, as numbers and ids, never as text: labels are translated, and motion,
// records, sound, analytics and the announcer all read the same facts from here.
struct GameEvent {
  enum class Kind {
    LevelStarted,  // a level was dealt, or a saved one continued (`continued`)
    PairMatched,   // `first` and `second` were taken off the board
    PairRefused,   // a tap on `second` made no pair with `first`, for `refusal`
    Shuffled,      // the remaining tiles were rearranged, by the player or automatically
    HintShown,     // `first` and `second` show the hint look
    Undone,        // the last match came back
    CountsChanged, // hints or shuffles were granted (a rewarded video)
    EndingShown,   // an ending's popup shows (`ending`), with `standing` for the game's record
    NewBest,       // after EndingShown, when a game's end beat its mode's record or set the first one
    GameEnded,     // the game ended for good (`end`)
    CursorMoved,   // the keyboard cursor is on `first`
    TimeLeft,      // a timed level's clock passed `secondsLeft` (60, 30, 10)
  };
  enum class Refusal { None, OtherPicture, NoWay };
  // The endings whose popup shows, as the game controller names them.
  enum class Ending { None, LevelComplete, Victory, TimedOut, NoShuffle };

  Kind kind = Kind::LevelStarted;
  // The game as it stands after the event.
  int level = 0;
  int score = 0;
  int hints = 0;
  int shuffles = 0;
  int undosLeft = 0;
  bool canUndo = false;  // a match to take back and an undo to do it with

  Point first;   // board coordinates
  Point second;
  // The pictures on `first` and `second` (matched, refused, hinted, under the cursor); -1: none.
  int firstPicture = -1;
  int secondPicture = -1;
  // A refusal for NoWay: the tiles on the way with the fewest turns (0: free, but a turn too many).
  int tilesInTheWay = 0;
  int secondsLeft = 0;
  Refusal refusal = Refusal::None;
  bool continued = false;
  Ending ending = Ending::None;
  GameEnd end = GameEnd::Won;
  RecordStanding standing;
};

class GameListener {
 public:
  virtual ~GameListener() = default;
  virtual void Heard(const GameEvent& event) = 0;
};

// The listeners of one game, told in the order they were added.
class GameEvents {
 public:
  void Add(GameListener* listener);
  void Remove(GameListener* listener);
  void Tell(const GameEvent& event) const;

 private:
  std::vector<GameListener*> listeners_;
};

}  // namespace twinpath
