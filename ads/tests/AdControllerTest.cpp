// The ad controller over a scripted ad service: set-up after consent, the one
// immediate retry of a failed load, the regular check, the reward window after
// the close, and results reaching the receiver through the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdController.h"
#include "ads/AdServices.h"
#include "ads/tests/AdEventRecorder.h"
#include "ads/ConsentManager.h"
#include "engine/Log.h"
#include "engine/tests/RenderTestScene.h"
#include "platform/MainThreadDispatcher.h"

using namespace eng;

namespace {

// Showing the ad gives no reward by itself: the callback is kept in reward, and the test fires it
// and the close event in the order it wants to try. Destroy only sets a mark, so a test can still
// look at the ad afterwards.
struct FakeAd : platform::RewardedAd {
  bool canShow = true, destroyed = false;
  std::function<void()> reward;
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(std::function<void()> onReward) override {
    reward = std::move(onReward);
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
  }
  void Destroy() override { destroyed = true; }
};

// Answers every call from a thread of its own, as phone services do.
struct FakeAds : platform::AdSdk {
  std::function<void()> initDone;
  std::vector<LoadCallback> loads;
  bool initialized = false;
  // Only keeps the callback. The service counts as asked but unfinished until the test calls
  // FinishInit, which leaves room to check what happens in between.
  void Initialize(std::function<void()> onComplete) override {
    initialized = true;
    initDone = std::move(onComplete);
  }
  void SetRequestConfiguration(const platform::AdRequestConfiguration&) override {}
  void SetRaiseAdEventsOnMainThread(bool) override {}
  void SetAppPauseOnBackground(bool) override {}
  void LoadRewardedAd(const std::string&, const platform::AdRequest& request, LoadCallback cb) override {
    EXPECT_EQ(request.keywords, std::vector<std::string>{"Lumora request"});
    loads.push_back(std::move(cb));
  }
  // The join means the callback has returned before the test goes on. What it posted to the main
  // thread still needs a frame to run, so tests call Frames after this.
  void FinishInit() { std::thread([this] { initDone(); }).join(); }
  // Answers the newest request, so at least one must have been made. Answered requests stay in the
  // list, which makes loads.size() the number of requests so far: a failed load and its retry give
  // 2.
  std::shared_ptr<FakeAd> Load(bool ok) {
    auto ad = ok ? std::make_shared<FakeAd>() : nullptr;
    // A copy, because a request made during the call would push onto loads and could move the
    // stored callback while it runs.
    auto cb = loads.back();
    std::thread([&] {
      if (ok) cb(ad, std::nullopt);
      else cb(nullptr, platform::AdError{3, "No fill"});
    }).join();
    return ad;
  }
};

// The update answers from another thread but before Update returns, while the form answers
// directly on the caller's thread. Neither touches canRequest: the test sets it by hand, so
// consent can arrive at a chosen frame.
struct FakeConsent : platform::ConsentSdk {
  bool canRequest = false;
  int updates = 0, forms = 0;
  std::optional<platform::ConsentError> updateError;
  void Update(const platform::ConsentRequestParameters& p, ErrorCallback cb) override {
    EXPECT_FALSE(p.tagForUnderAgeOfConsent);
    ++updates;
    auto e = updateError;
    std::thread([cb, e] { cb(e); }).join();
  }
  void LoadAndShowConsentFormIfRequired(ErrorCallback cb) override {
    ++forms;
    cb(std::nullopt);
  }
  bool CanRequestAds() const override { return canRequest; }
  void Reset() override {}
  bool PrivacyOptionsRequired() const override { return false; }
  void ShowPrivacyOptionsForm(ErrorCallback cb) override { cb(std::nullopt); }
};

using Receiver = AdEventRecorder;

struct AdControllerTest : ::testing::Test, test::SceneFixture {
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
  GameObject* scene = nullptr;
  Receiver* receiver = nullptr;
  AdController* ac = nullptr;

  AdControllerTest() {
    platform::MainThreadDispatcher::Instance().Clear();
    AdServices::Install(ads, consent);
    scene = GameObject::Create("MainSceneController");
    scene->AddComponent<ConsentManager>();
    receiver = scene->AddComponent<Receiver>();
    ac = AdController::instance();
    ac->EventReceiver = scene;
  }
  ~AdControllerTest() override {
    // The controller goes first, while the fakes are still installed, and the queue is cleared
    // last so that no late answer reaches the next test.
    AdController::DestroyInstance();
    Frames(1);
    AdServices::Install(nullptr, nullptr);
    platform::MainThreadDispatcher::Instance().Clear();
  }
  // Set-up through to a loaded ad.
  std::shared_ptr<FakeAd> Ready() {
    // Consent is given before the set-up starts, so nothing waits for it. The expectations here do
    // not stop the helper, and the ad is returned even if one of them fails.
    consent->canRequest = true;
    ac->SetupAttAndAdAsync(receiver);
    Frames(3);
    ads->FinishInit();
    Frames(2);
    EXPECT_TRUE(ac->Initialized);
    auto ad = ads->Load(true);
    Frames(2);
    EXPECT_TRUE(ac->IsReady(ADType::Reward_Love));
    return ad;
  }
  // Counts in frames of a sixtieth of a second, rounded to the nearest: 12 seconds are 720 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(AdControllerTest, WaitsForConsentFrameAfterFrameThenInitialisesOnce) {
  LogCapture log;
  ac->SetupAttAndAdAsync(receiver);
  // Half a second without consent: the controller may ask again in each frame whether ads are
  // allowed, but must not start a second update.
  Frames(30);
  EXPECT_EQ(consent->updates, 1) << "the consent check starts once";
  EXPECT_EQ(consent->forms, 1) << "a successful update asks for the form";
  EXPECT_FALSE(ads->initialized) << "no ad service while consent says no";
  EXPECT_FALSE(ac->IsReady(ADType::Reward_Love));
  EXPECT_TRUE(log.Contains("The ad service is not initialized."));
  consent->canRequest = true;
  Frames(2);
  ASSERT_TRUE(ads->initialized) << "initialised as soon as ads may be requested";
  // Being initialised is not enough for a request: the service has to report that it is done
  // first.
  EXPECT_TRUE(ads->loads.empty());
  ads->FinishInit();
  Frames(1);
  EXPECT_TRUE(ac->Initialized) << "the answer from another thread reached the main thread";
  EXPECT_TRUE(log.Contains("Initialization complete."));
  EXPECT_EQ(ads->loads.size(), 1u) << "the first ad is requested";

  // The scene starts again: only a request.
  ac->SetupAttAndAdAsync(receiver);
  EXPECT_TRUE(log.Contains("The ad service is already initialized."));
  // The first request has not been answered at this point, and the second is made all the same.
  EXPECT_EQ(ads->loads.size(), 2u);
  EXPECT_EQ(consent->updates, 1);
}

TEST_F(AdControllerTest, AFailedConsentUpdateIsLoggedOnceAndStartsNothing) {
  LogCapture log;
  consent->updateError = platform::ConsentError{7, "offline"};
  ac->SetupAttAndAdAsync(receiver);
  Frames(20);
  EXPECT_EQ(log.Count("Consent information update failed: offline"), 1);
  // A failed update must not lead on to the form, which is asked for only after a successful one.
  EXPECT_EQ(consent->forms, 0);
  EXPECT_FALSE(ads->initialized);
}

TEST_F(AdControllerTest, TwoFailedLoadsRetryOnceThenWaitForTheRegularCheck) {
  consent->canRequest = true;
  ac->SetupAttAndAdAsync(receiver);
  Frames(3);
  ads->FinishInit();
  Frames(2);
  ASSERT_EQ(ads->loads.size(), 1u);
  // The first failure takes the requests from 1 to 2 through the retry. The second failure brings
  // the count to 2 and adds no request.
  ads->Load(false);
  Frames(2);
  EXPECT_EQ(ads->loads.size(), 2u) << "one retry at once";
  ads->Load(false);
  Frames(2);
  EXPECT_EQ(ac->FailedCount_RewarededAD, 2);
  // 50 seconds pass with no new request and 12 more bring the third, so the regular check has to
  // fall between about 50 and 62 seconds.
  Seconds(50);
  EXPECT_EQ(ads->loads.size(), 2u) << "no request before the regular check";
  Seconds(12);
  EXPECT_EQ(ads->loads.size(), 3u) << "the regular check asks again";
  ads->Load(true);
  Frames(2);
  EXPECT_EQ(ac->FailedCount_RewarededAD, 0) << "a success resets the count";
  EXPECT_TRUE(ac->IsReady(ADType::Reward_Parts));
}

// One viewing: when the reward comes, counted from the close, and what the receiver must be told
// and when.
struct RewardCase {
  const char* name;
  float rewardAfterClose;  // < 0: no reward at all; 0 before the close
  const char* result;
  float reportedAfterClose;  // seconds after the close the result reaches the receiver
};

class AdRewardWindow : public AdControllerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdRewardWindow, ReportsTheResultOfTheViewing) {
  const RewardCase& c = GetParam();
  auto ad = Ready();
  ac->ShowAD(ADType::Reward_Love);
  ASSERT_EQ(receiver->calls, std::vector<std::string>{"Start Reward_Love"});
  // Zero stands for a reward that is already in when the ad closes, so it is fired here and not in
  // the loop below.
  if (c.rewardAfterClose == 0) ad->reward();
  ad->OnAdFullScreenContentClosed();
  float t = 0;
  const float step = 1.0f / 60;
  bool rewarded = c.rewardAfterClose == 0;
  // Steps frame by frame until the second message arrives, with 5 seconds as the limit so that a
  // lost result fails the test instead of hanging it. With a reward at 1.0 the callback fires in
  // the first pass where t has reached 1.0, and the result is due near 1.1.
  while (receiver->calls.size() < 2 && t < 5) {
    if (!rewarded && c.rewardAfterClose > 0 && t >= c.rewardAfterClose) {
      ad->reward();
      rewarded = true;
    }
    Frames(1);
    t += step;
  }
  ASSERT_EQ(receiver->calls.size(), 2u);
  EXPECT_EQ(receiver->calls[1], c.result);
  // The tolerance of 0.05 seconds is three frames, enough for the passage through the main thread
  // and the rounding of the summed steps.
  EXPECT_NEAR(t, c.reportedAfterClose, 0.05f);
  // Waits well past the 1.5 seconds at which a viewing without a reward is reported, so a second
  // result would show up here.
  Seconds(3);
  EXPECT_EQ(receiver->calls.size(), 2u) << "one result per viewing";
}

// A reward that is already in is still reported a tenth of a second after the close, and one that
// comes a second late is reported at 1.1. Without a reward the failure is reported at 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, AdRewardWindow,
                         ::testing::Values(RewardCase{"RewardBeforeClose", 0, "Completed Reward_Love", 0.1f},
                                           RewardCase{"RewardOneSecondLate", 1.0f, "Completed Reward_Love", 1.1f},
                                           RewardCase{"RewardTooLate", 1.7f, "Failed Reward_Love", 1.5f},
                                           RewardCase{"NoReward", -1, "Failed Reward_Love", 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdControllerTest, AClosedAdIsReplacedAndAFailureToShowIsAFailedResult) {
  auto ad = Ready();
  ac->ShowAD(ADType::Reward_Parts);
  ad->OnAdFullScreenContentClosed();
  Frames(1);
  EXPECT_TRUE(ad->destroyed) << "the shown ad is released";
  EXPECT_EQ(ads->loads.size(), 2u) << "a new ad is requested after the close";
  auto second = ads->Load(true);
  // The first viewing closed without a reward, so its own failure arrives about 1.5 seconds later.
  // Two seconds let it come in, and the clear then leaves only the messages of the second viewing.
  Seconds(2);
  receiver->calls.clear();
  ac->ShowAD(ADType::Reward_Parts);
  second->OnAdFullScreenContentFailed({1, "broken"});
  Frames(1);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Start Reward_Parts", "Failed Reward_Parts"}));
}

TEST_F(AdControllerTest, AnAdThatIsNotReadyStillStartsAndFailsInsteadOfLeavingTheSceneWaiting) {
  LogCapture log;
  // No set-up has run, so there is no ad to show. The receiver must get both messages, because a
  // scene that heard only the start would wait for a result.
  ac->ShowAD(ADType::Reward_Love);
  Frames(2);
  EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet."));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Start Reward_Love", "Failed Reward_Love"}));
}

TEST_F(AdControllerTest, WithoutAReceiverTheResultIsTheInterfaceLine) {
  LogCapture log;
  auto ad = Ready();
  ac->EventReceiver = nullptr;
  ac->ShowAD(ADType::Reward_Love);
  ad->reward();
  ad->OnAdFullScreenContentClosed();
  // Enough for the result, which follows about 0.1 seconds after the close when the reward is
  // already in.
  Seconds(0.5f);
  EXPECT_EQ(log.Count("IReceiveADEvent Cant't Handle Event!"), 2) << "the start and the result";
  EXPECT_FALSE(log.Contains("Video completed"));
}

TEST_F(AdControllerTest, AnswersOfADestroyedControllerAreDropped) {
  consent->canRequest = true;
  ac->SetupAttAndAdAsync(receiver);
  Frames(3);
  ads->FinishInit();
  Frames(2);
  // A copy of the request's callback, so the test can still answer after the controller that made
  // it is gone.
  auto pending = ads->loads.back();
  AdController::DestroyInstance();
  Frames(1);
  auto ad = std::make_shared<FakeAd>();
  std::thread([&] { pending(ad, std::nullopt); }).join();
  Frames(2);  // the dispatcher runs in the new controller's frames
  // The old pointer is dead after DestroyInstance, so ac is fetched again before it is used.
  ac = AdController::instance();
  Frames(2);
  EXPECT_FALSE(ac->RewardedAd) << "the new controller did not take the old one's ad";
  // An ad that nobody takes must still be released, or it would stay loaded without an owner.
  EXPECT_TRUE(ad->destroyed);
}

}  // namespace
