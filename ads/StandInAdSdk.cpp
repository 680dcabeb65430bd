/*
 * Simulates a rewarded-ad service with delayed calls through StandInRunner. A load waits its
 * configured time, then answers with an error or hands over a one-use StandInRewardedAd holding a
 * copy of the settings. Show builds the view from a template and turns its OnFinished and OnClosed
 * into the ad's reward and close events. Initialize must have completed by the time a load's delay
 * ends, or that load fails. Delayed work refers to the ad and the service weakly, so neither is
 * kept alive by it.
 */
#include "ads/StandInAdSdk.h"

#include "ads/AdStandInViews.h"
#include "ads/StandInRunner.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "platform/Settings.h"

namespace {

struct Config {
  float initSeconds, loadSeconds, seconds, closeAfter, rewardAfterClose;
  int loadFailures;
  bool showFails, noReward;
};

// Read afresh for each set-up and load, so a changed setting takes effect from the next one; an ad
// already loaded keeps its copy.
Config ReadConfig() {
  const platform::Settings& s = platform::Settings::Instance();
  Config c{};
  c.initSeconds = s.GetFloat("AdStandIn_InitSeconds", 0.3f);
  c.loadSeconds = s.GetFloat("AdStandIn_LoadSeconds", 0.8f);
  c.seconds = s.GetFloat("AdStandIn_Seconds", 5);
  c.closeAfter = s.GetFloat("AdStandIn_CloseAfter", 2);
  c.rewardAfterClose = s.GetFloat("AdStandIn_RewardAfterClose", -1);
  c.loadFailures = s.GetInt("AdStandIn_LoadFailures", 0);
  c.showFails = s.GetBool("AdStandIn_ShowFails", false);
  c.noReward = s.GetBool("AdStandIn_NoReward", false);
  return c;
}

class StandInRewardedAd : public platform::RewardedAd {
 public:
  explicit StandInRewardedAd(Config config) : config_(config) {}

  bool CanShowAd() const override { return !shown_ && !destroyed_; }

  void Show(std::function<void()> onUserEarnedReward) override {
    if (!CanShowAd()) return;
    shown_ = true;
    if (config_.showFails) {
      // Failures go through the runner, not straight out of Show, and are dropped if the ad is
      // destroyed first.
      StandInRunner::Get().After(0, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired() || !OnAdFullScreenContentFailed) return;
        OnAdFullScreenContentFailed({3, "The ad could not be shown full screen."});
      });
      return;
    }
    eng::Template view = eng::Template::Get("ads/AdStandIn");
    eng::GameObject* root = view ? view.Instantiate() : nullptr;
    auto* v = root ? root->GetComponent<AdStandInView>() : nullptr;
    if (!v) {
      if (root) eng::GameObject::Destroy(root);
      StandInRunner::Get().After(0, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired() || !OnAdFullScreenContentFailed) return;
        OnAdFullScreenContentFailed({4, "The ad's view is missing."});
      });
      return;
    }
    eng::SceneManager::DontDestroyOnLoad(root);
    v->Seconds = config_.seconds;
    v->CloseAfter = config_.closeAfter;
    std::weak_ptr<int> alive = alive_;
    // Shared by both closures, of which at most one pays out: a negative rewardAfterClose rewards
    // at the countdown's end, zero or more after the close.
    auto reward = std::make_shared<std::function<void()>>(std::move(onUserEarnedReward));
    v->OnFinished = [this, alive, reward] {
      if (alive.expired() || config_.noReward || config_.rewardAfterClose >= 0) return;
      if (*reward) (*reward)();
    };
    v->OnClosed = [this, alive, reward, v] {
      if (alive.expired()) return;
      const bool watched = v->Finished();
      // config_ is still read after this event, so a handler must not release the ad inside it;
      // AdController posts its reload.
      if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
      if (watched && !config_.noReward && config_.rewardAfterClose >= 0) {
        // A reward confirmed late still comes after the ad was released, as a
        // service's server-side confirmation does.
        StandInRunner::Get().After(config_.rewardAfterClose, [reward] {
          if (*reward) (*reward)();
        });
      }
    };
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    if (OnAdImpressionRecorded) OnAdImpressionRecorded();
  }

  void Destroy() override {
    destroyed_ = true;
    // A view still on screen is left there; its callbacks find the old token expired.
    alive_ = std::make_shared<int>(0);  // no event after this
  }

 private:
  Config config_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

struct StandInAdSdk::State {
  int loadsFailed = 0;
  bool initialized = false;
};

StandInAdSdk::StandInAdSdk() : state_(std::make_shared<State>()) {}
StandInAdSdk::~StandInAdSdk() = default;

void StandInAdSdk::Initialize(std::function<void()> onComplete) {
  const Config c = ReadConfig();
  std::weak_ptr<State> state = state_;
  StandInRunner::Get().After(c.initSeconds, [state, onComplete] {
    auto s = state.lock();
    if (!s) return;
    s->initialized = true;
    if (onComplete) StandInRunner::OnWorkerThread(onComplete);
  });
}

void StandInAdSdk::SetRequestConfiguration(const platform::AdRequestConfiguration&) {}
void StandInAdSdk::SetRaiseAdEventsOnMainThread(bool) {}
void StandInAdSdk::SetAppPauseOnBackground(bool) {}

void StandInAdSdk::LoadRewardedAd(const std::string& adUnitId, const platform::AdRequest&, LoadCallback callback) {
  const Config c = ReadConfig();
  std::weak_ptr<State> state = state_;
  StandInRunner::Get().After(c.loadSeconds, [state, c, adUnitId, callback] {
    auto s = state.lock();
    if (!s || !callback) return;
    if (!s->initialized) {
      // Capturing by reference requires OnWorkerThread to finish the callback before it returns.
      StandInRunner::OnWorkerThread([&] { callback(nullptr, platform::AdError{1, "The ad service is not initialized."}); });
      return;
    }
    if (adUnitId.empty()) {
      StandInRunner::OnWorkerThread([&] { callback(nullptr, platform::AdError{2, "No ad unit is set."}); });
      return;
    }
    // Counted per service, not per ad. With loadFailures at 1, AdController's immediate retry
    // succeeds; at 2 both tries fail and the next comes with its regular check.
    if (s->loadsFailed < c.loadFailures) {
      ++s->loadsFailed;
      StandInRunner::OnWorkerThread([&] { callback(nullptr, platform::AdError{3, "No fill."}); });
      return;
    }
    auto ad = std::make_shared<StandInRewardedAd>(c);
    StandInRunner::OnWorkerThread([&] { callback(ad, std::nullopt); });
  });
}
