#pragma once

#include <functional>
#include <string>

#include "platform/ad_service.h"
#include "platform/ads/offline_ad_config.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace twinpath {

class Assets;
class Engine;
class GameObject;
class Label;

// The house ads as objects of the engine, over the scene: a banner strip at an edge, a full-window
// interstitial (an opaque backdrop with a card and a close button) and the rewarded video, full-window
// in the same way, with a countdown and a close button. They survive scene loads and come to the front each time they are shown, so the window's
// renderer draws them and a tap reaches them as it reaches the game's own buttons.
//
// Object names: "HouseAd/Banner" (its text "HouseAd/BannerText"), "HouseAd/Interstitial" with
// "HouseAd/InterstitialHeading", "HouseAd/InterstitialText" and "HouseAd/InterstitialClose", "HouseAd/Video" with "HouseAd/VideoText",
// "HouseAd/VideoCountdown" and "HouseAd/VideoClose".
class HouseAdViews {
 public:
  // The banner is drawn at this multiple of its size in points.
  static constexpr float kPointsToCanvas = 2.0f;
  // The width the banner's text may take, in canvas units.
  static constexpr float kBannerTextWidth = 320.0f * kPointsToCanvas - 40.0f;

  // The banner shows a tip as its heading over its text, at the size that lets the longer line fit.
  static std::string BannerText(const HouseAdTip& tip);
  static float BannerFontSize(const HouseAdTip& tip);

  // A full-window card's line: its width and its largest size; a long translation shrinks to
  // kCardSmallestFont at least.
  struct CardLine {
    float width;
    float largestFont;
  };
  static constexpr CardLine kHeadingLine{740.0f, 52.0f};
  static constexpr CardLine kCardTextLine{900.0f, 28.0f};
  static constexpr CardLine kCountdownLine{900.0f, 34.0f};
  static constexpr CardLine kNoteLine{260.0f, 22.0f};
  static constexpr float kCardSmallestFont = 16.0f;
  static float CardFontSize(const std::string& text, CardLine line);
  // The video card's two lines: the tip's heading over its text.
  static std::string VideoText(const HouseAdTip& tip);

  struct Handlers {
    std::function<void()> bannerClicked;
    std::function<void()> interstitialClosed;
    std::function<void()> videoClosed;
  };

  HouseAdViews(Engine& engine, Assets& assets, HouseAdLook look, Vec2 canvas, Handlers handlers);

  void ShowBanner(AdPosition position, const HouseAdTip& tip);
  void HideBanner();
  bool BannerShown() const;

  void ShowInterstitial(const HouseAdTip& tip);
  void HideInterstitial();

  void ShowVideo(const HouseAdTip& tip);
  void SetVideoCountdown(const std::string& text);
  void HideVideo();
  // The video's card, for the countdown's tween.
  ObjectRef videoCard() const { return video_; }

 private:
  void Build();
  GameObject& Object(const std::string& name, GameObject* parent, Vec2 position, Vec2 size);
  void AddImage(GameObject& object, const std::string& sprite, Color color);
  Label& AddLabel(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, float fontSize, bool bold);
  GameObject& Card(const std::string& name, const std::string& noteText, const std::string& closeName,
                   std::function<void()> onClose);
  static void SetText(const ObjectRef& label, const std::string& text);
  static void SetFitted(const ObjectRef& label, const std::string& text, CardLine line);
  static void Raise(const ObjectRef& ref);

  Engine& engine_;
  Assets& assets_;
  HouseAdLook look_;
  Vec2 canvas_;
  Handlers handlers_;
  bool built_ = false;
  ObjectRef banner_;
  ObjectRef bannerText_;
  ObjectRef interstitial_;
  ObjectRef interstitialHeading_;
  ObjectRef interstitialText_;
  ObjectRef video_;
  ObjectRef videoText_;
  ObjectRef videoCountdown_;
};

// Where a banner of `size` (canvas units) sits on a canvas of `canvas`: its centre, origin at the
// canvas's centre, y up.
Vec2 BannerCentre(AdPosition position, Vec2 size, Vec2 canvas);

}  // namespace twinpath
