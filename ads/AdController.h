#pragma once
// AdController: keeps one rewarded video ad loaded once the consent check
// allows ads, shows it when the main scene asks, decides whether the viewing
// earned its reward, and reports start and result to EventReceiver through
// IReceiveADEvent. One per process, on an object of its own that survives
// scene loads.
//
// A viewing counts as completed when the reward callback comes before the ad
// closes or within WatchingTime after; the result is reported InvokeWaitTime
// after the callback at the earliest. Every callback of the service that
// touches this state is posted to the main thread first.
#include <functional>
#include <memory>

#include "ads/IReceiveADEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class GameObject;
}
namespace platform {
class RewardedAd;
}
class ConsentManager;

class AdController : public eng::Component {
 public:
  using ADType = ::ADType;
  enum class AdsShowResultType : int32_t { Failed = 0, Completed = 1 };

  /// Receiver of the IReceiveADEvent messages; the main scene sets it at its start.
  eng::Ref<eng::GameObject> EventReceiver;
  std::shared_ptr<platform::RewardedAd> RewardedAd;
  std::function<void(AdsShowResultType)> ResultAction;
  bool Initialized = false;
  float RegularCheckTimer = 0;
  /// Seconds between checks that an ad is loaded.
  float RegularCheckTime = 60;
  /// Seconds between the reward being earned and the result being reported.
  float InvokeWaitTime = 0.1f;
  float InvokeWaitTimer = 0;
  bool InvokeTrigger = false;
  bool StartRewardWatching = false;
  /// Seconds after the close within which the reward may still arrive.
  float WatchingTime = 1.5f;
  float WatchingTimer = 0;
  int32_t FailedCount_RewarededAD = 0;

  /// The one controller, made on first use on an object kept across scene loads.
  static AdController* instance();
  /// Destroys the one controller (tests; the next instance() makes a new one).
  static void DestroyInstance();

  /// Prepares ads, as a continuation owned by `host` (the main scene's
  /// controller): the consent check, then the service's set-up once consent
  /// allows ads, then the first load. Once initialised, only requests an ad.
  void SetupAttAndAdAsync(eng::Component* host);
  /// Shows the rewarded ad of that type, then sends StartADVideo.
  void ShowAD(ADType type);
  /// Whether an ad of that type can be shown now.
  bool IsReady(ADType adType) const;
  /// The main scene's consent component (on the object "MainSceneController").
  ConsentManager* MainSceneConsent();

  void HandleShowResult_Reward_Love(AdsShowResultType result);
  void HandleShowResult_Reward_Parts(AdsShowResultType result);

  void Update() override;
  void OnDestroy() override;

 private:
  void RequestRewardedAd();
  void OnRewardedAdLoaded(std::shared_ptr<platform::RewardedAd> ad);
  void OnLoadFailed();
  void DestroyAd();
  void HandleShowResult(ADType type, AdsShowResultType result);
  // Calls the pending result action once (if any) with `result` and clears it.
  void ReportResult(AdsShowResultType result);
  void SetupWaitForMainScene(eng::Component* host, bool waited);
  void SetupWaitForConsent(eng::Component* host);
  void InitializeSdk();

  eng::Ref<ConsentManager> _ConsentRef;
  // Counts loads, so the answer of a load that was overtaken is dropped.
  int _LoadSerial = 0;
  // Changes with every new instance, so callbacks of a destroyed one are dropped.
  std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};
