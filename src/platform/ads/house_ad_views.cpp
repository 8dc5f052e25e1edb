/*
 * Draws the house ads as engine objects that are made once, on the first show, and afterwards only
 * get new texts and are switched on and off. A show call goes through Build, sets its text and
 * font size, and ends in Raise; a hide call just deactivates the object. The views hold ObjectRefs
 * and ask them on each use, so an object that has gone turns the call into nothing. Taps leave
 * through the handlers given to the constructor, and no button hides its own ad: whoever handles
 * the tap has to call the matching hide method.
 */
#include "platform/ads/house_ad_views.h"

#include <algorithm>
#include <utility>

#include "platform/assets.h"
#include "platform/anchor.h"
#include "platform/engine.h"
#include "platform/fit_content.h"
#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/text_fit.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// Times kPointsToCanvas (2) this makes a strip of 640 by 100 canvas units; kBannerTextWidth, 600,
// leaves 20 free on either side of the text.
constexpr Vec2 kBannerPoints{320.0f, 50.0f};  // the standard banner
constexpr float kBannerLargestFont = 24.0f;
constexpr float kBannerSmallestFont = 14.0f;
// Positions on a card count from its centre, so its edges lie at x = ±480 and y = ±210.
constexpr Vec2 kCardSize{960.0f, 420.0f};
constexpr Vec2 kCloseSize{72.0f, 72.0f};
constexpr Color kCard{0.97f, 0.95f, 0.9f, 1.0f};
constexpr Color kStrip{0.16f, 0.34f, 0.5f, 1.0f};
// Full-window ads hide the game beneath them whole, as a phone's ads do; nothing of a popup peeks out.
constexpr Color kBackdrop{0.07f, 0.1f, 0.13f, 1.0f};
constexpr Color kButton{0.95f, 0.72f, 0.25f, 1.0f};
constexpr Color kDarkText{0.15f, 0.1f, 0.05f, 1.0f};
constexpr Color kLightText{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kQuietText{0.45f, 0.42f, 0.38f, 1.0f};

}  // namespace

// Keeps the strip's outer edges flush with the canvas. A 640 by 100 strip on a 1280 by 720 canvas
// gives left = -640 + 320 = -320 and top = 360 - 50 = 310; right and bottom are the same numbers
// negated, because the origin is in the middle.
Vec2 BannerCentre(AdPosition position, Vec2 size, Vec2 canvas) {
  const float left = -canvas.x * 0.5f + size.x * 0.5f;
  const float right = -left;
  const float top = canvas.y * 0.5f - size.y * 0.5f;
  const float bottom = -top;
  switch (position) {
    case AdPosition::Top:
      return {0.0f, top};
    case AdPosition::Bottom:
      return {0.0f, bottom};
    case AdPosition::TopLeft:
      return {left, top};
    case AdPosition::TopRight:
      return {right, top};
    case AdPosition::BottomLeft:
      return {left, bottom};
    case AdPosition::BottomRight:
      return {right, bottom};
    // Center, and a value outside the enum, end at the origin.
    case AdPosition::Center:
      break;
  }
  return {};
}

// Makes no objects yet. The engine and the assets are kept by reference and must outlive the
// views.
HouseAdViews::HouseAdViews(Engine& engine, Assets& assets, HouseAdLook look, Vec2 canvas, Handlers handlers)
    : engine_(engine), assets_(assets), look_(std::move(look)), canvas_(canvas), handlers_(std::move(handlers)) {}

GameObject& HouseAdViews::Object(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
  GameObject& object = engine_.CreateObject(name, parent);
  object.anchoredPosition = position;
  object.size = size;
  return object;
}

void HouseAdViews::AddImage(GameObject& object, const std::string& sprite, Color color) {
  Image& image = object.AddComponent<Image>();
  // An image without a sprite name is left with its colour alone, and the assets are not asked for
  // an empty name.
  if (!sprite.empty()) image.sprite = assets_.GetSprite(sprite);
  image.color = color;
}

// The text starts dark; callers that need another colour, or know the text already, set it on the
// label returned.
Label& HouseAdViews::AddLabel(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, float fontSize,
                              bool bold) {
  Label& label = Object(name, &parent, position, size).AddComponent<Label>();
  label.fontSize = fontSize;
  label.bold = bold;
  label.color = kDarkText;
  return label;
}

// A hidden full-window backdrop that takes every tap, with a centred card, a "house ad" note and a close button.
GameObject& HouseAdViews::Card(const std::string& name, const std::string& noteText, const std::string& closeName,
                               std::function<void()> onClose) {
  GameObject& root = Object(name, nullptr, {}, engine_.canvasSize());
  root.AddComponent<Anchor>().placement = AnchorPlacement::Fill();  // the whole window, whatever its shape
  root.AddComponent<FitContent>().content = kCardSize;
  AddImage(root, look_.dim, kBackdrop);
  // Has to stay the first child of the root: Build finds the card with children().front() to put
  // its own labels on it.
  GameObject& card = Object(name + "/Card", &root, {}, kCardSize);
  AddImage(card, look_.panel, kCard);
  // Centred at x = -480 + 150 = -330 and 260 wide, the note begins 20 units inside the card's left
  // edge.
  Label& note = AddLabel(name + "/Note", card, {-kCardSize.x * 0.5f + 150.0f, kCardSize.y * 0.5f - 34.0f},
                         {kNoteLine.width, 36.0f}, CardFontSize(noteText, kNoteLine), false);
  note.text = noteText;
  note.color = kQuietText;
  // The centre is 52 units in from the corner and the button 72 wide, which leaves a margin of 52
  // - 36 = 16 on both sides.
  GameObject& close = Object(closeName, &card, {kCardSize.x * 0.5f - 52.0f, kCardSize.y * 0.5f - 52.0f}, kCloseSize);
  AddImage(close, look_.button, kButton);
  Button& closing = close.AddComponent<Button>();
  closing.onClick = std::move(onClose);
  closing.thumbSized = true;
  GameObject& icon = Object(closeName + "/Icon", &close, {}, kCloseSize * 0.6f);
  // Without an icon sprite a letter stands in, since a plain tinted rectangle would not read as a
  // close button.
  if (look_.close.empty()) {
    AddLabel(closeName + "/X", close, {}, kCloseSize, 40.0f, true).text = "X";
  } else {
    AddImage(icon, look_.close, kDarkText);
    // The icon lies over the button and would otherwise catch the tap meant for it.
    icon.GetComponent<Image>()->raycastTarget = false;
  }
  root.SetActive(false);
  engine_.DontDestroyOnLoad(root);
  return root;
}

// Each show method calls this first, and only the first call does the work. The flag is not reset,
// so objects destroyed later are not made again and their shows do nothing.
void HouseAdViews::Build() {
  if (built_) return;
  built_ = true;
  const Vec2 stripSize = kBannerPoints * kPointsToCanvas;
  GameObject& strip = Object("HouseAd/Banner", nullptr, {}, stripSize);
  AddImage(strip, look_.panel, kStrip);
  // The buttons get copies of the handlers: they live in the engine, which may outlast these views.
  strip.AddComponent<Button>().onClick = handlers_.bannerClicked;
  Label& stripText = AddLabel("HouseAd/BannerText", strip, {}, {kBannerTextWidth, stripSize.y}, kBannerLargestFont, true);
  stripText.color = kLightText;
  // The ref is to the label's object, not the Label itself; SetText looks the component up each
  // time.
  bannerText_ = stripText.gameObject().ref();
  strip.SetActive(false);
  engine_.DontDestroyOnLoad(strip);
  banner_ = strip.ref();

  GameObject& interstitial =
      Card("HouseAd/Interstitial", GameWords().Say("TwinPath tip"), "HouseAd/InterstitialClose",
           handlers_.interstitialClosed);
  GameObject& interstitialCard = *interstitial.children().front();
  // The sizes given here are only starting values: SetFitted replaces them once a tip is known.
  interstitialHeading_ =
      AddLabel("HouseAd/InterstitialHeading", interstitialCard, {0.0f, 70.0f}, {kHeadingLine.width, 70.0f},
               kHeadingLine.largestFont, true)
          .gameObject()
          .ref();
  interstitialText_ =
      AddLabel("HouseAd/InterstitialText", interstitialCard, {0.0f, -40.0f}, {kCardTextLine.width, 60.0f},
               kCardTextLine.largestFont, false)
          .gameObject()
          .ref();
  interstitial_ = interstitial.ref();

  GameObject& video =
      Card("HouseAd/Video", GameWords().Say("Rewarded video"), "HouseAd/VideoClose", handlers_.videoClosed);
  GameObject& videoCard = *video.children().front();
  // The parts are stacked without overlap: the badge covers y 45 to 155, the text -54 to 26 and
  // the countdown -140 to -80.
  GameObject& badge = Object("HouseAd/VideoBadge", &videoCard, {0.0f, 100.0f}, {110.0f, 110.0f});
  // The dark tint is for a sprite; without one the badge is a rectangle in the strip's colour.
  AddImage(badge, look_.video, look_.video.empty() ? kStrip : kDarkText);
  badge.GetComponent<Image>()->raycastTarget = false;
  // Two lines, heading over text: a long tip keeps clear of the card's edges.
  videoText_ = AddLabel("HouseAd/VideoText", videoCard, {0.0f, -14.0f}, {kCardTextLine.width, 80.0f},
                        kCardTextLine.largestFont, false)
                   .gameObject()
                   .ref();
  videoCountdown_ =
      AddLabel("HouseAd/VideoCountdown", videoCard, {0.0f, -110.0f}, {kCountdownLine.width, 60.0f},
               kCountdownLine.largestFont, true)
          .gameObject()
          .ref();
  video_ = video.ref();
  engine_.RunPendingAwake();
}

void HouseAdViews::SetText(const ObjectRef& ref, const std::string& text) {
  if (GameObject* object = ref.get()) {
    if (Label* label = object->GetComponent<Label>()) label->text = text;
  }
}

// Text and size change together. The size is worked out afresh from the line's largest, so a short
// text after a long one grows back.
void HouseAdViews::SetFitted(const ObjectRef& ref, const std::string& text, CardLine line) {
  SetText(ref, text);
  if (GameObject* object = ref.get()) {
    if (Label* label = object->GetComponent<Label>()) label->fontSize = CardFontSize(text, line);
  }
}

float HouseAdViews::CardFontSize(const std::string& text, CardLine line) {
  return FitFontSize(text, line.width, line.largestFont, kCardSmallestFont);
}

// One label holds both lines, so heading and text share one font size, the one at which the longer
// fits.
std::string HouseAdViews::VideoText(const HouseAdTip& tip) {
  return tip.heading + "\n" + tip.text;
}

// In front of everything drawn so far, the scene included.
void HouseAdViews::Raise(const ObjectRef& ref) {
  if (GameObject* object = ref.get()) {
    object->SetAsLastSibling();
    object->SetActive(true);
  }
}

std::string HouseAdViews::BannerText(const HouseAdTip& tip) { return tip.heading + "\n" + tip.text; }

float HouseAdViews::BannerFontSize(const HouseAdTip& tip) {
  return FitFontSize(BannerText(tip), kBannerTextWidth, kBannerLargestFont, kBannerSmallestFont);
}

void HouseAdViews::ShowBanner(AdPosition position, const HouseAdTip& tip) {
  Build();
  GameObject* strip = banner_.get();
  if (strip == nullptr) return;
  // Worked out from the engine's canvas size at each show, so a changed window moves the strip the
  // next time it is shown.
  strip->anchoredPosition = BannerCentre(position, strip->size, engine_.canvasSize());
  SetText(bannerText_, BannerText(tip));
  if (GameObject* text = bannerText_.get()) {
    if (Label* label = text->GetComponent<Label>()) label->fontSize = BannerFontSize(tip);
  }
  Raise(banner_);
  // A full-window ad on screen stays over the banner.
  for (const ObjectRef& card : {interstitial_, video_}) {
    // The interstitial is lifted first and the video second, so with both on screen the video ends
    // in front.
    if (GameObject* object = card.get(); object != nullptr && object->activeSelf()) object->SetAsLastSibling();
  }
}

// Hiding never builds anything: with no strip there is nothing to switch off.
void HouseAdViews::HideBanner() {
  if (GameObject* strip = banner_.get()) strip->SetActive(false);
}

// Tells whether the strip is switched on, even while a full-window card covers it.
bool HouseAdViews::BannerShown() const {
  const GameObject* strip = banner_.get();
  return strip != nullptr && strip->activeSelf();
}

// The texts are set before the card is raised, so the previous tip does not appear with it.
void HouseAdViews::ShowInterstitial(const HouseAdTip& tip) {
  Build();
  SetFitted(interstitialHeading_, tip.heading, kHeadingLine);
  SetFitted(interstitialText_, tip.text, kCardTextLine);
  Raise(interstitial_);
}

void HouseAdViews::HideInterstitial() {
  if (GameObject* object = interstitial_.get()) object->SetActive(false);
}

// Leaves the countdown label as it last was; the caller sets it with SetVideoCountdown right
// after.
void HouseAdViews::ShowVideo(const HouseAdTip& tip) {
  Build();
  SetFitted(videoText_, VideoText(tip), kCardTextLine);
  Raise(video_);
}

void HouseAdViews::SetVideoCountdown(const std::string& text) { SetFitted(videoCountdown_, text, kCountdownLine); }

// Only hides the card. A countdown tween bound to videoCard() is the caller's to cancel.
void HouseAdViews::HideVideo() {
  if (GameObject* object = video_.get()) object->SetActive(false);
}

}  // namespace twinpath
