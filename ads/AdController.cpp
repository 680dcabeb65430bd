/*
 * Takes a rewarded ad through consent, set-up, loading, showing and reporting. SetupAttAndAdAsync
 * queues its steps on the host until ads may be requested, then InitializeSdk leads to the first
 * RequestRewardedAd. ShowAD keeps the ad type in ResultAction; the close and reward callbacks set
 * flags and timers, from which Update decides what ReportResult sends. Two guards sort out late
 * answers: the _Alive token for a destroyed controller and _LoadSerial for an overtaken load.
 * Update has to keep running, since it also drains the posted answers.
 */
#include "ads/AdController.h"

#include <string>

#include "ads/AdServices.h"
#include "ads/ConsentManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/AdSdk.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/Settings.h"

namespace {

constexpr const char* kRequestKeyword = "Lumora request";
// The object the main scene's controller and its consent component sit on.
constexpr const char* kMainSceneObject = "MainSceneController";

eng::Ref<AdController> g_instance;

platform::MainThreadDispatcher& MainThread() { return platform::MainThreadDispatcher::Instance(); }

}  // namespace

AdController* AdController::instance() {
  if (auto* c = g_instance.get()) return c;
  auto* o = eng::GameObject::Create("AdController");
  eng::SceneManager::DontDestroyOnLoad(o);
  auto* c = o->AddComponent<AdController>();
  g_instance = c;
  return c;
}

void AdController::DestroyInstance() {
  if (auto* c = g_instance.get()) eng::GameObject::Destroy(c->gameObject());
  // Cleared here as well as in OnDestroy, so the next instance() makes a new controller even if
  // the engine has not removed the old object yet.
  g_instance.reset();
}

// The cached component counts only while its object is active; otherwise the lookup by name runs
// again. Returns null when the object or its component is missing, and callers must handle that.
ConsentManager* AdController::MainSceneConsent() {
  if (auto* cached = _ConsentRef.get(); cached && cached->gameObject()->activeInHierarchy()) return cached;
  _ConsentRef.reset();
  if (auto* o = eng::GameObject::Find(kMainSceneObject)) _ConsentRef = o->GetComponent<ConsentManager>();
  return _ConsentRef.get();
}

// --- set-up ---------------------------------------------------------------------------------

void AdController::SetupAttAndAdAsync(eng::Component* host) {
  if (!host) return;
  if (Initialized) {
    eng::Log::Info("The ad service is already initialized.");
    RequestRewardedAd();
    return;
  }
  AdServices::Ads().SetAppPauseOnBackground(true);
  SetupWaitForMainScene(host, false);
}

// Looks at most twice: waited is false on the first call and true on the queued one. With no
// ConsentManager the second time, the wait for consent starts anyway, without an update being
// requested.
void AdController::SetupWaitForMainScene(eng::Component* host, bool waited) {
  ConsentManager* consent = MainSceneConsent();
  if (!consent && !waited) {
    // The scene may still be putting itself together: look once more after this frame.
    eng::Ref<AdController> self(this);
    host->DelayMethod(0, [self, host] {
      if (auto* c = self.get()) c->SetupWaitForMainScene(host, true);
    });
    return;
  }
  if (consent) consent->StartCheck();
  else eng::Log::Warning("ConsentManager is not found.");
  SetupWaitForConsent(host);
}

void AdController::SetupWaitForConsent(eng::Component* host) {
  if (Initialized) return;
  if (!AdServices::Consent().CanRequestAds()) {
    eng::Ref<AdController> self(this);
    // Polls by queueing itself again, with no limit, because ConsentManager sends no word back to
    // the controller. The controller is held by a Ref in case it is destroyed meanwhile; host is a
    // bare pointer and relies on the continuation ending with it.
    host->DelayMethod(0, [self, host] {
      if (auto* c = self.get()) c->SetupWaitForConsent(host);
    });
    return;
  }
  InitializeSdk();
}

void AdController::InitializeSdk() {
  platform::AdSdk& sdk = AdServices::Ads();
  platform::AdRequestConfiguration configuration;
  configuration.testDeviceIds = platform::Settings::Instance().GetStringList("TestDevices", {});
  configuration.tagForChildDirectedTreatment = -1;
  sdk.SetRequestConfiguration(configuration);
  // Has to be set before an ad is shown: the close and reward callbacks below write flags and
  // timers directly instead of posting.
  sdk.SetRaiseAdEventsOnMainThread(true);
  std::weak_ptr<int> alive = _Alive;
  sdk.Initialize([this, alive] {
    // May run on the service's thread: everything goes to the main thread.
    MainThread().Post([this, alive] {
      eng::Log::Info("Initialization complete.");
      if (alive.expired()) return;
      Initialized = true;
      RequestRewardedAd();
    });
  });
}

// --- loading ----------------------------------------------------------------------------------

void AdController::RequestRewardedAd() {
  eng::Log::Info("Requesting Rewarded ad.");
  DestroyAd();
  platform::AdRequest request;
  request.keywords.push_back(kRequestKeyword);
  // Example: if load 4 starts while load 3 is pending, the answer to 3 finds _LoadSerial at 4 and
  // its ad is destroyed. The serial is compared only after alive, since reading it needs a living
  // controller.
  const int serial = ++_LoadSerial;
  std::weak_ptr<int> alive = _Alive;
  const std::string unit = platform::Settings::Instance().GetString("RewardedAdUnitId", "");
  AdServices::Ads().LoadRewardedAd(
      unit, request,
      [this, alive, serial](std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
        // May run on the service's thread: everything goes to the main thread.
        if (!ad || error) {
          MainThread().Post([this, alive, serial, ad, error] {
            if (error) eng::Log::Info("Rewarded ad failed to load with error: " + error->message);
            else eng::Log::Info("Rewarded ad failed to load.");
            if (ad) ad->Destroy();
            if (alive.expired() || serial != _LoadSerial) return;
            OnLoadFailed();
          });
          return;
        }
        MainThread().Post([this, alive, serial, ad] {
          if (alive.expired() || serial != _LoadSerial) {
            ad->Destroy();  // overtaken by a newer request
            return;
          }
          OnRewardedAdLoaded(ad);
        });
      });
}

void AdController::OnRewardedAdLoaded(std::shared_ptr<platform::RewardedAd> ad) {
  RewardedAd = std::move(ad);
  FailedCount_RewarededAD = 0;
  std::weak_ptr<int> alive = _Alive;
  platform::RewardedAd& a = *RewardedAd;
  a.OnAdFullScreenContentOpened = [] { eng::Log::Info("Rewarded ad opening."); };
  a.OnAdImpressionRecorded = [] { eng::Log::Info("Rewarded ad recorded an impression."); };
  a.OnAdClicked = [] { eng::Log::Info("Rewarded ad recorded a click."); };
  a.OnAdPaid = [](long long, const std::string&) {};
  // The result stays open here, because the reward may come after the close; Update settles it.
  // The reload is posted because it destroys this ad, whose own callback is still running.
  a.OnAdFullScreenContentClosed = [this, alive] {
    if (alive.expired()) return;
    eng::Log::Info("Rewarded ad closed.");
    StartRewardWatching = true;
    WatchingTimer = 0;
    MainThread().Post([this, alive] {
      if (!alive.expired()) RequestRewardedAd();
    });
  };
  a.OnAdFullScreenContentFailed = [this, alive](const platform::AdError& error) {
    if (alive.expired()) return;
    eng::Log::Error("Rewarded ad failed to open full screen content with error : " + error.message);
    MainThread().Post([this, alive] {
      if (alive.expired()) return;
      // An ad that failed to show cannot be shown again: load the next one, or
      // no ad would be offered until the process ends.
      RequestRewardedAd();
      ReportResult(AdsShowResultType::Failed);
    });
  };
}

void AdController::OnLoadFailed() {
  DestroyAd();
  // One retry at once; after a second failure in a row wait for the regular check.
  const bool retry = FailedCount_RewarededAD == 0;
  // Traced from 0: the first failure makes it 1 and retries, the second makes it 2 and stops, and
  // later checks load once each until a success resets it to 0. The cap keeps a long run of
  // failures from overflowing.
  if (FailedCount_RewarededAD < INT32_MAX) ++FailedCount_RewarededAD;
  if (retry) RequestRewardedAd();
}

void AdController::DestroyAd() {
  if (!RewardedAd) return;
  RewardedAd->Destroy();
  RewardedAd.reset();
}

// --- showing ----------------------------------------------------------------------------------

bool AdController::IsReady(ADType adType) const {
  if (!Initialized) {
    eng::Log::Info("The ad service is not initialized.");
    return false;
  }
  if (adType != ADType::Reward_Love && adType != ADType::Reward_Parts) return false;
  return RewardedAd && RewardedAd->CanShowAd();
}

void AdController::ShowAD(ADType type) {
  if (type == ADType::Reward_Love || type == ADType::Reward_Parts) {
    if (!RewardedAd || !RewardedAd->CanShowAd()) {
      eng::Log::Info("Rewarded ad is not ready yet.");
      // Nothing will be shown, so no result would ever come and the scene would
      // wait for one with its menu put away: report the failure instead.
      const ADType t = type;
      std::weak_ptr<int> alive = _Alive;
      // Posted, not called directly, so that the receiver gets StartADVideo from the end of this
      // method before ShowADFailed.
      MainThread().Post([this, alive, t] {
        if (!alive.expired()) HandleShowResult(t, AdsShowResultType::Failed);
      });
    } else {
      ResultAction = [this, type](AdsShowResultType result) { HandleShowResult(type, result); };
      std::weak_ptr<int> alive = _Alive;
      RewardedAd->Show([this, alive] {
        if (alive.expired()) return;
        InvokeWaitTimer = 0;
        InvokeTrigger = true;
      });
    }
  }
  if (auto* r = eng::FindReceiver<IReceiveADEvent>(EventReceiver.get())) r->StartADVideo(type);
  else eng::Log::Info("IReceiveADEvent Cant't Handle Event!");
}

void AdController::HandleShowResult_Reward_Love(AdsShowResultType result) {
  HandleShowResult(ADType::Reward_Love, result);
}

void AdController::HandleShowResult_Reward_Parts(AdsShowResultType result) {
  HandleShowResult(ADType::Reward_Parts, result);
}

void AdController::HandleShowResult(ADType type, AdsShowResultType result) {
  auto* r = eng::FindReceiver<IReceiveADEvent>(EventReceiver.get());
  if (!r) {
    eng::Log::Info("IReceiveADEvent Cant't Handle Event!");
    return;
  }
  if (result == AdsShowResultType::Completed) {
    eng::Log::Info("Video completed - Offer a reward to the player");
    r->ShowADCompleted(type);
  } else {
    eng::Log::Error("Video failed to show");
    r->ShowADFailed(type);
  }
}

void AdController::ReportResult(AdsShowResultType result) {
  if (!ResultAction) return;
  // Moved out and cleared before the call, since the receiver may start another ShowAD from inside
  // it and the new action must survive. A second report for the same viewing finds nothing to
  // call.
  auto action = std::move(ResultAction);
  ResultAction = nullptr;
  action(result);
}

// --- every frame ------------------------------------------------------------------------------

void AdController::Update() {
  // Answers of the services' threads run here, on the main thread.
  platform::MainThreadDispatcher::Instance().Drain();
  // Checked after the drain, because the answer that sets Initialized is itself among the drained
  // work; returning earlier would keep this Update from ever running it.
  if (!Initialized) return;
  const float dt = eng::Time::unscaledDeltaTime();

  RegularCheckTimer += dt;
  if (RegularCheckTimer >= RegularCheckTime) {
    RegularCheckTimer = 0;
    if (!RewardedAd) RequestRewardedAd();
  }

  // Example with the defaults: a reward 1 s after the close stops this watch and is reported as
  // Completed about 0.1 s later; with no reward, Failed goes out once 1.5 s have passed.
  if (StartRewardWatching && !InvokeTrigger) {
    WatchingTimer += dt;
    if (WatchingTimer >= WatchingTime) {
      StartRewardWatching = false;
      ReportResult(AdsShowResultType::Failed);
    }
  }

  // Does not wait for the close, so Completed may reach the receiver while the ad is still on
  // screen.
  if (InvokeTrigger) {
    StartRewardWatching = false;
    InvokeWaitTimer += dt;
    if (InvokeWaitTimer >= InvokeWaitTime) {
      eng::Log::Info("Rewarded action invoked.");
      InvokeTrigger = false;
      InvokeWaitTimer = 0;
      ReportResult(AdsShowResultType::Completed);
    }
  }
}

void AdController::OnDestroy() {
  _Alive = std::make_shared<int>(0);  // drops every answer still on its way
  DestroyAd();
  // The comparison keeps a newer controller registered if this one's OnDestroy runs late.
  if (g_instance.get() == this) g_instance.reset();
}
