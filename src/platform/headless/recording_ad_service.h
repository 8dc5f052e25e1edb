#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"

namespace twinpath {

// An ad service that only writes down what it is asked, in order ("CreateBanner <unit> Bottom",
// "Banner.LoadAd", "Banner.Show", "Interstitial.Show", "RewardBasedVideo.LoadAd <unit>", ...). Nothing
// loads by itself: tests raise the ad objects' events directly, as the network would.
class RecordingAdService : public AdService {
 public:
  class Banner : public BannerView {
   public:
    explicit Banner(RecordingAdService& service) : service_(service) {}
    void LoadAd(const AdRequest& request) override;
    void Show() override { service_.Note("Banner.Show"); }
    void Hide() override { service_.Note("Banner.Hide"); }
    void Destroy() override { service_.Note("Banner.Destroy"); }
    AdRequest lastRequest;

   private:
    RecordingAdService& service_;
  };

  class Interstitial : public InterstitialAd {
   public:
    explicit Interstitial(RecordingAdService& service) : service_(service) {}
    void LoadAd(const AdRequest& request) override;
    void Show() override { service_.Note("Interstitial.Show"); }
    void Destroy() override { service_.Note("Interstitial.Destroy"); }
    AdRequest lastRequest;

   private:
    RecordingAdService& service_;
  };

  class Video : public RewardBasedVideoAd {
   public:
    explicit Video(RecordingAdService& service) : service_(service) {}
    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    void Show() override { service_.Note("RewardBasedVideo.Show"); }
    // How many listeners are attached to each of its seven events, in their order.
    std::vector<std::size_t> ListenerCounts() const;
    AdRequest lastRequest;

   private:
    RecordingAdService& service_;
  };

  RecordingAdService() : video_(*this) {}

  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  RewardBasedVideoAd& RewardBasedVideo() override { return video_; }

  // The latest banner and interstitial made (null before the first), and the shared video.
  Banner* banner() const { return banner_.lock().get(); }
  Interstitial* interstitial() const { return interstitial_.lock().get(); }
  Video& video() { return video_; }

  const std::vector<std::string>& calls() const { return calls_; }
  // The calls from index `from` on, e.g. since a Mark().
  std::vector<std::string> CallsSince(std::size_t from) const;
  std::size_t Mark() const { return calls_.size(); }
  int Count(std::string_view call) const;
  // Told of every call as it is made.
  std::function<void(const std::string& call)> onCall;

 private:
  void Note(std::string call);

  std::vector<std::string> calls_;
  std::weak_ptr<Banner> banner_;
  std::weak_ptr<Interstitial> interstitial_;
  Video video_;
};

std::string_view AdPositionName(AdPosition position);

}  // namespace twinpath
