// Every text of every language on the screens that ask the catalogs for their words, drawn with the
// window's fonts (Comfortaa, and Noto Sans CJK for what it lacks) at the size the game gives it,
// fits its box: a long translation may shrink to its floor, never spill out.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/house_ads.h"
#include "app/scene_loading.h"
#include "app/scene_main.h"
#include "frontend/motion/level_rule.h"
#include "frontend/motion/rule_banner.h"
#include "platform/ads/house_ad_views.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/language_choice.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_text_runs.h"
#include "platform/ui.h"
#include "platform/word_files.h"

namespace twinpath {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
// Measured at ten times the size, so the fonts' rounding to whole pixels does not decide it.
constexpr float kScale = 10.0f;

// One text in its box, as the game shows it.
struct Placed {
  std::string where;
  std::string text;
  float boxWidth;
  float fontSize;
  bool bold;
};

class Fonts {
 public:
  explicit Fonts(const std::string& language) : face_(SdlText::FallbackFaceFor(language)) {}
  ~Fonts() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  float Width(const Placed& placed) {
    const int size = static_cast<int>(std::lround(placed.fontSize * kScale));
    TTF_Font* main = Open(placed.bold ? kBoldFont : kRegularFont, size, 0);
    std::string fallbackFile = SdlText::FallbackFile(placed.bold);
    if (fallbackFile.empty()) fallbackFile = SdlText::FallbackFile(false);
    TTF_Font* fallback = fallbackFile.empty() ? nullptr : Open(fallbackFile, size, face_);
    if (main == nullptr) return 1e9f;
    if (NeedsFallback(placed.text, main) && fallback == nullptr) return 1e9f;
    return static_cast<float>(fallback != nullptr ? MeasureWithFallback(placed.text, main, fallback)
                                                  : MeasureWithFallback(placed.text, main, main)) /
           kScale;
  }

 private:
  TTF_Font* Open(const std::string& file, int size, int face) {
    const auto key = std::make_tuple(file, size, face);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, face);
    open_[key] = font;
    return font;
  }

  int face_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

Placed FromLabel(const std::string& where, const GameObject& object) {
  const Label& label = *object.GetComponent<Label>();
  return {where, label.text, object.size.x, label.fontSize, label.bold};
}

// The texts of the converted screens in the current language.
std::vector<Placed> TextsOf(HeadlessPlatform& hp) {
  std::vector<Placed> texts;
  // The loading screen, as it is built.
  BuildLoadingScene(hp.engine());
  for (const char* name : {"Tagline", "LoadingLabel"}) texts.push_back(FromLabel(name, *hp.engine().FindObject(name)));
  // The rule banner's title, in the main scene's box at the size the banner gives it.
  hp.assets().SetCatalogue(ArtCatalogue());
  RegisterMainScene(hp.engine());
  hp.engine().LoadScene(kMainSceneName);
  hp.RunFrame();
  const GameObject& title = *hp.engine().FindObject("RuleTitle");
  const float titleFont = title.GetComponent<Label>()->fontSize;
  for (int level = 1; level <= 13; ++level) {
    const std::string text = RuleTitle(level);
    texts.push_back({"rule banner " + std::to_string(level), text, title.size.x,
                     RuleBanner::TitleFontSize(text, title.size.x, titleFont), true});
  }
  // Every house-ad tip in the banner and on both cards; the cards' own lines.
  std::vector<HouseAdTip> tips = HouseAdConfig(0.0).tipsNow();
  for (int level = 1; level <= 13; ++level) {
    for (bool done : {false, true}) {
      for (const HouseAdTip& tip : LevelTips(level, done)) tips.push_back(tip);
    }
  }
  tips.push_back({"TwinPath", GameWords().Say("Join two equal tiles with at most three straight lines")});
  using Line = HouseAdViews::CardLine;
  const auto onCard = [&texts](const std::string& where, const std::string& text, Line line, bool bold) {
    texts.push_back({where, text, line.width, HouseAdViews::CardFontSize(text, line), bold});
  };
  for (const HouseAdTip& tip : tips) {
    texts.push_back({"banner", HouseAdViews::BannerText(tip), HouseAdViews::kBannerTextWidth,
                     HouseAdViews::BannerFontSize(tip), true});
    onCard("interstitial heading", tip.heading, HouseAdViews::kHeadingLine, true);
    onCard("interstitial text", tip.text, HouseAdViews::kCardTextLine, false);
    onCard("video text", HouseAdViews::VideoText(tip), HouseAdViews::kCardTextLine, false);
  }
  const Words& words = GameWords();
  for (int seconds = 0; seconds <= 5; ++seconds) {
    onCard("countdown", words.Say("Your reward in {n} s", {{"n", seconds}}), HouseAdViews::kCountdownLine, true);
  }
  onCard("reward", words.Say("Reward earned! Close to go on"), HouseAdViews::kCountdownLine, true);
  onCard("note", words.Say("TwinPath tip"), HouseAdViews::kNoteLine, false);
  onCard("note", words.Say("Rewarded video"), HouseAdViews::kNoteLine, false);
  return texts;
}

TEST(WordsFit, EveryConvertedTextOfEveryLanguageFitsItsBox) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  std::vector<std::string> languages = WordCatalogsIn(TWINPATH_TEST_WORDS_DIR);
  ASSERT_GE(languages.size(), 11u) << "the compiled catalogs are missing from " << TWINPATH_TEST_WORDS_DIR;
  languages.insert(languages.begin(), "en");
  const bool cjkFont = !SdlText::FallbackFile(false).empty();
  int measured = 0;
  for (const std::string& code : languages) {
    SCOPED_TRACE(code);
    if (NeedsCjkFace(code) && !cjkFont) {
      ADD_FAILURE() << code << " cannot be measured: fonts-noto-cjk is missing (scripts/install-deps.sh installs it)";
      continue;
    }
    HeadlessPlatform hp;
    MemoryLog log;
    std::optional<Words> words = LoadWords(TWINPATH_TEST_WORDS_DIR, code, log);
    ASSERT_TRUE(words.has_value()) << (log.errors().empty() ? "" : log.errors().front());
    hp.UseWords(*words);
    Fonts fonts(code);
    for (const Placed& placed : TextsOf(hp)) {
      EXPECT_LE(fonts.Width(placed), placed.boxWidth)
          << placed.where << ": \"" << placed.text << "\" at " << placed.fontSize << " in " << placed.boxWidth;
      ++measured;
    }
  }
  EXPECT_GT(measured, 12 * 100);
  TTF_Quit();
}

}  // namespace
}  // namespace twinpath
