// The stand-in services as the game meets them: the ad controller over the
// stand-in ad (its settings reach every path: two failed loads, a reward
// after the close, no reward, a failure to show, a viewing closed early), and
// the consent form kept in the store beside the records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "ads/AdComponents.h"
#include "ads/AdController.h"
#include "ads/AdServices.h"
#include "ads/tests/AdEventRecorder.h"
#include "ads/ConsentManager.h"
#include "ads/StandInConsentSdk.h"
#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/tests/RenderTestScene.h"
#include "engine/ui/UIQuery.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"
#include "services/ServiceComponents.h"

using namespace eng;

namespace {

using Receiver = AdEventRecorder;

struct StandInTest : ::testing::Test, test::SceneFixture {
  test::TempDir dir;
  platform::PreferenceStore store;
  Receiver* receiver = nullptr;
  AdController* ac = nullptr;

  StandInTest() {
    Sprites::SetRoot(BRAINLAB_ASSET_DIR "/sprites");
    AnimationLibrary::SetRoot(BRAINLAB_ASSET_DIR "/animations");
    TemplateLibrary::SetRoot(BRAINLAB_ASSET_DIR "/templates");
    // The component types are registered before the folder is loaded, because the templates name
    // them.
    RegisterServiceComponents(engine.templates().types());
    RegisterAdComponents(engine.templates().types());
    EXPECT_EQ(engine.templates().LoadFolder("ads"), 0) << "the stand-ins' views load without a mistake";
    EXPECT_TRUE(store.Open(dir.path.string()));
    // The consent service reads and writes through the DataController, so this makes its answers
    // land in the store of this test.
    DataController::ResetInstance(store);
    platform::MainThreadDispatcher::Instance().Clear();
    AdServices::Install(nullptr, nullptr);  // fresh stand-ins
    auto* scene = GameObject::Create("MainSceneController");
    scene->AddComponent<ConsentManager>();
    receiver = scene->AddComponent<Receiver>();
    ac = AdController::instance();
    ac->EventReceiver = scene;
  }
  ~StandInTest() override {
    AdController::DestroyInstance();
    Frames(1);
    AdServices::Install(nullptr, nullptr);
    // Empty settings bring the defaults back, so the switches of one test do not reach the next.
    platform::Settings::Instance().LoadFromJson(nlohmann::json::object());
    // The DataController outlives this fixture while the store member does not, so it is handed a
    // static store that stays alive between tests.
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
  }
  void Settings(nlohmann::json j) { platform::Settings::Instance().LoadFromJson(std::move(j)); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  bool Clickable(const char* name) { return UIQuery::FindButton(name).clickable(); }
  // A fatal assertion leaves only this helper: after a button that cannot be clicked the test
  // itself goes on, without the tap.
  void Click(const char* name) {
    UIButtonState b = UIQuery::FindButton(name);
    ASSERT_TRUE(b.clickable()) << name;
    Tap(UIQuery::WindowToScreen(b.center));
  }
  // Consent agreed on the form, the service set up and an ad loaded.
  void ReadyWithConsent() {
    // The settings have to be loaded before this is called, since the form and the ad read them on
    // the way. The waits give the form a second to come up and the ad two seconds to load.
    ac->SetupAttAndAdAsync(receiver);
    Seconds(1);
    Click("Button_ConsentAgree");
    Seconds(2);
    ASSERT_TRUE(ac->IsReady(ADType::Reward_Love));
  }
};

TEST_F(StandInTest, TheConsentAnswerIsKeptBesideTheRecordsAndCanBeReset) {
  // ConsentStandIn_Required is left at its default of true, so the form has to appear.
  Settings({{"RewardedAdUnitId", "unit"}});
  ac->SetupAttAndAdAsync(receiver);
  Seconds(1);
  ASSERT_TRUE(Clickable("Button_ConsentAgree")) << "the form on the first start";
  EXPECT_TRUE(Clickable("Button_ConsentDecline"));
  EXPECT_FALSE(AdServices::Consent().CanRequestAds());
  Click("Button_ConsentDecline");
  Seconds(3);
  EXPECT_EQ(store.GetString(StandInConsentSdk::KEY), StandInConsentSdk::DECLINED);
  EXPECT_FALSE(ac->Initialized) << "declined: no ad service, no ad";
  EXPECT_FALSE(UIQuery::FindButton("Button_ConsentAgree").found) << "the form is gone";
  // A second store opened on the same folder reads what was written there, not what the first one
  // holds in memory.
  platform::PreferenceStore reread;
  ASSERT_TRUE(reread.Open(dir.path.string()));
  EXPECT_EQ(reread.GetString(StandInConsentSdk::KEY), StandInConsentSdk::DECLINED) << "on disk";

  GameObject::Find("MainSceneController")->GetComponent<ConsentManager>()->ResetConsentInfomation();
  EXPECT_FALSE(store.HasKey(StandInConsentSdk::KEY));
  // With the key deleted the service finds neither of the two answers, so the new check leads to
  // the form again.
  GameObject::Find("MainSceneController")->GetComponent<ConsentManager>()->StartCheck();
  Seconds(1);
  EXPECT_TRUE(Clickable("Button_ConsentAgree")) << "asked again after a reset";
}

TEST_F(StandInTest, ATapElsewherePutsTheFormAwayUnansweredAndReachesTheGame) {
  Settings({{"RewardedAdUnitId", "unit"}});
  auto* canvas = MakeCanvas();
  // Placed away from the form, so the same tap can be seen both to press this button and to put
  // the form away.
  Button* under = MakeButton("Button_Game", canvas, {0, -300}, {300, 120});
  int clicks = 0;
  under->onClick.AddListener([&] { ++clicks; });
  ac->SetupAttAndAdAsync(receiver);
  Seconds(1);
  ASSERT_TRUE(Clickable("Button_ConsentAgree"));
  EXPECT_TRUE(Clickable("Button_Game")) << "the form does not cover the game";
  Click("Button_Game");
  Seconds(1);
  EXPECT_EQ(clicks, 1) << "the tap is the game's";
  EXPECT_FALSE(UIQuery::FindButton("Button_ConsentAgree").found) << "the form is put away";
  // Putting the form away gives the result Later, which writes nothing to the store. That is why
  // the next check asks again, while a refusal would keep the form closed.
  EXPECT_FALSE(store.HasKey(StandInConsentSdk::KEY)) << "unanswered";
  Seconds(2);
  EXPECT_FALSE(ac->Initialized) << "no ads without an answer";
  GameObject::Find("MainSceneController")->GetComponent<ConsentManager>()->StartCheck();
  Seconds(1);
  EXPECT_TRUE(Clickable("Button_ConsentAgree")) << "asked again at the next check";
}

TEST_F(StandInTest, ConsentNotRequiredAllowsAdsWithoutAFormAndAFailedUpdateShowsNone) {
  {
    LogCapture log;
    // The update reports its error and leaves the updated flag unset, so there is no form and no
    // leave to request ads.
    Settings({{"ConsentStandIn_UpdateFails", true}});
    ac->SetupAttAndAdAsync(receiver);
    Seconds(2);
    EXPECT_EQ(log.Count("Consent information update failed"), 1);
    EXPECT_FALSE(UIQuery::FindButton("Button_ConsentAgree").found);
    EXPECT_FALSE(ac->Initialized);
  }
  AdController::DestroyInstance();
  Frames(1);
  AdServices::Install(nullptr, nullptr);
  ac = AdController::instance();
  ac->EventReceiver = GameObject::Find("MainSceneController");
  Settings({{"ConsentStandIn_Required", false}, {"RewardedAdUnitId", "unit"}});
  ac->SetupAttAndAdAsync(receiver);
  Seconds(2);
  // Nothing is stored here: ads are allowed because the update succeeded and no answer is
  // required.
  EXPECT_FALSE(UIQuery::FindButton("Button_ConsentAgree").found) << "no form where none is required";
  EXPECT_TRUE(ac->IsReady(ADType::Reward_Parts));
}

struct ViewingCase {
  const char* name;
  nlohmann::json settings;
  // Negative when the ad fails to show, since there is then no close button to press.
  float closeAt;  // seconds after the ad opens; the close button is pressed then
  const char* result;
};

class StandInViewing : public StandInTest, public ::testing::WithParamInterface<ViewingCase> {};

TEST_P(StandInViewing, ReportsWhatTheViewingEarned) {
  const ViewingCase& c = GetParam();
  // The case is const and shared, so the unit id is added to a copy.
  nlohmann::json s = c.settings;
  s["RewardedAdUnitId"] = "unit";
  Settings(s);
  ReadyWithConsent();
  ac->ShowAD(ADType::Reward_Love);
  // Lets the ad open before the time to the close is counted.
  Frames(2);
  if (c.closeAt >= 0) {
    Seconds(c.closeAt);
    Click("Button_AdClose");
  }
  // Long enough for the slowest case, whose reward comes 2 seconds after the close, and for the
  // next ad to load. The late reward must not add a third message to the start and the failure.
  Seconds(4);
  ASSERT_EQ(receiver->calls.size(), 2u);
  EXPECT_EQ(receiver->calls[1], c.result);
  EXPECT_FALSE(UIQuery::FindButton("Button_AdClose").found) << "the ad is gone";
  EXPECT_TRUE(ac->IsReady(ADType::Reward_Love)) << "the next ad is loaded";
}

// Closing at 5.2 seconds earns the reward and closing at 2.2 does not, though the close button
// already works by then. The delays of 1.0 and 2.0 seconds lie on either side of the 1.5 seconds
// for which the controller waits after a close.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInViewing,
    ::testing::Values(
        ViewingCase{"WatchedToTheEnd", nlohmann::json::object(), 5.2f, "Completed Reward_Love"},
        ViewingCase{"ClosedEarly", nlohmann::json::object(), 2.2f, "Failed Reward_Love"},
        ViewingCase{"RewardOneSecondAfterTheClose", {{"AdStandIn_RewardAfterClose", 1.0}}, 5.2f,
                    "Completed Reward_Love"},
        ViewingCase{"NoRewardWithinTheWindow", {{"AdStandIn_RewardAfterClose", 2.0}}, 5.2f, "Failed Reward_Love"},
        ViewingCase{"NoRewardAtAll", {{"AdStandIn_NoReward", true}}, 5.2f, "Failed Reward_Love"},
        ViewingCase{"FailsToShow", {{"AdStandIn_ShowFails", true}}, -1, "Failed Reward_Love"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInTest, TheCloseButtonComesAfterAMomentAndTwoFailedLoadsWaitForTheCheck) {
  // Two failures use up the first load and its retry, so the third request, made by the regular
  // check, is the first to succeed.
  Settings({{"RewardedAdUnitId", "unit"}, {"AdStandIn_LoadFailures", 2}});
  LogCapture log;
  ac->SetupAttAndAdAsync(receiver);
  Seconds(1);
  Click("Button_ConsentAgree");
  Seconds(5);
  EXPECT_EQ(log.Count("Requesting Rewarded ad."), 2) << "the first load and one retry";
  EXPECT_EQ(log.Count("Rewarded ad failed to load with error: No fill."), 2);
  EXPECT_FALSE(ac->IsReady(ADType::Reward_Love));
  // With the 5 seconds before it this passes the regular check once, which takes the requests from
  // 2 to 3.
  Seconds(60);
  EXPECT_EQ(log.Count("Requesting Rewarded ad."), 3) << "the regular check";
  ASSERT_TRUE(ac->IsReady(ADType::Reward_Love));

  ac->ShowAD(ADType::Reward_Love);
  Seconds(1);
  // The button may be missing or merely not clickable; either way the player cannot close the ad
  // yet.
  EXPECT_TRUE(UIQuery::FindButton("Button_AdClose").found == false || !Clickable("Button_AdClose"))
      << "no close button in the first moment";
  // Now about 2.5 seconds into the ad, which puts the arrival of the button between 1 and 2.5
  // seconds.
  Seconds(1.5f);
  EXPECT_TRUE(Clickable("Button_AdClose")) << "the close button after the short delay";
}

}  // namespace
