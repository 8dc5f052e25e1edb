// Every text of every screen against what is drawn behind it, measured from the scene's own colours:
// each label's colour over the pictures under its middle (their tints and the colours their art paints).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/art/art_grounds.h"
#include "platform/comfort_choices.h"
#include "platform/drawn_pieces.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// Text from 24 px is large: it needs 3:1, smaller text 4.5:1.
constexpr float kLargeText = 24.0f;
constexpr float kLargeNeeds = 3.0f;
constexpr float kSmallNeeds = 4.5f;

// For a label with no opaque picture behind it, ratio and needs stay 0 and the record goes to the
// list of failures.
struct Measured {
  std::string screen;
  std::string label;
  std::string text;
  float ratio = 0.0f;
  float needs = 0.0f;
};

// Lays one colour over another by the upper one's alpha: white at 0.25 over black gives 0.25 in
// each channel. The lower colour's alpha is ignored and the result is opaque, so the lower colour
// has to be opaque already.
Color Over(Color top, Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a), top.b * a + below.b * (1.0f - a), 1.0f};
}

class ContrastSceneTest : public SceneFixture {
 protected:
  // The box a picture covers on the screen, with its painted colours and its tint. The ground is a
  // pointer to the list PictureGround returned by reference, so that list has to outlive the
  // measuring.
  struct Backing {
    float left, top, right, bottom;
    const std::vector<GroundStop>* ground;
    Color tint;
    Color At(float y) const {
      // The share of the way down the picture: with top 100 and bottom 300, y = 150 gives 0.25. A
      // picture without height gives 0, which avoids a division by zero.
      const float t = bottom > top ? (y - top) / (bottom - top) : 0.0f;
      const Color paint = GroundAt(*ground, t);
      return {paint.r * tint.r, paint.g * tint.g, paint.b * tint.b, paint.a * tint.a};
    }
  };

  // The labels shown now, each against the pictures under its middle.
  void Measure(const std::string& screen) {
    // Time moves on here, so a popup just opened or a preference just changed is on the screen
    // before it is measured.
    hp.RunFor(0.4f);
    std::vector<Backing> drawn;
    const Letterbox box = Letterbox::Fit(hp.engine().canvasSize(), {1280.0f, 720.0f});
    // Both callbacks share the drawn list. Pieces have to come from back to front, so that when a
    // label is visited the list holds just the pictures beneath it.
    VisitDrawnPieces(
        hp.engine(), box,
        [&](const GameObject& object, const Image& image, const Affine& at, std::uint64_t) {
          if (image.sprite == nullptr) return;
          const std::vector<GroundStop>& ground = PictureGround(image.sprite->name);
          // A picture with no known colours is left out. A label that has nothing else behind it
          // then counts as unmeasured and fails the test, so it does not pass unseen.
          if (ground.empty()) return;
          const RectGeometry r = object.rect();
          const Vec2 a = at.Apply({r.x, r.y});
          const Vec2 b = at.Apply({r.x + r.width, r.y + r.height});
          // The mapping may turn an axis round, so the smaller and larger coordinates of the two
          // corners are sorted out here.
          drawn.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), &ground,
                           image.color});
        },
        [&](const GameObject& object, const Label& label, const Affine& at, std::uint64_t) {
          if (label.text.empty() || label.color.a <= 0.0f) return;
          const RectGeometry r = object.rect();
          const Vec2 centre = at.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
          // From the topmost picture under the middle down to the first opaque one, then laid back up.
          std::vector<Color> stack;
          bool opaque = false;
          for (auto it = drawn.rbegin(); it != drawn.rend() && !opaque; ++it) {
            if (centre.x < it->left || centre.x > it->right || centre.y < it->top || centre.y > it->bottom) continue;
            const Color c = it->At(centre.y);
            if (c.a <= 0.0f) continue;
            stack.push_back(c);
            // From 0.99 on a colour counts as opaque, so the product of paint and tint alpha need
            // not be exactly 1. The search ends there, as nothing further down shows through.
            opaque = c.a >= 0.99f;
          }
          Measured m{screen, object.name(), label.text};
          if (!opaque) {
            unmeasured_.push_back(m);
            return;
          }
          // The last colour found is the opaque one, so the stack is not empty here. With a
          // half-clear panel over a backdrop, the backdrop is the start and the loop lays the
          // panel on it.
          Color ground = stack.back();
          for (auto it = stack.rbegin() + 1; it != stack.rend(); ++it) ground = Over(*it, ground);
          // The limit goes by the size on the screen: at a scale of 0.5 a font of 40 is 20 px high
          // and needs 4.5:1.
          const float pixels = label.fontSize * box.scale;
          m.needs = pixels >= kLargeText ? kLargeNeeds : kSmallNeeds;
          // A label's own colour may be partly clear, so what is compared is the mix that the eye
          // sees.
          m.ratio = ContrastRatio(Over(label.color, ground), ground);
          measured_.push_back(m);
        });
  }

  std::vector<Measured> measured_;
  std::vector<Measured> unmeasured_;
};

TEST_F(ContrastSceneTest, EveryTextOfEveryScreenStandsOutFromWhatIsBehindIt) {
  // The order matters: leaving a paused game for the menu keeps it, which brings up Continue and
  // makes the next press of Play ask whether to replace it.
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFor(0.5f);
  ASSERT_TRUE(Click("PauseButton"));
  Measure("pause");
  ASSERT_TRUE(Click("PopupPause/MainMenuButton"));
  hp.RunFor(1.0f);
  Measure("main menu with Continue");
  ASSERT_TRUE(Click("PlayButton"));
  Measure("replace question");
  ASSERT_TRUE(Click("PopupConfirm/KeepButton"));
  ASSERT_TRUE(Click("MainMenu/SettingsButton"));
  Measure("settings");
  ASSERT_TRUE(Click("PopupSettings/CloseButton"));
  ASSERT_TRUE(Click("MainMenu/StatsButton"));
  for (RecordMode mode : kRecordModes) {
    const std::string tab = "PopupStats/" + std::string(RecordModeName(mode)) + "Tab";
    ASSERT_TRUE(Click(tab));
    Measure("statistics " + std::string(RecordModeName(mode)));
  }
  ASSERT_TRUE(Click("PopupStats/CloseButton"));
  ASSERT_TRUE(Click("MainMenu/RateButton"));
  Measure("rate");
  ASSERT_TRUE(Click("PopupRate/CloseButton"));

  ASSERT_TRUE(StartAnew("TimerButton"));
  hp.RunFor(0.2f);
  Measure("timer game with the rule banner");
  hp.RunFor(2.0f);
  ASSERT_TRUE(Click("HintButton"));
  Measure("timer game");
  hp.prefs().SetInt(kHighContrastKey, 1);
  Measure("timer game, high contrast");
  hp.prefs().SetInt(kHighContrastKey, 0);
  // The hundredth of a second left runs out during the 0.4 s that Measure waits, which opens the
  // popup.
  game->timeCount = 0.01f;
  Measure("timed out");
  ASSERT_TRUE(StartAnew("PopupTimedOut/RestartButton"));
  hp.RunFor(2.0f);
  game->shuffleCount = 0;
  // The endings are called on the controller directly, so no game has to be played through to
  // reach them.
  game->OnNoShuffle();
  Measure("no shuffle left");
  ASSERT_TRUE(StartAnew("PopupNoShuffle/RestartButton"));
  hp.RunFor(2.0f);
  game->OnCompletedLevel();
  Measure("level complete");
  game->level = GameController::kLastLevel;
  game->NextLevel();
  hp.RunFor(2.0f);
  game->OnVictory();
  Measure("victory");

  // Stops the test before the result of min_element is used, which for an empty list would point
  // past its end.
  ASSERT_FALSE(measured_.empty());
  for (const Measured& m : unmeasured_) ADD_FAILURE() << m.screen << ": \"" << m.text << "\" (" << m.label << ") lies on no known picture";
  // Closeness is the ratio against its own limit: 4.6 where 4.5 is needed (1.02) is closer than
  // 3.3 where 3 is needed (1.1). The lowest plain ratio, worked out below, can therefore belong to
  // another text.
  const auto lowest = std::min_element(measured_.begin(), measured_.end(),
                                       [](const Measured& a, const Measured& b) { return a.ratio / a.needs < b.ratio / b.needs; });
  std::cout << measured_.size() << " texts measured; the closest to its limit: " << lowest->screen << " \"" << lowest->text
            << "\" at " << lowest->ratio << ":1 (needs " << lowest->needs << ")\n";
  float lowestRatio = 100.0f;
  for (const Measured& m : measured_) {
    lowestRatio = std::min(lowestRatio, m.ratio);
    EXPECT_GE(m.ratio, m.needs) << m.screen << ": \"" << m.text << "\" (" << m.label << ")";
  }
  std::cout << "lowest contrast of any text: " << lowestRatio << ":1\n";
  std::vector<Measured> sorted = measured_;
  std::sort(sorted.begin(), sorted.end(), [](const Measured& a, const Measured& b) { return a.ratio < b.ratio; });
  // At most twelve lines, or fewer when fewer texts were measured.
  for (std::size_t i = 0; i < std::min<std::size_t>(12, sorted.size()); ++i) {
    std::cout << "  " << sorted[i].ratio << ":1 (needs " << sorted[i].needs << ") " << sorted[i].screen << " \""
              << sorted[i].text << "\" " << sorted[i].label << "\n";
  }
}

}  // namespace
}  // namespace twinpath::testing
