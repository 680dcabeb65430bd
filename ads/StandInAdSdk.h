#pragma once
// The game's own rewarded-ad service for builds without an ad SDK (desktop,
// browser): a full-screen promo of the lab drawn by the game, with a
// countdown, a close button "Button_AdClose" that appears after a short delay
// (closing before the countdown ends earns nothing) and the reward when the
// countdown ends. It behaves as a real service does: initialisation and
// loading take a moment and answer on a thread of their own.
//
// Settings (all optional) let tests reach every path:
//   AdStandIn_InitSeconds (0.3), AdStandIn_LoadSeconds (0.8): how long they take;
//   AdStandIn_LoadFailures (0): that many loads fail before one succeeds;
//   AdStandIn_ShowFails (false): showing fails to open;
//   AdStandIn_Seconds (5): the promo's length; AdStandIn_CloseAfter (2): when
//   the close button appears;
//   AdStandIn_RewardAfterClose (-1): when >= 0 the reward comes that many
//   seconds after the close instead of at the countdown's end;
//   AdStandIn_NoReward (false): the reward never comes.
// Times are unscaled game seconds, so a fixed-frame run is exact.
#include <memory>

#include "platform/AdSdk.h"

class StandInAdSdk : public platform::AdSdk {
 public:
  StandInAdSdk();
  ~StandInAdSdk() override;

  void Initialize(std::function<void()> onComplete) override;
  void SetRequestConfiguration(const platform::AdRequestConfiguration& configuration) override;
  void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
  void SetAppPauseOnBackground(bool pause) override;
  void LoadRewardedAd(const std::string& adUnitId, const platform::AdRequest& request,
                      LoadCallback callback) override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};
