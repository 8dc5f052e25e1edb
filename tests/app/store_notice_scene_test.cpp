// The store's problems on the main menu: told once, on a card that its button or the back key puts
// away, with what could be read of a damaged file kept.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_preferences.h"
#include "platform/memory_preferences.h"
#include "platform/screen_shape.h"
#include "platform/text_fit.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

namespace fs = std::filesystem;

// A store whose problems the test sets, as a browser's refusing storage would note them.
class TroubledPreferences : public MemoryPreferences {
 public:
  std::vector<StoreProblem> TakeProblems() override { return std::exchange(problems, {}); }
  std::vector<StoreProblem> problems;
};

class DataDir {
 public:
  DataDir() {
    std::string pattern = (fs::temp_directory_path() / "twinpath-notice-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~DataDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string TitleOf(SceneRig& rig, std::string_view popup) {
  const GameObject& card = *rig.Obj(popup).children().back();
  return card.children().front()->GetComponent<Label>()->text;
}

std::vector<fs::path> Copies(const fs::path& dir) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) copies.push_back(entry.path());
  }
  return copies;
}

TEST(StoreNoticeSceneTest, ADamagedFileIsToldOnceWithWhereItsCopyIsAndWhatWasReadStays) {
  DataDir dir;
  const fs::path file = dir.path() / "prefs.json";
  // Cut short in the middle of the saved game.
  std::ofstream(file) << R"({"HighscoreNormal": 700, "KEY_SFX_MUTE": 1, "SavedGameState": "{\"level\":3,\"boa)";
  MemoryLog storeLog;
  SceneRig rig(1, std::make_unique<FilePreferences>(file, storeLog));

  ASSERT_TRUE(rig.Shown("PopupStoreNotice"));
  const std::vector<fs::path> copies = Copies(dir.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TitleOf(rig, "PopupStoreNotice"), "Some saved data could not be read");
  EXPECT_EQ(rig.LabelText("PopupStoreNotice/Where"), copies[0].string());
  EXPECT_NE(rig.LabelText("PopupStoreNotice/Line").find("The damaged data was copied to"), std::string::npos);
  EXPECT_EQ(rig.hp.prefs().GetInt("HighscoreNormal"), 700);
  EXPECT_EQ(rig.hp.prefs().GetInt("KEY_SFX_MUTE"), 1);
  EXPECT_FALSE(rig.Shown("ContinueButton")) << "the cut saved game is no saved game";
  EXPECT_FALSE(rig.Click("PlayButton")) << "the card lies over the menu";

  ASSERT_TRUE(rig.Click("PopupStoreNotice/OkButton"));
  rig.hp.RunFrames(3);
  EXPECT_FALSE(rig.Shown("PopupStoreNotice"));
  ASSERT_TRUE(rig.Click("PlayButton"));
  ASSERT_TRUE(rig.Click("PauseButton"));
  ASSERT_TRUE(rig.Click("PopupPause/MainMenuButton"));
  rig.hp.RunFor(1.0f);
  ASSERT_TRUE(rig.Shown("MainMenu"));
  EXPECT_FALSE(rig.Shown("PopupStoreNotice")) << "told once";
  rig.Reload();
  EXPECT_FALSE(rig.Shown("PopupStoreNotice")) << "told once a run, not once a scene";
}

// A storage that refuses writes: the notice says so in the browser's words; the back key puts it away
// and does not leave the game; a problem met in play waits for the main menu.
TEST(StoreNoticeSceneTest, ProgressThatCannotBeSavedIsToldAndTheBackKeyPutsItAway) {
  auto prefs = std::make_unique<TroubledPreferences>();
  TroubledPreferences* store = prefs.get();
  store->problems = {{StoreProblem::Kind::NotSaved, ""}};
  SceneRig rig(1, std::move(prefs));
  ASSERT_TRUE(rig.Shown("PopupStoreNotice"));
  EXPECT_EQ(TitleOf(rig, "PopupStoreNotice"), "Progress can't be saved in this browser");
  EXPECT_EQ(rig.LabelText("PopupStoreNotice/Where"), "");
  rig.hp.PressBack();
  rig.hp.RunFrame();
  EXPECT_FALSE(rig.Shown("PopupStoreNotice"));
  EXPECT_FALSE(rig.hp.os().quitRequested);

  ASSERT_TRUE(rig.Click("PlayButton"));
  store->problems = {{StoreProblem::Kind::NotSaved, "/data/prefs.json"}};
  rig.hp.RunFrames(3);
  EXPECT_FALSE(rig.Shown("PopupStoreNotice")) << "play is not interrupted";
  ASSERT_TRUE(rig.Click("PauseButton"));
  ASSERT_TRUE(rig.Click("PopupPause/MainMenuButton"));
  rig.hp.RunFor(1.0f);
  ASSERT_TRUE(rig.Shown("MainMenu"));
  ASSERT_TRUE(rig.Shown("PopupStoreNotice"));
  EXPECT_EQ(TitleOf(rig, "PopupStoreNotice"), "Progress can't be saved");
  EXPECT_EQ(rig.LabelText("PopupStoreNotice/Where"), "/data/prefs.json");
}

// A long path stays on the card at every shape of the screen, also when the shape changes while the
// card is shown: each of its lines fits the card's line, at no size under the text floor.
TEST(StoreNoticeSceneTest, ALongPathStaysOnTheCardAtEveryShape) {
  std::string deep = "/home/someone";
  for (int i = 0; i < 5; ++i) deep += "/a-rather-long-directory-name";
  deep += "/prefs.json";
  auto prefs = std::make_unique<TroubledPreferences>();
  prefs->problems = {{StoreProblem::Kind::NotSaved, deep}};
  SceneRig rig(1, std::move(prefs));
  ASSERT_TRUE(rig.Shown("PopupStoreNotice"));
  Engine& engine = rig.hp.engine();
  for (const Vec2 window : {Vec2{1280.0f, 720.0f}, Vec2{1024.0f, 768.0f}, Vec2{667.0f, 375.0f}}) {
    engine.SetScreenShape(ScreenShape::ForWindow(window));
    rig.hp.RunFrames(2);
    const GameObject& where = rig.Obj("PopupStoreNotice/Where");
    const Label& label = *where.GetComponent<Label>();
    std::string joined;
    std::size_t from = 0;
    while (from <= label.text.size()) {
      const std::size_t end = std::min(label.text.find('\n', from), label.text.size());
      const std::string line = label.text.substr(from, end - from);
      EXPECT_LE(EstimatedEms(line) * label.fontSize, where.size.x) << window.x << ": " << line;
      joined += line;
      from = end + 1;
    }
    EXPECT_EQ(joined, deep) << "shown whole";
    const float drawn = label.fontSize * engine.WorldTransform(where).AxisScale().y * engine.screen().pointsPerUnit;
    EXPECT_GE(drawn, ScreenShape::kSmallestTextPoints - 0.01f) << window.x;
  }
}

}  // namespace
}  // namespace twinpath::testing
