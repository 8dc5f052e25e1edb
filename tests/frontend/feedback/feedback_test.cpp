// The small motions that answer the player, on an engine advanced frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/effects/lean_floating.h"
#include "frontend/feedback/button_dip.h"
#include "frontend/feedback/grey_when_spent.h"
#include "frontend/feedback/popup_scale_in.h"
#include "frontend/feedback/rest_pose.h"
#include "frontend/feedback/score_punch.h"
#include "frontend/feedback/still_under_popups.h"
#include "frontend/feedback/tile_looks.h"
#include "frontend/feedback/time_bar_colour.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// Each test builds a few objects on its own engine, attaches the component under test, steps
// frames of a hundredth of a second and reads scales, positions and colours back. FeedbackTest
// supplies the engine and the clock; StillnessTest and TileLooksTest add a ready scene and wake it
// in their constructors. The score and round-button tests play no game: they tell events through a
// GameController and look at the component straight afterwards. A check with no frame before it
// demands an immediate reaction, while one after a single frame allows a component that looks once
// per frame.
constexpr float kStep = 0.01f;

class FeedbackTest : public ::testing::Test {
 protected:
  // Rounds to the nearest whole number of frames: adding 0.5 before the cut keeps a quotient such
  // as 29.9999 at 30 frames instead of 29. Less than half a step runs no frame.
  void Advance(float seconds) {
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Frame(kStep);
  }

  // Lives in the base class so that it is already built when the member initialisers of the
  // derived fixtures create objects on it.
  Engine engine;
};

TEST_F(FeedbackTest, ButtonDipsAndSpringsBackToExactlyFullSize) {
  GameObject& button = engine.CreateObject("Button");
  ButtonDip& dip = button.AddComponent<ButtonDip>();
  engine.RunPendingAwake();
  dip.Play();
  Advance(ButtonDip::kSeconds);
  EXPECT_NEAR(button.localScale.x, ButtonDip::kDepth, 1e-3f) << "at the bottom of the dip";
  // The way down and the way back take kSeconds each, so the second press lands halfway through
  // the return, with the button still below full size.
  Advance(ButtonDip::kSeconds * 0.5f);
  dip.Play();  // pressed again before it was back
  EXPECT_EQ(button.localScale, (Vec3{1.0f, 1.0f, 1.0f})) << "a new dip starts from full size";
  // Five frames more than the dip needs, so rounding to whole frames cannot leave it unfinished.
  // The count of zero below covers the whole engine, which works because nothing else here starts
  // a tween.
  Advance(ButtonDip::kSeconds * 2.0f + 0.05f);
  EXPECT_EQ(button.localScale, (Vec3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(engine.tweens().Count(), 0u) << "the first dip did not run on beside the second";
}

TEST_F(FeedbackTest, ButtonDipLeavesTheButtonsOtherTweensRunning) {
  GameObject& button = engine.CreateObject("Button");
  ButtonDip& dip = button.AddComponent<ButtonDip>();
  // Started before Play, so that a Play which cancelled every tween on the button would stop it
  // and leave x at 0. Otherwise half a second of a one-second move to 50 gives 25; the tolerance
  // of 0.6 is a little over one frame's travel of 0.5.
  engine.tweens().Move(button.ref(), {50.0f, 0.0f}, 1.0f);
  engine.RunPendingAwake();
  dip.Play();
  Advance(0.5f);
  EXPECT_NEAR(button.anchoredPosition.x, 25.0f, 0.6f);
}

TEST_F(FeedbackTest, PopupCardGrowsInWithAnOvershootEachTimeThePopupAppears) {
  GameObject& popup = engine.CreateObject("Popup");
  GameObject& card = engine.CreateObject("Panel", &popup);
  // The card is set before the Awakes run, because the first pass of the loop expects it at kFrom
  // before any frame.
  popup.AddComponent<PopupScaleIn>().card = card.ref();
  engine.RunPendingAwake();
  // The first showing comes from waking, the second from the SetActive pair at the end of the
  // loop. No frame runs between that pair and the kFrom check, so the card must be reset by the
  // activation itself.
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_FLOAT_EQ(card.localScale.x, PopupScaleIn::kFrom) << "showing " << showing;
    float largest = 0.0f;
    // The peak is sampled every frame because the overshoot is over before the end. The 25 frames,
    // 0.25 s, must last at least kSeconds, since full size is expected right after them.
    for (int i = 0; i < 25; ++i) {
      engine.Frame(kStep);
      largest = std::max(largest, card.localScale.x);
    }
    EXPECT_GT(largest, 1.0f) << "the back ease-out overshoots";
    EXPECT_FLOAT_EQ(card.localScale.x, 1.0f) << "and settles on full size after " << PopupScaleIn::kSeconds << " s";
    EXPECT_FLOAT_EQ(card.localScale.y, 1.0f);
    EXPECT_EQ(popup.localScale, (Vec3{1.0f, 1.0f, 1.0f})) << "the dim stays still";
    popup.SetActive(false);
    popup.SetActive(true);
  }
}

// The game's events as a test tells them: a game controller that only carries its listeners.
// Kept inactive: it plays no game, so it runs no frames.
GameController& EventsOnly(Engine& engine) {
  // Switched off before the controller is attached, so the controller is never on an active
  // object. Its events can still be told by hand.
  GameObject& object = engine.CreateObject("Game");
  object.SetActive(false);
  return object.AddComponent<GameController>();
}

GameEvent EventWith(GameEvent::Kind kind, int score) {
  GameEvent event;
  event.kind = kind;
  event.score = score;
  return event;
}

TEST_F(FeedbackTest, ScoreLabelPunchesOnlyWhenTheGamesScoreRises) {
  GameController& game = EventsOnly(engine);
  GameObject& object = engine.CreateObject("Score");
  Label& label = object.AddComponent<Label>();
  // Whatever the label says (a translated caption, a grouped number), the events decide.
  label.text = "Punkte: 1.230";
  ScorePunch& punch = object.AddComponent<ScorePunch>();
  punch.label = label;
  punch.game = &game;
  engine.RunPendingAwake();

  using Kind = GameEvent::Kind;
  struct Step {
    const char* name;
    GameEvent event;
    bool punches;
  };
  // The rows are one running story and their order matters: each score is judged against the one
  // before, 40, 50, 50, 40, 0, 310. Only the rises to 50 and 310 punch; the opening 40 comes with
  // LevelStarted, which sets the score to compare with and does not count as a gain.
  for (const Step& s : {Step{"a continued game shows 40", EventWith(Kind::LevelStarted, 40), false},
                        Step{"a match adds 10", EventWith(Kind::PairMatched, 50), true},
                        Step{"a refused pair", EventWith(Kind::PairRefused, 50), false},
                        Step{"an undo takes 10 back", EventWith(Kind::Undone, 40), false},
                        Step{"a new game starts from 0", EventWith(Kind::LevelStarted, 0), false},
                        Step{"a timer bonus", EventWith(Kind::EndingShown, 310), true}}) {
    game.events().Tell(s.event);
    if (s.punches) {
      EXPECT_GT(object.localScale.x, 1.2f) << s.name;
    } else {
      EXPECT_EQ(object.localScale.x, 1.0f) << s.name;
    }
    // Two spare frames let the punch finish; a remainder would break the exact 1.0 expected by a
    // following row that must not punch.
    Advance(punch.seconds + 0.02f);
    EXPECT_EQ(object.localScale.x, 1.0f) << s.name << ": settled";
  }
}

TEST_F(FeedbackTest, TimeBarTurnsAmberUnderAMinuteAndRedForTheLastTwentySeconds) {
  struct Case {
    const char* name;
    float secondsLeft;
    Color expected;
  };
  GameObject& object = engine.CreateObject("TimeBar");
  Image& bar = object.AddComponent<Image>();
  TimeBarColour& colour = object.AddComponent<TimeBarColour>();
  colour.bar = bar;
  // The bar's fill is all that tells the component the time, with 300 s as a full bar. Both limits
  // belong to the calmer colour: 60 s (a fill of 0.2) is still kPlenty and 20 s is still kHurry.
  for (const Case& c : {Case{"full", 300.0f, TimeBarColour::kPlenty}, Case{"a minute", 60.0f, TimeBarColour::kPlenty},
                        Case{"just under a minute", 59.0f, TimeBarColour::kHurry},
                        Case{"twenty seconds", 20.0f, TimeBarColour::kHurry},
                        Case{"just under twenty", 19.5f, TimeBarColour::kLast}, Case{"empty", 0.0f, TimeBarColour::kLast}}) {
    bar.fillAmount = c.secondsLeft / 300.0f;
    engine.Frame(kStep);
    EXPECT_EQ(bar.color, c.expected) << c.name;
  }
}

TEST_F(FeedbackTest, ARoundButtonGreysWhileWhatItSpendsIsSpent) {
  GameController& game = EventsOnly(engine);
  GameObject& button = engine.CreateObject("HintButton");
  Image& disc = button.AddComponent<Image>();
  GreyWhenSpent& grey = button.AddComponent<GreyWhenSpent>();
  grey.game = &game;
  grey.disc = disc;
  engine.RunPendingAwake();
  struct Case {
    const char* name;
    GreyWhenSpent::Counter counter;
    int count;  // hints, shuffles or undos left
    bool canUndo;
    bool spent;
  };
  using C = GreyWhenSpent::Counter;
  // canUndo counts for undos alone: three hints without it are not spent, no shuffle with it is
  // spent, and three undos without it are spent.
  for (const Case& c : {Case{"hints left", C::Hints, 3, false, false}, Case{"no hint", C::Hints, 0, false, true},
                        Case{"hints below zero", C::Hints, -2, false, true},
                        Case{"shuffles left", C::Shuffles, 1, false, false},
                        Case{"no shuffle", C::Shuffles, 0, true, true},
                        Case{"undos and a match to take back", C::Undos, 2, true, false},
                        Case{"undos but nothing to take back", C::Undos, 3, false, true},
                        Case{"no undo left", C::Undos, 0, false, true}}) {
    grey.counter = c.counter;
    GameEvent event = EventWith(GameEvent::Kind::PairMatched, 0);
    event.hints = event.shuffles = event.undosLeft = c.count;
    event.canUndo = c.canUndo;
    game.events().Tell(event);
    EXPECT_EQ(disc.color, c.spent ? GreyWhenSpent::kSpent : Color{}) << c.name;
  }
}

// A floating decoration with its rest pose, and a popup that may cover it.
class StillnessTest : public FeedbackTest {
 protected:
  // The position is set before RestPose is added and before the Awakes, so the rest is y = 100.
  // The float then rises 10 in one second, which puts it at 105 after half a second and at 110 at
  // its far end.
  StillnessTest() {
    deco.anchoredPosition = {0.0f, 100.0f};
    deco.AddComponent<RestPose>();
    LeanFloating& floating = deco.AddComponent<LeanFloating>();
    floating.floatObject = deco.ref();
    floating.deltaPos = {0.0f, 10.0f, 0.0f};
    floating.time = 1.0f;
    floating.repeatTimes = -1;
    popup.SetActive(false);
    StillUnderPopups& still = engine.CreateObject("Still").AddComponent<StillUnderPopups>();
    still.popups = {popup.ref()};
    still.decorations = {deco.ref()};
    engine.RunPendingAwake();
  }

  GameObject& deco = engine.CreateObject("Deco");
  GameObject& popup = engine.CreateObject("Popup");
};

TEST_F(StillnessTest, NothingMovesUnderAPopupAndTheDecorationStartsOverFromItsRestWhenItCloses) {
  Advance(0.5f);
  EXPECT_NEAR(deco.anchoredPosition.y, 105.0f, 0.2f);
  popup.SetActive(true);
  // One frame lets StillUnderPopups see the popup; the position is read only after that, so it is
  // the held one.
  engine.Frame(kStep);
  const float stoppedAt = deco.anchoredPosition.y;
  Advance(1.0f);
  EXPECT_EQ(deco.anchoredPosition.y, stoppedAt) << "still while the popup asks";
  popup.SetActive(false);
  engine.Frame(kStep);
  EXPECT_NEAR(deco.anchoredPosition.y, 100.0f, 0.2f) << "back at its rest, not drifting on from where it stopped";
  Advance(0.5f);
  EXPECT_NEAR(deco.anchoredPosition.y, 105.0f, 0.3f) << "and floating again";
}

TEST_F(StillnessTest, ADecorationShownAgainStartsFromItsRestInsteadOfDrifting) {
  Advance(0.5f);
  deco.SetActive(false);
  Advance(0.3f);
  deco.SetActive(true);
  // Exact, since no frame has run: showing the decoration must itself put it back. Floating on
  // from about 105 would move the far end to 115.
  EXPECT_EQ(deco.anchoredPosition.y, 100.0f);
  Advance(1.0f);
  EXPECT_NEAR(deco.anchoredPosition.y, 110.0f, 0.2f) << "the far end is where it always was";
}

// One tile: a frame layer and a picture layer at its centre.
class TileLooksTest : public FeedbackTest {
 protected:
  TileLooksTest() {
    frame.sprite = normal;
    looks.tiles = tiles.ref();
    looks.selectedLook = selected;
    looks.hintLook = hint;
    looks.popups = {popup.ref()};
    popup.SetActive(false);
    engine.RunPendingAwake();
  }
  static SpriteRef Look(const char* name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
  }

  // A test changes the tile's state by putting one of these three sprites on the frame. The
  // objects below are built in declaration order, so each parent must stay above its children.
  SpriteRef normal = Look("tile/face");
  SpriteRef selected = Look("tile/selected");
  SpriteRef hint = Look("tile/hint");
  GameObject& tiles = engine.CreateObject("Tiles");
  GameObject& tile = engine.CreateObject("Tile", &tiles);
  Image& frame = engine.CreateObject("Frame", &tile).AddComponent<Image>();
  Image& picture = engine.CreateObject("Picture", &tile).AddComponent<Image>();
  GameObject& popup = engine.CreateObject("Popup");
  TileLooks& looks = engine.CreateObject("Looks").AddComponent<TileLooks>();
};

TEST_F(TileLooksTest, ASelectedTileIsLiftedWithItsPictureAndSettlesWhenLetGo) {
  // Created after the tile, so it starts as the last child, the one drawn on top.
  GameObject& neighbour = engine.CreateObject("Neighbour", &tiles);
  ASSERT_EQ(tiles.children().back(), &neighbour);
  frame.sprite = selected;
  engine.Frame(kStep);
  EXPECT_EQ(tiles.children().back(), &tile) << "drawn over its neighbours";
  EXPECT_EQ(frame.gameObject().anchoredPosition.y, looks.lift);
  EXPECT_EQ(picture.gameObject().anchoredPosition.y, looks.lift);
  EXPECT_EQ(tile.anchoredPosition.y, 0.0f) << "the tile keeps its cell";
  frame.sprite = normal;
  engine.Frame(kStep);
  EXPECT_EQ(frame.gameObject().anchoredPosition.y, 0.0f);
  EXPECT_EQ(picture.gameObject().anchoredPosition.y, 0.0f);
}

TEST_F(TileLooksTest, ALetGoTileGoesBackToItsPlaceAndAHintedOneIsDrawnOnTop) {
  GameObject& neighbour = engine.CreateObject("Neighbour", &tiles);
  // Gives the tile place 0 and the neighbour place 1, so a tile let go is sorted back under the
  // neighbour.
  looks.placeOf = [&](const GameObject& t) -> long long { return &t == &tile ? 0 : 1; };
  frame.sprite = selected;
  engine.Frame(kStep);
  ASSERT_EQ(tiles.children().back(), &tile);
  frame.sprite = normal;
  engine.Frame(kStep);
  EXPECT_EQ(tiles.children().back(), &neighbour) << "back under the tile that comes after it";
  frame.sprite = hint;
  engine.Frame(kStep);
  EXPECT_EQ(tiles.children().back(), &tile) << "the hint's brackets reach over the neighbour";
  // Going from hint to selected keeps the tile raised, so the children are not sorted again and
  // this new answer must not move it.
  looks.placeOf = [](const GameObject&) -> long long { return -1; };
  frame.sprite = selected;
  engine.Frame(kStep);
  EXPECT_EQ(tiles.children().back(), &tile) << "nothing was raised or let go since";
}

TEST_F(TileLooksTest, AHintedTileGlowsSlowlyRestsUnderAPopupAndClearsWhenTheHintGoes) {
  frame.sprite = hint;
  float dimmest = 1.0f;
  // Covers one period, frame by frame, so the lowest red seen comes within 0.01 of kGlowLow.
  for (int i = 0; i < static_cast<int>(TileLooks::kGlowPeriod / kStep); ++i) {
    engine.Frame(kStep);
    dimmest = std::min(dimmest, frame.color.r);
    EXPECT_EQ(picture.color.r, 1.0f) << "the picture keeps its colours";
  }
  EXPECT_NEAR(dimmest, TileLooks::kGlowLow, 0.01f) << "one glow in a period";
  EXPECT_EQ(frame.color.a, 1.0f);

  popup.SetActive(true);
  // Gives the glow time to come to rest before its value is taken; the next half second must then
  // leave it exactly the same.
  Advance(0.3f);
  const float held = frame.color.r;
  Advance(0.5f);
  EXPECT_EQ(frame.color.r, held) << "the glow rests while a popup shows";
  popup.SetActive(false);

  frame.sprite = normal;
  engine.Frame(kStep);
  EXPECT_EQ(frame.color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace twinpath
