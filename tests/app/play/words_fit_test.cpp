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
#include "frontend/game_words.h"
#include "frontend/motion/level_rule.h"
#include "frontend/store_notice_words.h"
#include "frontend/motion/rule_banner.h"
#include "platform/ads/house_ad_views.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/language_choice.h"
#include "platform/language_names.h"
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

// Every label of the main scene as it is built, the house ads' and the rule banner's aside (their
// texts are measured below, at the sizes they are given when shown).
void EveryLabelFrom(const GameObject& object, std::vector<Placed>& texts) {
  const std::string_view name = object.name();
  if (name.starts_with("HouseAd") || name == "RuleTitle") return;
  if (const Label* label = object.GetComponent<Label>(); label != nullptr && !label->text.empty()) {
    texts.push_back(FromLabel(std::string(name), object));
  }
  for (const GameObject* child : object.children()) EveryLabelFrom(*child, texts);
}

// The object `path` names: "Name", or "Name>Child" for a child (at any depth) of the object Name.
const GameObject* Find(const Engine& engine, const std::string& path) {
  const std::size_t split = path.find('>');
  const GameObject* object = engine.FindObject(path.substr(0, split));
  if (split == std::string::npos || object == nullptr) return object;
  const std::string child = path.substr(split + 1);
  std::vector<const GameObject*> open{object};
  while (!open.empty()) {
    const GameObject* at = open.back();
    open.pop_back();
    for (const GameObject* each : at->children()) {
      if (each->name() == child) return each;
      open.push_back(each);
    }
  }
  return nullptr;
}

// `text` in the label `path`, at the size the label takes for it a frame later.
Placed In(HeadlessPlatform& hp, const std::string& path, std::string text) {
  GameObject* object = const_cast<GameObject*>(Find(hp.engine(), path));
  Label* label = object != nullptr ? object->GetComponent<Label>() : nullptr;
  if (label == nullptr) return {path + " (missing)", std::move(text), 0.0f, 1.0f, false};
  const std::string before = label->text;
  label->text = std::move(text);
  hp.RunFrame();
  Placed placed = FromLabel(path, *object);
  label->text = before;
  return placed;
}

// `text` as the caption of the button `name`.
Placed OnButton(HeadlessPlatform& hp, const std::string& name, std::string text) {
  return In(hp, name + ">Caption", std::move(text));
}

// The texts the main scene's labels take while the game runs, at their longest: five-digit scores,
// the last level, a two-digit date.
void TextsShownLater(HeadlessPlatform& hp, std::vector<Placed>& texts) {
  const Words& words = GameWords();
  constexpr int kScore = 99999;
  constexpr int kLevel = 13;
  texts.push_back(In(hp, "LevelLabel", LevelWords(kLevel)));
  texts.push_back(In(hp, "DailyCaption", DailyCaptionWords("2027-12-25")));
  texts.push_back(In(hp, "ScoreLabel", words.Number(kScore)));
  for (const char* popup : {"PopupComplete", "PopupWin", "PopupTimedOut", "PopupNoShuffle"}) {
    texts.push_back(In(hp, ScenePath(popup, "ScoreLabel"), ScoreWords(kScore)));
    texts.push_back(In(hp, ScenePath(popup, "NewBest"), FirstRecordWords()));
    if (hp.engine().FindObject(ScenePath(popup, "HiScoreLabel")) != nullptr) {
      texts.push_back(In(hp, ScenePath(popup, "HiScoreLabel"), HiScoreWords(kScore)));
    } else {
      texts.push_back(In(hp, ScenePath(popup, "OldBest"), BestToBeatWords(kScore)));
    }
  }
  texts.push_back(In(hp, "MenuRecords", MenuRecordsWords(kScore, kScore, 365)));
  texts.push_back(In(hp, "PopupRate>Message", NoBrowserWords()));
  for (const QuestionWords& question :
       {ReplaceQuestion(GameMode::Normal(), kLevel, kScore), ReplaceQuestion(GameMode::Timer(), kLevel, kScore),
        ReplaceQuestion(GameMode::Daily("2027-12-25"), kLevel, kScore), LeaveDailyQuestion(kLevel, kScore),
        ReplayDailyQuestion(kLevel, kScore)}) {
    texts.push_back(In(hp, "PopupConfirm>Title", question.title));
    texts.push_back(In(hp, "PopupConfirm>Message", question.message));
    texts.push_back(OnButton(hp, ScenePath("PopupConfirm", "NewGameButton"), question.yes));
  }
  // The statistics: the daily tab's captions, a full row of the ten best, the copy notes.
  texts.push_back(In(hp, ScenePath("PopupStats", "Caption4"), words.Say("Days in a row")));
  texts.push_back(In(hp, ScenePath("PopupStats", "Caption5"), words.Say("Best days in a row")));
  texts.push_back(In(hp, ScenePath("PopupStats", "Value0"), words.Number(kScore)));
  texts.push_back(In(hp, ScenePath("PopupStats", "Share1"), words.Say("{percent}%", {{"percent", 100}})));
  texts.push_back(In(hp, ScenePath("PopupStats", "Score1"), words.Number(kScore)));
  texts.push_back(In(hp, ScenePath("PopupStats", "Reached1"), LevelWords(kLevel)));
  texts.push_back(In(hp, ScenePath("PopupStats", "Date1"), words.Date("2027-12-25")));
  for (const char* note : {"Copied!", "Could not copy", "Shared!", "Could not share"}) {
    texts.push_back(In(hp, ScenePath("PopupStats", "CopyNote"), words.Say(note)));
  }
  // The store notice's every problem.
  for (const StoreProblem& problem : {StoreProblem{StoreProblem::Kind::UnreadableCopied, "x"},
                                      StoreProblem{StoreProblem::Kind::UnreadableNotCopied, "x"},
                                      StoreProblem{StoreProblem::Kind::NotSaved, ""},
                                      StoreProblem{StoreProblem::Kind::NotSaved, "x"}}) {
    const StoreNoticeWords notice = WordsFor(problem);
    texts.push_back(In(hp, "PopupStoreNotice>Title", notice.title));
    texts.push_back(In(hp, ScenePath("PopupStoreNotice", "Line"), notice.line));
  }
  // The language picker: every language's own name, and its notes.
  std::vector<std::string> names{words.Say("As the system")};
  for (const LanguageOption& option : LanguageOptions(WordCatalogsIn(TWINPATH_TEST_WORDS_DIR), true)) {
    names.push_back(option.name);
  }
  for (const std::string& name : names) texts.push_back(OnButton(hp, ScenePath("PopupSettings", "LanguageButton"), name));
  for (const char* note : {"Language", "Applies on the next start", "needs fonts-noto-cjk"}) {
    texts.push_back(In(hp, ScenePath("PopupSettings", "LanguageNote"), words.Say(note)));
  }
  for (RecordMode mode : kRecordModes) {
    texts.push_back(OnButton(hp, ScenePath("PopupStats", std::string(RecordModeName(mode)) + "Tab"),
                             RecordModeWords(mode)));
  }
  for (const char* note : {"Language", "Applies on the next start", "needs fonts-noto-cjk"}) {
    texts.push_back(In(hp, ScenePath("PopupSettings", "LanguageNote"), words.Say(note)));
  }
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
  for (const GameObject* root : hp.engine().roots()) EveryLabelFrom(*root, texts);
  TextsShownLater(hp, texts);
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
  EXPECT_GT(measured, 12 * 250);
  TTF_Quit();
}

}  // namespace
}  // namespace twinpath
