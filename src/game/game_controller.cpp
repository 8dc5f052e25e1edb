#include "game/game_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "ads/ad_manager.h"
#include "board/blocked_route.h"
#include "board/board.h"
#include "frontend/sound/audio_controller.h"
#include "game/daily_deal.h"
#include "game/game_screens.h"
#include "game/high_score_table.h"
#include "platform/platform.h"

namespace twinpath {

namespace {
constexpr int kRows = 8;
constexpr int kColumns = 15;
constexpr int kPictures = 30;
constexpr int kStartingHints = 3;
constexpr int kStartingShuffles = 3;
constexpr int kPointsPerSecondLeft = 2;

// The counters have no upper bound of their own, and a continued record may start them at the edge of
// the integer range: there they stop rather than wrap round (a wrapped level would turn a victory
// into a level 1 completion).
int AddClamped(int value, double delta) {
  const double sum = static_cast<double>(value) + delta;
  if (std::isnan(sum)) return value;
  if (sum >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (sum <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
}  // namespace

// ---- Starting games and levels ----

void GameController::StartGame(int lvl) { BeginLevel(lvl, /*timer=*/false); }

void GameController::StartGameTimer(int lvl) {
  timeCount = GameMode::Timer(relaxedTimer_).secondsPerLevel();
  BeginLevel(lvl, /*timer=*/true);
}

void GameController::BeginLevel(int lvl, bool timer) {
  // The level's start in the figures and the saved game of its deal: one write when the deal is whole.
  PreferencesBatch batch(*services.prefs);
  WatchBoard();
  level = lvl;
  SetEnding(Ending::None);
  for (Cover lifted : {Cover::Menu, Cover::Pause, Cover::Leaving}) SetCovered(lifted, false);
  // The timer bit follows the level's start; a daily deal is a normal-mode game and stays one.
  isTimerMode = timer;
  if (timer) dailyDate_.reset();
  if (!timer) relaxedTimer_ = false;
  undo.StartLevel();
  records_.LevelStarted(services, recordMode(), level);
  UseDailyDeal(mode().daily());
  menu->UpdateLevel();
  gameBoard->Initialize(kRows, kColumns, kPictures);
  ShowBoard(true);
  Tell(GameEvent::Kind::LevelStarted);
}

void GameController::ResetForNewGame() {
  score = 0;
  timeCount = TIME_EACH_LEVEL;
  hintCount = kStartingHints;
  shuffleCount = kStartingShuffles;
  records_.GameStarted();
}

GameMode GameController::mode() const {
  if (dailyDate_) return GameMode::Daily(*dailyDate_);
  return isTimerMode ? GameMode::Timer(relaxedTimer_) : GameMode::Normal();
}

GameMode GameController::SavedMode(const GameStateData& data, const Preferences& prefs) {
  if (!data.isTimer) return GameMode::Normal();
  return GameMode::Timer(prefs.GetInt(kSavedRelaxedKey, 0) == 1);
}

void GameController::SetMode(const GameMode& mode) {
  isTimerMode = mode.timer();
  relaxedTimer_ = mode.relaxed();
  if (mode.daily()) {
    dailyDate_ = mode.date();
  } else {
    dailyDate_.reset();
  }
}

void GameController::OpenGame(GameEnd how) {
  if (gameOpen_) EndForGood(ending_ == Ending::NoShuffle ? GameEnd::DeadEnd : how);
  gameOpen_ = true;
  endedForGood_ = false;
  recordBeforeGame_.reset();
  storedThisGame_ = 0;
  standing_ = {};
}

void GameController::SavedGameGivenUp(const GameStateData& saved) {
  // Never on screen (Continue would have opened it): only its mode is known, and that is enough.
  records_.GameGivenUp(services, SavedMode(saved, *services.prefs).records());
}

void GameController::NewGame() {
  OpenGame(GameEnd::GivenUp);
  ResetForNewGame();
  SetMode(GameMode::Normal());
  RecordBeforeGame();
  StartGame(1);
}

void GameController::NewDailyGame(const std::string& date) {
  OpenGame(GameEnd::GivenUp);
  ResetForNewGame();
  SetMode(GameMode::Daily(date));
  RecordBeforeGame();
  StartGame(1);
}

void GameController::UseDailyDeal(bool daily) {
  if (daily) {
    dailyRandom_.Seed(DailySeed(mode().date(), level));
    if (!dailyRandomInUse_) otherRandom_ = gameBoard->randomSource;
    gameBoard->randomSource = &dailyRandom_;
  } else if (dailyRandomInUse_) {
    gameBoard->randomSource = otherRandom_;
  }
  dailyRandomInUse_ = daily;
  gameBoard->provenDeals = daily;
}

void GameController::NewGameTimer() {
  OpenGame(GameEnd::GivenUp);
  ResetForNewGame();
  SetMode(GameMode::Timer(services.prefs->GetInt(kRelaxedTimerKey, 0) == 1));
  RecordBeforeGame();
  StartGameTimer(1);
}

// Restarts the mode being played: the menus keep the time bar's frame as it was, so switching a
// normal game to timer mode here would run a countdown the player cannot see. A daily deal restarts
// as the same day's deal. The game it replaces ends for good, given up unless it had ended already.
void GameController::RestartGame() {
  OpenGame(GameEnd::GivenUp);
  ResetForNewGame();
  RecordBeforeGame();
  if (isTimerMode) {
    StartGameTimer(1);
  } else {
    StartGame(1);
  }
}

void GameController::NextLevel() {
  level = AddClamped(level, 1);
  shuffleCount = AddClamped(shuffleCount, 1);
  hintCount = AddClamped(hintCount, 1);
  if (isTimerMode) {
    StartGameTimer(level);
  } else {
    StartGame(level);
  }
}

bool GameController::LoadFromGameStateData(const GameStateData& data) {
  // A record that would break the board is refused before anything of the running game changes.
  const GameMode saved = SavedMode(data, *services.prefs);
  if (!data.Validate(BoardState::kPictureCount, *services.log, saved.secondsPerLevel())) {
    return false;
  }
  // The saved game takes the place of the game on screen, if any: that one ends for good first.
  OpenGame(GameEnd::GivenUp);
  level = data.level;
  score = data.score;
  // A count below zero (a reload may have spent a shuffle the record did not have) reads as none.
  if (data.shufflecount < 0 || data.hintcount < 0) {
    services.log->Debug("Saved game: a count below zero reads as 0 (hints " + std::to_string(data.hintcount) +
                        ", shuffles " + std::to_string(data.shufflecount) + ")");
  }
  shuffleCount = std::max(data.shufflecount, 0);
  hintCount = std::max(data.hintcount, 0);
  timeCount = data.timeRemain;
  SetMode(saved);
  RecordBeforeGame();
  UseDailyDeal(false);
  WatchBoard();
  SetEnding(Ending::None);
  for (Cover lifted : {Cover::Menu, Cover::Pause, Cover::Leaving}) SetCovered(lifted, false);
  if (data.loadNextLevel) {
    NextLevel();
  } else {
    // The matches are not saved, so a continued level has nothing to undo; the undos left are kept
    // beside the record.
    undo.StartLevel();
    undo.KeepUndosLeft(services.prefs->GetInt(kSavedUndosKey, UndoHistory::kUndosPerLevel));
    records_.LevelContinued();
    menu->UpdateLevel();
    Tell(GameEvent::Kind::LevelStarted);
    // The layout passed the same check in Validate, so the rebuild is not refused. A board with no
    // move and no shuffle left shows its dead end from here.
    gameBoard->InitializeLoadedGame(data.rowCount, data.collumCount, data.boardData);
  }
  ShowBoard(true);
  return true;
}

void GameController::ResetGame() {
  hintCount = 0;
  shuffleCount = 0;
  score = 0;
  timeCount = TIME_EACH_LEVEL;
  isTimerMode = false;
}

// ---- Per frame ----

void GameController::Update() {
  // A full-window ad covers play whatever screen is under it.
  if (const bool ad = AdManager::CoversScreen(); ad != CoveredBy(Cover::Ad)) SetCovered(Cover::Ad, ad);
  // The back key first, so that a pause it makes already stops this frame's countdown.
  if (services.input->KeyReleasedThisFrame(Key::Escape)) {
    if (CoveredBy(Cover::Ad)) {
      // The back key closes what covers the screen first: the ad, never the game beneath it.
      AdManager::CloseFullScreenAd();
    } else if (menu->IsInGame()) {
      // Over an ending's popup the game is over: toggling the pause there would start play again
      // beneath it, and in timer mode run the clock out on a finished level and delete its saved game.
      if (!EndingAlreadyShown("The back key")) menu->PauseButton();
    } else if (menu->CloseTopMenuScreen()) {
      // Only the bare main menu leaves the game.
    } else if (services.os->Kind() == PlatformKind::Android) {
      services.os->SendToBackground();
    } else {
      services.os->Quit();
    }
  }
  if (isPlaying) records_.Played(PlayedThisFrame());
  if (isPlaying && isTimerMode) {
    const float before = timeCount;
    timeCount -= PlayedThisFrame();
    TellTimeLeft(before);
    if (timeCount <= 0.0f) {
      timeCount = 0.0f;
      // The last pair was matched in time: the level is complete, and its step ends it.
      if (!BoardCleared()) OnTimedOut();
    }
  }
}

double GameController::Now() const { return services.clock != nullptr ? services.clock->MonotonicSeconds() : 0.0; }

float GameController::PlayedThisFrame() const {
  const float frame = services.input->FrameDuration();
  const double since = Now() - playableSince_;
  // Within a millisecond the whole frame was playable (the clocks round differently).
  if (since >= static_cast<double>(frame) - 1e-3) return frame;
  return since > 0.0 ? static_cast<float>(since) : 0.0f;
}

void GameController::SetCovered(Cover by, bool covered) {
  cover_.Set(by, covered);
  const bool wasPlaying = isPlaying;
  isPlaying = !cover_.Any();
  if (isPlaying && !wasPlaying) playableSince_ = Now();
}

void GameController::ShowingMainMenu() {
  // A saved game is continued later; a lost one left without a rescue, and a daily deal (never
  // saved), end here.
  if (gameOpen_ && (ending_ == Ending::NoShuffle || !mode().saved())) {
    EndForGood(ending_ == Ending::NoShuffle ? GameEnd::DeadEnd : GameEnd::GivenUp);
  }
  // A game left in the saved game is no longer on screen: Continue opens it again.
  gameOpen_ = false;
  SetCovered(Cover::Menu, true);
  for (Cover lifted : {Cover::Pause, Cover::Leaving}) SetCovered(lifted, false);
}

void GameController::SetEnding(Ending ending) {
  ending_ = ending;
  SetCovered(Cover::Ending, ending != Ending::None);
  // The ending's popup takes the place of the pause popup: one popup at a time.
  if (ending != Ending::None) SetCovered(Cover::Pause, false);
}

void GameController::OnApplicationFocus(bool focused) {
  SetCovered(Cover::Away, !focused);
  if (focused || gameBoard == nullptr || CoveredBy(Cover::Menu) || CoveredBy(Cover::Leaving)) return;
  // Saved as it stands, time left included: the window may be closing, and the steps still pending
  // from the last match (its slide, the dead-end check) run first.
  FinishPendingSteps();
  if (ending_ == Ending::None && !Paused() && menu->IsInGame()) menu->PauseButton();
  SaveGameState();
}

void GameController::OnDestroy() {
  if (Board* watched = watchedBoard_.get()) watched->RemoveWatcher(this);
  // What the main menu would end, the window closing ends too; a saved game waits for Continue.
  if (gameOpen_ && services.prefs != nullptr && (ending_ == Ending::NoShuffle || !mode().saved())) {
    EndForGood(ending_ == Ending::NoShuffle ? GameEnd::DeadEnd : GameEnd::GivenUp);
  }
}

void GameController::WatchBoard() {
  if (gameBoard == nullptr || watchedBoard_.get() == gameBoard) return;
  if (Board* before = watchedBoard_.get()) before->RemoveWatcher(this);
  gameBoard->AddWatcher(this);
  watchedBoard_ = Ref<Board>(gameBoard);
}

bool GameController::BoardCleared() const { return gameBoard != nullptr && gameBoard->remainingBoxes.empty(); }

// ---- Events from the board ----

void GameController::BeforeMatch() { undo.Record(gameBoard->state, score, !gameBoard->MatchStepsPending()); }

void GameController::OnMatchSuccess() {
  score = AddClamped(score, 10);
  GameEvent event = EventOf(GameEvent::Kind::PairMatched);
  event.first = matchedPair_[0];
  event.second = matchedPair_[1];
  event.firstPicture = matchedPictures_[0];
  event.secondPicture = matchedPictures_[1];
  events_.Tell(event);
}

// The board names the pair before it adds the points; the event waits for the score.
void GameController::Matched(Box& first, Box& second) {
  matchedPair_ = {first.pos, second.pos};
  matchedPictures_ = {first.boxID, second.boxID};
}

void GameController::Refused(Box& first, Box& second, bool samePicture) {
  GameEvent event = EventOf(GameEvent::Kind::PairRefused);
  event.first = first.pos;
  event.second = second.pos;
  event.refusal = samePicture ? GameEvent::Refusal::NoWay : GameEvent::Refusal::OtherPicture;
  event.firstPicture = first.boxID;
  event.secondPicture = second.boxID;
  if (samePicture && gameBoard != nullptr) {
    const std::optional<BlockedRoute> route = FindBlockedRoute(gameBoard->state, first.pos, second.pos);
    if (route) event.tilesInTheWay = static_cast<int>(route->blockers.size());
  }
  events_.Tell(event);
}

void GameController::OnLevelEnd() {
  if (EndingAlreadyShown("The level end")) return;
  // The level's figures, and at the last level the saved game, the record and the game's end: one write.
  PreferencesBatch batch(*services.prefs);
  records_.LevelCleared(services, recordMode(), level);
  // In double, so that no time left (a float up to 3.4e38) can overflow the bonus on its way.
  if (isTimerMode) score = AddClamped(score, kPointsPerSecondLeft * std::trunc(static_cast<double>(timeCount)));
  if (level >= kLastLevel) {
    OnVictory();
  } else {
    OnCompletedLevel();
  }
}

// ---- Endings ----

void GameController::OnCompletedLevel() {
  AudioController::PlaySFX("sfx_win");
  AdManager::ShowInterstitial();
  SetEnding(Ending::LevelComplete);
  ShowBoard(true);
  // A level's end reads no record (the game goes on): the standing uses the record read at the start.
  standing_ = StandingAgainst(recordBeforeGame_.value_or(0));
  menu->UpdatePopupScore(score, 0);
  TellEnding();
  menu->ShowComplete();
}

void GameController::OnVictory() {
  // The last level is done and the game is over: nothing is left to continue.
  DeleteGameState();
  AudioController::PlaySFX("sfx_win");
  SetEnding(Ending::Victory);
  ShowBoard(true);
  const int previousHighScore = HighScoreStep();
  EndForGood(GameEnd::Won);
  menu->UpdatePopupScore(score, previousHighScore);
  TellEnding();
  menu->ShowWin();
}

void GameController::OnTimedOut() {
  if (EndingAlreadyShown("The time-out")) return;
  EndLostGame(Ending::TimedOut, &GameScreens::ShowTimedOutPopup);
}

void GameController::OnNoShuffle() {
  if (EndingAlreadyShown("The dead end")) return;
  EndLostGame(Ending::NoShuffle, &GameScreens::ShowNoShufflePopup);
}

// A lost game: the saved game goes, the record may be beaten, and the ending's popup shows. A time-out
// is the game's end; a dead end is one only once the player leaves it without a rescue.
void GameController::EndLostGame(Ending ending, void (GameScreens::*showPopup)()) {
  PreferencesBatch batch(*services.prefs);
  DeleteGameState();
  AudioController::PlaySFX("sfx_lose");
  AdManager::ShowInterstitial();
  SetEnding(ending);
  ShowBoard(true);
  const int previousHighScore = HighScoreStep();
  if (ending == Ending::TimedOut) EndForGood(GameEnd::TimedOut);
  menu->UpdatePopupScore(score, previousHighScore);
  TellEnding();
  (menu->*showPopup)();
}

// One ending per game until the player acts on it: a match's step still pending, or the clock
// running out meanwhile, must not show a second popup over the first, play a second sound or
// rewrite the labels.
bool GameController::EndingAlreadyShown(const char* event) {
  if (ending_ == Ending::None) return false;
  services.log->Debug(std::string(event) + " is ignored: the game has ended and its popup is up");
  return true;
}

std::string GameController::HighScoreKey(bool timerMode) {
  return HighScoreKey(timerMode ? RecordMode::Timer : RecordMode::Normal);
}

std::string GameController::HighScoreKey(RecordMode records) { return "Highscore" + std::string(RecordModeName(records)); }

int GameController::RecordBeforeGame() {
  if (!recordBeforeGame_) {
    const GameMode now = mode();
    // A daily deal is a normal game on a deal of its own: its record is its own table's best.
    recordBeforeGame_ = now.saved() ? services.prefs->GetInt(HighScoreKey(now.records()), 0)
                                    : records_.BestScore(services, now.records());
  }
  return *recordBeforeGame_;
}

RecordStanding GameController::StandingAgainst(int before) const {
  RecordStanding standing;
  standing.before = before;
  standing.hadRecord = before > 0;
  standing.beaten = standing.hadRecord && score > before;
  standing.first = !standing.hadRecord && score > 0;
  return standing;
}

// Stores the score when it beats the mode's record (the "Highscore" key of its mode; the daily deal's
// record is its table, written when the game ends for good); returns the record from before this
// game, which is what the popup shows.
int GameController::HighScoreStep() {
  const int previous = RecordBeforeGame();
  standing_ = StandingAgainst(previous);
  const GameMode now = mode();
  if (now.saved()) {
    Preferences& prefs = *services.prefs;
    // A rescued game may have stored its first ending's score already: the record never goes down.
    if (score > previous && score > storedThisGame_) {
      prefs.SetInt(HighScoreKey(now.records()), score);
      storedThisGame_ = score;
    }
  }
  return previous;
}

void GameController::EndForGood(GameEnd how) {
  if (endedForGood_) return;
  endedForGood_ = true;
  // Every record the end changes is written in one go.
  PreferencesBatch batch(*services.prefs);
  gameOpen_ = false;
  const GameMode now = mode();
  // A daily deal is filed under its own date, even when it ends after midnight.
  const std::string date = now.daily() ? now.date() : PlayRecords::Today(services);
  if (how == GameEnd::GivenUp) {
    records_.GameGivenUp(services, now.records());
  } else {
    records_.GameEnded(services, now.records(), score, level, how == GameEnd::Won, date);
  }
  if (now.daily()) {
    records_.DailyEnded(services, now.date(), {level, score, records_.shufflesUsed()});
  }
  GameEvent event = EventOf(GameEvent::Kind::GameEnded);
  event.end = how;
  events_.Tell(event);
}

// ---- Events ----

GameEvent GameController::EventOf(GameEvent::Kind kind) const {
  GameEvent event;
  event.kind = kind;
  event.level = level;
  event.score = score;
  event.hints = hintCount;
  event.shuffles = shuffleCount;
  event.undosLeft = undo.undosLeft();
  event.canUndo = undo.undosLeft() > 0 && !undo.empty();
  event.ending = ending_;
  event.standing = standing_;
  return event;
}

void GameController::Tell(GameEvent::Kind kind) { events_.Tell(EventOf(kind)); }

void GameController::TellPair(GameEvent::Kind kind, Point first, Point second) {
  GameEvent event = EventOf(kind);
  event.first = first;
  event.second = second;
  event.firstPicture = PictureAt(first);
  event.secondPicture = PictureAt(second);
  events_.Tell(event);
}

int GameController::PictureAt(Point cell) const {
  if (gameBoard == nullptr || !gameBoard->state.Inside(cell)) return -1;
  return gameBoard->state.PictureAt(cell);
}

// The moments a player watching the time bar would notice: a minute, half of it, the last ten seconds.
void GameController::TellTimeLeft(float before) {
  for (const int mark : {60, 30, 10}) {
    if (before > static_cast<float>(mark) && timeCount <= static_cast<float>(mark)) {
      GameEvent event = EventOf(GameEvent::Kind::TimeLeft);
      event.secondsLeft = mark;
      events_.Tell(event);
    }
  }
}

void GameController::TellEnding() {
  Tell(GameEvent::Kind::EndingShown);
  // A level's end stores no record, so it announces none.
  if (ending_ != Ending::LevelComplete && (standing_.beaten || standing_.first)) Tell(GameEvent::Kind::NewBest);
}

void GameController::CursorMoved(Point cell) { TellPair(GameEvent::Kind::CursorMoved, cell, cell); }

void GameController::GrantShuffles(int shuffles) {
  if (shuffles <= 0) return;
  shuffleCount = AddClamped(shuffleCount, shuffles);
  Tell(GameEvent::Kind::CountsChanged);
}

// ---- Player actions ----

bool GameController::RefusedWhileSettling(const char* action) {
  if (gameBoard == nullptr || !gameBoard->IsSettling()) return false;
  services.log->Debug(std::string(action) + " is ignored: the last match or shuffle is still playing out");
  return true;
}

bool GameController::HintShowing() const {
  const Box* first = gameBoard->hint1.get();
  const Box* second = gameBoard->hint2.get();
  if (first == nullptr && second == nullptr) return false;
  return (first == nullptr || first->ShowsHint()) && (second == nullptr || second->ShowsHint());
}

void GameController::ShowHint() {
  if (hintCount <= 0) return;
  if (RefusedWhileSettling("Hint")) return;
  if (HintShowing()) {
    services.log->Debug("Hint is ignored: the pair it showed is still showing");
    return;
  }
  hintCount -= 1;
  // The pair found last may already be gone (matched, cleared); only a live tile takes the look.
  Box* first = gameBoard->hint1.get();
  Box* second = gameBoard->hint2.get();
  if (first != nullptr) first->OnHint();
  if (second != nullptr) second->OnHint();
  TellPair(GameEvent::Kind::HintShown, first != nullptr ? first->pos : Point{-1, -1},
           second != nullptr ? second->pos : Point{-1, -1});
}

void GameController::ShuffleBoard() {
  if (shuffleCount <= 0 || RefusedWhileSettling("Shuffle")) return;
  SpendAndShuffle();
}

void GameController::SpendAndShuffle() {
  if (shuffleCount <= 0) return;
  shuffleCount -= 1;
  undo.Forget();
  records_.ShuffleUsed();
  gameBoard->ShuffleBoxes();
  gameBoard->SettleAfterShuffle();
  Tell(GameEvent::Kind::Shuffled);
}

void GameController::AutoMatch() {
  if (RefusedWhileSettling("Auto-match")) return;
  gameBoard->CheckMatch(gameBoard->hint1.get(), gameBoard->hint2.get());
}

void GameController::UndoMatch() {
  const char* refusal = nullptr;
  if (!isPlaying) {
    refusal = "the game is not being played";
  } else if (undo.undosLeft() <= 0) {
    refusal = "no undo is left in this level";
  } else if (undo.empty()) {
    refusal = "there is no match to take back since the level started or the last shuffle";
  } else if (gameBoard->MatchStepsPending()) {
    refusal = "the last match has not settled yet";
  }
  if (refusal != nullptr) {
    services.log->Debug(std::string("Undo is ignored: ") + refusal);
    return;
  }
  std::optional<UndoHistory::Step> step = undo.TakeLast();
  if (!gameBoard->RestoreState(step->board)) return;
  score = step->score;
  undo.SpendUndo();
  SaveGameState();
  Tell(GameEvent::Kind::Undone);
}

bool GameController::PauseGame() {
  const bool pause = !Paused();
  SetCovered(Cover::Pause, pause);
  ShowBoard(!pause);
  return isPlaying;
}

void GameController::SpendShuffle() {
  shuffleCount = AddClamped(shuffleCount, -1);
  undo.Forget();
  records_.ShuffleUsed();
  Tell(GameEvent::Kind::Shuffled);
}

// The dead end is reopened: the game goes on and has not ended.
void GameController::VideoRescue() {
  if (shuffleCount <= 0) shuffleCount = 1;
  // The rescue's shuffle is owed whatever is still playing out.
  SpendAndShuffle();
  // Play goes on once nothing else covers it: a video's card still up keeps the clock stopped.
  SetEnding(Ending::None);
  ShowBoard(true);
}

// ---- The saved game ----

void GameController::SaveGameState() {
  if (EndingAlreadyShown("A save")) return;
  StoreGameState();
}

void GameController::SaveOnLeaving() {
  FinishPendingSteps();
  if (ending_ == Ending::TimedOut || ending_ == Ending::NoShuffle || ending_ == Ending::Victory) return;
  StoreGameState();
}

void GameController::FinishPendingSteps() {
  if (gameBoard != nullptr) gameBoard->FinishPendingSteps();
}

void GameController::StoreGameState() {
  if (!mode().saved()) return;
  GameStateData record;
  record.level = level;
  record.hintcount = hintCount;
  record.shufflecount = shuffleCount;
  record.score = score;
  record.isTimer = isTimerMode;
  record.timeRemain = timeCount;
  record.rowCount = gameBoard->rowReal;
  record.collumCount = gameBoard->collumReal;
  // Whether a board is stored follows the list of tiles alone: an emptied list is a finished level.
  if (!gameBoard->remainingBoxes.empty()) {
    record.loadNextLevel = false;
    record.boardData.reserve(static_cast<std::size_t>(record.rowCount) *
                             static_cast<std::size_t>(record.collumCount));
    for (int y = 0; y < gameBoard->rowReal; ++y) {
      for (int x = 0; x < gameBoard->collumReal; ++x) {
        const Box* box = gameBoard->data(x + 2, y + 2).get();
        record.boardData.push_back(box != nullptr ? box->boxID : -1);
      }
    }
  } else {
    record.loadNextLevel = true;
  }
  // Beside the record rather than in it, so the record keeps exactly its ten members; both in one write.
  PreferencesBatch batch(*services.prefs);
  services.prefs->SetInt(kSavedUndosKey, undo.undosLeft());
  services.prefs->SetInt(kSavedRelaxedKey, relaxedTimer_ ? 1 : 0);
  services.prefs->SetString(kSavedGameKey, record.ToString());
}

void GameController::DeleteGameState() {
  if (!mode().saved()) return;
  services.prefs->SetString(kSavedGameKey, "");
}

void GameController::ShowBoard(bool shown) {
  if (gameBoard != nullptr) gameBoard->gameObject().SetActive(shown);
}

}  // namespace twinpath
