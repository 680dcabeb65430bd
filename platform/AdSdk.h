#pragma once
// The advertising service the game reaches, shaped by what a phone's rewarded
// video SDK offers, so that a phone build plugs a real SDK in behind these
// interfaces without touching the game. The desktop and web builds use the
// game's own stand-in (ads/StandInAdSdk).
//
// Threads: like real SDKs, an implementation may call the initialisation and
// load callbacks on a thread of its own; callers post what touches game state
// to the main thread (MainThreadDispatcher). Ad events (opened, closed, ...)
// and the reward callback come on the main thread once
// SetRaiseAdEventsOnMainThread(true) was asked.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AdError {
  int code = 0;
  std::string message;
};

/// What an ad request carries.
struct AdRequest {
  std::vector<std::string> keywords;
};

/// Settings that apply to every request.
struct AdRequestConfiguration {
  std::vector<std::string> testDeviceIds;
  /// Child-directed treatment: -1 unspecified, 0 no, 1 yes.
  int tagForChildDirectedTreatment = -1;
};

/// One loaded rewarded ad. Showing it plays it full screen; the events report
/// what happened. The reward callback of Show comes when the viewer has earned
/// the reward, which may be before or (a little) after the close.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  /// Whether this ad can be shown now (loaded, not shown yet, not expired).
  virtual bool CanShowAd() const = 0;
  /// Shows the ad; `onUserEarnedReward` is called once if the reward is earned.
  virtual void Show(std::function<void()> onUserEarnedReward) = 0;
  /// Releases the ad; no event comes after this.
  virtual void Destroy() = 0;

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  /// Revenue in micros of the currency.
  std::function<void(long long valueMicros, const std::string& currency)> OnAdPaid;
};

class AdSdk {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  virtual ~AdSdk() = default;

  /// Starts the SDK; `onComplete` is called once when it is ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  /// Ask for ad events (and the reward callback) on the main thread.
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  /// On iOS the application is paused while an ad plays full screen.
  virtual void SetAppPauseOnBackground(bool pause) = 0;
  /// Loads a rewarded ad of the ad unit; the callback gets the ad, or an error
  /// (or neither, which also means the load failed).
  virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) = 0;
};

}  // namespace platform
