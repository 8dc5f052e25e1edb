#include "frontend/motion/rule_banner.h"

#include <algorithm>

#include "board/board.h"
#include "frontend/motion/level_rule.h"
#include "frontend/sound/audio_controller.h"
#include "game/game_controller.h"
#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/text_fit.h"

namespace twinpath {

namespace {

// Every image and label under `object` takes `alpha`.
void SetAlpha(GameObject& object, float alpha) {
  if (Image* image = object.GetComponent<Image>()) image->color.a = alpha;
  if (Label* label = object.GetComponent<Label>()) label->color.a = alpha;
  for (GameObject* child : object.children()) SetAlpha(*child, alpha);
}

}  // namespace

void RuleBanner::Draw(Picture& picture, int level) {
  const std::vector<RuleArrow> arrows = RuleArrows(level);
  // A level without a rule has no picture.
  if (GameObject* square = picture.square.get()) square->SetActive(!arrows.empty());
  // Slots past the rule's last arrow are hidden, and arrows past the last slot are not drawn. With
  // a spread of 40, an arrow at x 0.5 gets an anchored x of 20.
  for (std::size_t i = 0; i < picture.arrows.size(); ++i) {
    GameObject* arrow = picture.arrows[i].get();
    if (arrow == nullptr) continue;
    arrow->SetActive(i < arrows.size());
    if (i >= arrows.size()) continue;
    arrow->anchoredPosition = {arrows[i].at.x * picture.spread, arrows[i].at.y * picture.spread};
    arrow->rotation = arrows[i].degrees;
  }
}

void RuleBanner::Update() {
  if (game == nullptr || board == nullptr) return;
  if (game->level != barLevel_) {
    barLevel_ = game->level;
    Draw(barPicture, barLevel_);
  }
  // A level starts with a fresh deal: a new level number, or the same one dealt anew (a restart).
  const bool fresh = static_cast<int>(board->remainingBoxes.size()) == board->rowReal * board->collumReal &&
                     board->boardGeneration() != shownGeneration_;
  if (!game->isPlaying || board->remainingBoxes.empty()) return;
  if (game->level != shownLevel_ || fresh) Show(game->level);
}

void RuleBanner::Show(int level) {
  shownLevel_ = level;
  if (board != nullptr) shownGeneration_ = board->boardGeneration();
  GameObject* shown = banner.get();
  if (shown == nullptr) return;
  if (Label* text = title.get()) {
    text->text = RuleTitle(level);
    // Beside the picture, or in the middle when the level has none.
    GameObject& placed = text->gameObject();
    // The scene's size is the largest; a longer title (a translation) is made smaller to fit its box.
    if (!titleFont_) titleFont_ = text->fontSize;
    text->fontSize = TitleFontSize(text->text, placed.size.x, *titleFont_);
    if (!titleX_) titleX_ = placed.anchoredPosition.x;
    placed.anchoredPosition.x = RuleArrows(level).empty() ? 0.0f : *titleX_;
  }
  Draw(bannerPicture, level);
  shown->SetActive(true);
  AudioController::PlaySFX("sfx_banner");
  TweenService& tweens = engine().tweens();
  tweens.Cancel(tween_);
  const ObjectRef ref = banner;
  if (ReducedMotion()) {
    // Shown whole for the same time, without the fades and the rise.
    Fade(1.0f);
    shown->localScale = {1.0f, 1.0f, 1.0f};
    tween_ = tweens.Value(banner, 0.0f, 1.0f, kSeconds, [](float) {})
                 .OnComplete([ref] {
                   if (GameObject* object = ref.get()) object->SetActive(false);
                 })
                 .id();
    return;
  }
  Fade(0.0f);
  tween_ = tweens
               .Value(banner, 0.0f, kSeconds, kSeconds,
                      [this](float seconds) {
                        const float in = std::min(1.0f, seconds / kFadeSeconds);
                        const float out = std::min(1.0f, (kSeconds - seconds) / kFadeSeconds);
                        Fade(std::clamp(std::min(in, out), 0.0f, 1.0f));
                        if (GameObject* object = banner.get()) {
                          // A small rise as it comes in.
                          const float grow = 0.92f + 0.08f * in;
                          object->localScale = {grow, grow, 1.0f};
                        }
                      })
               .OnComplete([ref] {
                 if (GameObject* object = ref.get()) object->SetActive(false);
               })
               .id();
}

float RuleBanner::TitleFontSize(const std::string& title, float boxWidth, float largest) {
  return FitFontSize(title, boxWidth, largest, kTitleSmallestFont);
}

bool RuleBanner::showing() const {
  const GameObject* shown = banner.get();
  return shown != nullptr && shown->activeSelf();
}

void RuleBanner::Fade(float alpha) {
  if (GameObject* shown = banner.get()) SetAlpha(*shown, alpha);
}

}  // namespace twinpath
