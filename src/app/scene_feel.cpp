#include "app/scene_feel.h"

#include <string>

#include "app/scene_kit.h"
#include "app/scene_main.h"
#include "board/board.h"
#include "frontend/feedback/seconds_left.h"
#include "frontend/game_words.h"
#include "frontend/menu_controller.h"
#include "frontend/motion/clear_moment.h"
#include "frontend/motion/level_rule.h"
#include "frontend/motion/match_burst.h"
#include "frontend/motion/particles.h"
#include "frontend/motion/records.h"
#include "frontend/motion/rule_banner.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

constexpr int kPieces = 160;  // a victory's confetti and a match's sparkles at once
constexpr int kArrows = 4;    // the most a rule's picture needs
constexpr Color kRulePanel{0.11f, 0.23f, 0.29f, 1.0f};   // the top bar's picture: darker than the bar
constexpr Color kRuleGround{0.16f, 0.44f, 0.48f, 1.0f};  // the banner's: the screen's teal on the white card

class FeelBuilder {
 public:
  FeelBuilder(SceneKit& kit, GameController& game, MenuController& menu, Board& board)
      : kit_(kit), game_(game), menu_(menu), board_(board) {}

  void Build() {
    ClearMoment& moment = board_.gameObject().AddComponent<ClearMoment>();
    BuildBursts(moment);
    BuildRuleBanner();
    BuildTimeLeft();
    BuildRecords();
    moment.game = &game_;
    moment.board = &board_;
    moment.levelEnds = {menu_.popupComplete->ref(), menu_.popupWin->ref()};
    moment.victory = menu_.popupWin->ref();
    Engine& engine = kit_.engine();
    moment.interstitial = [&engine] { return engine.FindObject("HouseAd/Interstitial"); };
  }

 private:
  GameObject& Named(std::string_view name) const { return *kit_.engine().FindObject(name); }

  // A rule's picture: a dark rounded square with the arrows of a rule over it.
  RuleBanner::Picture RulePicture(GameObject& parent, const std::string& name, Vec2 at, float side,
                                  std::string_view ground, Color groundTint) {
    GameObject& square = kit_.PictureObject(name, parent, ground, at, {side, side}, groundTint);
    RuleBanner::Picture picture;
    picture.square = square.ref();
    picture.spread = side * 0.25f;
    const float arrow = side * 0.46f;
    for (int i = 0; i < kArrows; ++i) {
      GameObject& a =
          kit_.PictureObject(name + "Arrow" + std::to_string(i), square, "icon/next", {}, {arrow, arrow}, palette::kWhite);
      a.SetActive(false);
      picture.arrows.push_back(a.ref());
    }
    return picture;
  }

  // Over the tiles, the line and the cursor: the pieces every burst draws with.
  void BuildBursts(ClearMoment& moment) {
    GameObject& layer = kit_.Object("Effects", &board_.gameObject(), {}, board_.boardTransform->size);
    Particles& particles = layer.AddComponent<Particles>();
    for (int i = 0; i < kPieces; ++i) {
      GameObject& piece = kit_.PictureObject("Piece", layer, "deco/sparkle", {}, {16.0f, 16.0f});
      piece.SetActive(false);
      particles.pieces.emplace_back(piece.GetComponent<Image>());
    }
    MatchBurst& burst = layer.AddComponent<MatchBurst>();
    burst.bars = board_.lineRenderer;
    burst.particles = &particles;
    burst.sparkle = particles.pieces.front()->sprite;
    if (!board_.lineRenderer.empty() && board_.lineRenderer.front()) {
      burst.lineHeight = board_.lineRenderer.front()->gameObject().size.y;
    }
    moment.particles = &particles;
    moment.confetti = Look(layer, "ui/white");
    moment.star = Look(layer, "deco/star");
    moment.area = board_.boardTransform->size;
  }

  // A picture by name, from a hidden object that only holds it.
  SpriteRef Look(GameObject& parent, std::string_view sprite) {
    GameObject& holder = kit_.PictureObject("Look", parent, sprite, {}, {});
    holder.SetActive(false);
    return holder.GetComponent<Image>()->sprite;
  }

  void BuildRuleBanner() {
    GameObject& boardObject = board_.gameObject();
    GameObject& banner = kit_.PictureObject("RuleBanner", boardObject, "ui/panel", {0.0f, 140.0f}, {660.0f, 150.0f});
    RuleBanner& rule = boardObject.AddComponent<RuleBanner>();
    rule.game = &game_;
    rule.board = &board_;
    rule.banner = banner.ref();
    rule.bannerPicture = RulePicture(banner, "RulePicture", {-246.0f, 2.0f}, 96.0f, "ui/white", kRuleGround);
    rule.title = kit_.Text("RuleTitle", banner, {52.0f, 2.0f}, {480.0f, 60.0f}, RuleTitle(1), 32.0f,
                           palette::kDarkText, true);
    banner.SetActive(false);
    // In the top bar, beside the level's number.
    const GameObject& level = Named("LevelLabel");
    rule.barPicture = RulePicture(*menu_.gameUI, "RuleIcon", {level.anchoredPosition.x + 80.0f, level.anchoredPosition.y},
                                  44.0f, "ui/board", kRulePanel);
  }

  // The seconds left at the right end of the time bar, inside its frame so normal mode hides them.
  void BuildTimeLeft() {
    GameObject& border = *menu_.timeBarBorder;
    Label& seconds = kit_.Text("TimeLeft", border, {border.size.x * 0.5f + 40.0f, -2.0f}, {72.0f, 28.0f}, "5:00",
                               22.0f, palette::kLightText, true);
    SecondsLeft& left = border.AddComponent<SecondsLeft>();
    left.bar = menu_.timeBar;
    left.label = seconds;
    left.fullSeconds = [game = &game_] { return game->mode().secondsPerLevel(); };
  }

  void BuildRecords() {
    for (GameObject* popup : {menu_.popupComplete, menu_.popupWin, menu_.popupTimedOut, menu_.popupNoShuffle}) {
      GameObject& card = *popup->children().back();
      const std::string name(popup->name());
      NewBest& best = popup->AddComponent<NewBest>();
      best.game = &game_;
      // A gold ribbon over the card's top edge.
      GameObject& ribbon =
          kit_.PictureObject(ScenePath(name, "NewBestRibbon"), card, "ui/pill", {0.0f, card.size.y * 0.5f}, {230.0f, 52.0f});
      best.badge = kit_.Text(ScenePath(name, "NewBest"), ribbon, {0.0f, 1.0f}, {210.0f, 44.0f}, NewBestWords(), 28.0f,
                             palette::kLightText, true);
      best.ribbon = ribbon.ref();
      if (kit_.engine().FindObject(ScenePath(name, "HiScoreLabel")) == nullptr) {
        // A level-complete card shows no high score: the record played against goes under the score,
        // clear of the buttons' focus ring.
        best.oldRecord = kit_.Text(ScenePath(name, "OldBest"), card, {0.0f, 28.0f}, {400.0f, 28.0f}, BestToBeatWords(0),
                                   22.0f, palette::kDarkText);
      }
      ribbon.SetActive(false);
    }
    GameObject& records = kit_.Object("MenuRecordsHolder", menu_.mainMenu, {}, {});
    MenuRecords& shown = records.AddComponent<MenuRecords>();
    shown.game = &game_;
    // Over the game's name, where the menu's buttons never reach.
    shown.label = kit_.Text("MenuRecords", *menu_.mainMenu, {0.0f, 322.0f}, {640.0f, 32.0f}, "", 24.0f,
                            palette::kSoftText, true);
  }

  SceneKit& kit_;
  GameController& game_;
  MenuController& menu_;
  Board& board_;
};

}  // namespace

void BuildFeel(SceneKit& kit, GameController& game, MenuController& menu, Board& board) {
  FeelBuilder(kit, game, menu, board).Build();
}

}  // namespace twinpath
