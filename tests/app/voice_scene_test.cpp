#include <algorithm>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/scene_fixture.h"
#include "frontend/keyboard/keyboard_play.h"
#include "frontend/motion/level_rule.h"
#include "platform/accessible_grid.h"
#include "platform/reader_name.h"

namespace twinpath::testing {
namespace {

constexpr int kFox = 3;
constexpr int kCrab = 1;

class VoiceSceneTest : public SceneFixture {
 protected:
  std::vector<std::string> Said() const {
    std::vector<std::string> texts;
    for (const auto& message : hp.announcer().said) texts.push_back(message.text);
    return texts;
  }
  bool HeardOnce(const std::string& text) const {
    const std::vector<std::string> said = Said();
    return std::count(said.begin(), said.end(), text) == 1;
  }
  std::string Name(int picture) const { return TilePictureNames()[static_cast<std::size_t>(picture)]; }
  std::string Cell(int picture, int x, int y) const {
    return (picture < 0 ? std::string("empty") : Name(picture)) + ", row " + std::to_string(y + 1) + ", column " +
           std::to_string(x + 1);
  }
  // A full board of crabs but for two foxes on row 4, three crabs between them: no way joins them.
  void LoadWalledFoxes() {
    std::vector<int> cells(120, kCrab);
    cells[static_cast<std::size_t>(SceneRig::Cell(3, 3))] = kFox;
    cells[static_cast<std::size_t>(SceneRig::Cell(7, 3))] = kFox;
    LoadBoard(cells);
  }
};

TEST_F(VoiceSceneTest, EveryPictureHasItsOwnName) {
  const std::vector<std::string> names = TilePictureNames();
  ASSERT_EQ(static_cast<int>(names.size()), kTilePictureCount);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(names[kFox], "Fox");
}

// What a player sees at a level's start, a match, a shuffle and the pause popup, each told once.
TEST_F(VoiceSceneTest, TellsTheLevelAMatchAShuffleAndAPopup) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  EXPECT_TRUE(HeardOnce(RuleTitle(1))) << RuleTitle(1);

  const int picture = board->hint1.get()->boxID;
  TapHintPair();
  hp.RunFor(0.5f);
  EXPECT_TRUE(HeardOnce(Name(picture) + " and " + Name(picture) + ", 10 points"));

  ASSERT_TRUE(Click("ShuffleButton"));
  hp.RunFor(1.0f);
  EXPECT_TRUE(HeardOnce("Tiles shuffled"));

  ASSERT_TRUE(Click("PauseButton"));
  hp.RunFrames(3);
  EXPECT_TRUE(HeardOnce("Paused. Choices: Resume, Restart, Main Menu"));
}

TEST_F(VoiceSceneTest, TellsWhyAPairDoesNotJoin) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  LoadWalledFoxes();
  ASSERT_TRUE(Tap(*TileAt(3, 3)));
  ASSERT_TRUE(Tap(*TileAt(7, 3)));
  EXPECT_TRUE(HeardOnce("No way: 3 tiles in the way"));

  ASSERT_TRUE(Tap(*TileAt(3, 3)));
  ASSERT_TRUE(Tap(*TileAt(4, 3)));
  EXPECT_TRUE(HeardOnce("Not a pair: Fox and Crab"));
}

TEST_F(VoiceSceneTest, TellsTheHintPairWithItsPlaces) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  const Box& a = *board->hint1.get();
  const Box& b = *board->hint2.get();
  ASSERT_TRUE(Click("HintButton"));
  EXPECT_TRUE(HeardOnce("Hint: " + Cell(a.boxID, a.pos.x, a.pos.y) + " and " + Cell(b.boxID, b.pos.x, b.pos.y)));
}

// The cursor's cell as the arrows move it, a tile or an empty cell, and the reader's grid beside it.
TEST_F(VoiceSceneTest, TellsTheCursorsCellAndNamesEveryCellOfTheGrid) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  std::vector<int> cells = EmptyCells();
  cells[static_cast<std::size_t>(SceneRig::Cell(8, 4))] = kFox;
  cells[static_cast<std::size_t>(SceneRig::Cell(9, 4))] = kFox;
  LoadBoard(cells);
  hp.RunFrame();
  const AccessibleGrid* grid = Obj("Tiles").GetComponent<AccessibleGrid>();
  ASSERT_NE(grid, nullptr);
  // The reader's focus comes to (7, 4); Right goes to (8, 4), Up to (8, 3).
  auto* keys = hp.engine().Find<KeyboardPlay>();
  ASSERT_NE(keys, nullptr);
  keys->FocusCell(Point(7, 4));
  hp.PressKey(Key::Right);
  EXPECT_TRUE(HeardOnce(Cell(kFox, 8, 4)));
  hp.PressKey(Key::Up);
  EXPECT_TRUE(HeardOnce(Cell(-1, 8, 3)));

  EXPECT_EQ(grid->cols, 15);
  EXPECT_EQ(grid->rows, 8);
  ASSERT_EQ(grid->cellNames.size(), 120u);
  EXPECT_EQ(grid->cellNames[static_cast<std::size_t>(SceneRig::Cell(9, 4))], Cell(kFox, 9, 4));
  EXPECT_EQ(grid->cellNames[0], Cell(-1, 0, 0));
  EXPECT_EQ(grid->cursorCol, 8);
  EXPECT_EQ(grid->cursorRow, 3);
}

// A voice that reads the focus itself (the page's) is not told the cursor's cell a second time.
TEST_F(VoiceSceneTest, AVoiceThatReadsTheFocusIsNotToldTheCursor) {
  hp.announcer().readsTheFocus = true;
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  hp.engine().Find<KeyboardPlay>()->FocusCell(Point(7, 4));
  const std::size_t before = hp.announcer().said.size();
  hp.PressKey(Key::Right);
  hp.PressKey(Key::Up);
  EXPECT_EQ(hp.announcer().said.size(), before);
}

TEST_F(VoiceSceneTest, TellsTheTimeLeftAtAMinuteHalfOfItAndTenSeconds) {
  ASSERT_TRUE(StartAnew("TimerButton"));
  hp.RunFrame();
  hp.RunFor(game->timeCount - 5.0f, 0.25f);
  const std::vector<std::string> said = Said();
  std::vector<std::string> times;
  std::copy_if(said.begin(), said.end(), std::back_inserter(times),
               [](const std::string& s) { return s.find("seconds left") != std::string::npos; });
  EXPECT_EQ(times, (std::vector<std::string>{"60 seconds left", "30 seconds left", "10 seconds left"}));
  EXPECT_EQ(hp.announcer().said.back().politeness, Politeness::Assertive);
}

// Icon-only buttons say what they do; counted ones add their count.
TEST_F(VoiceSceneTest, NamesIconButtonsAndCountsAsState) {
  EXPECT_EQ(ReaderName(Obj("MainMenu/StatsButton")), "Statistics");
  EXPECT_EQ(ReaderName(Obj("MainMenu/RateButton")), "Rate us");
  EXPECT_EQ(ReaderName(Obj("MainMenu/SettingsButton")), "Settings");
  EXPECT_EQ(ReaderName(Obj("PlayButton")), "Play");
  // A switch says its state as it shows it, and again after a press.
  ASSERT_TRUE(Click("MainMenu/SettingsButton"));
  hp.RunFrame();
  EXPECT_EQ(ReaderName(Obj("PopupSettings/SoundToggle")), "Sound, on");
  ASSERT_TRUE(Click("PopupSettings/SoundToggle"));
  hp.RunFrame();
  EXPECT_EQ(ReaderName(Obj("PopupSettings/SoundToggle")), "Sound, off");
  ASSERT_TRUE(Click("PopupSettings/CloseButton"));
  hp.RunFrame();
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  EXPECT_EQ(ReaderName(Obj("PauseButton")), "Pause");
  EXPECT_EQ(ReaderName(Obj("HintButton")), "Hint, " + LabelText("HintCount") + " left");
  ASSERT_TRUE(Click("HintButton"));
  hp.RunFrame();
  EXPECT_EQ(ReaderName(Obj("HintButton")), "Hint, " + LabelText("HintCount") + " left");
  EXPECT_EQ(ReaderName(Obj("UndoButton")), "Undo, 3 left");
}

// In another language every message is the catalog's: none of the English words is left.
TEST_F(VoiceSceneTest, SpeaksThePlayersLanguage) {
  hp.UseWords(Words::Pseudo());
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  TapHintPair();
  hp.RunFor(0.5f);
  ASSERT_FALSE(Said().empty());
  for (const std::string& text : Said()) {
    EXPECT_EQ(text.find(" and "), std::string::npos) << text;
    EXPECT_EQ(text.find("Level"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace twinpath::testing
