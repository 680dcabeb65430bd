// PanelContactCR: the buttons open the addresses from the settings, lock the
// panel and close it; without a receiver each message is a log line; with
// the confirm flags off the receiver decides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimationValidator.h"
#include "engine/anim/Animator.h"
#include "engine/tests/RenderTestScene.h"
#include "engine/ui/UIQuery.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "services/IReceivePanelContactCREvent.h"
#include "services/PanelContactCR.h"

using namespace eng;

namespace {

// Notes each message in order of arrival. It is a component as well as the interface, so its game
// object can be set as the panel's EventReceiver.
struct Receiver : Component, IReceivePanelContactCREvent {
  std::vector<std::string> calls;
  void PanelContactButtonBack_Pushed() override { calls.push_back("Back"); }
  void ButtonOpenTwitter_Pushed() override { calls.push_back("Twitter"); }
  void ButtonOpenBlog_Pushed() override { calls.push_back("Blog"); }
  void SE_Buttoon() override { calls.push_back("SE"); }
};

struct PanelContactCRTest : ::testing::Test, test::SceneFixture {
  std::vector<std::string> urls;
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  PanelContactCR* cr = nullptr;

  // Settings and the browser hook are shared by the whole process, so they are filled here and put
  // back in the destructor.
  PanelContactCRTest() {
    Sprites::SetRoot(BRAINLAB_ASSET_DIR "/sprites");
    platform::Settings::Instance().LoadFromJson(
        {{"ContactTwitterUrl", "https://social.example.com/@maker"}, {"ContactBlogUrl", "https://blog.example.com/"}});
    // Stands in for the real browser: it records the address and reports success. It captures this
    // fixture, so it must not outlive it.
    platform::UrlOpener::SetBrowser([this](const std::string& url) {
      urls.push_back(url);
      return true;
    });
    canvas = MakeCanvas();
    panel = PanelContactCR::Create(canvas);
    cr = panel->GetComponent<PanelContactCR>();
    // Half a second for the show animation to end, so that each test starts with clickable
    // buttons.
    Frames(30);  // shown
  }
  ~PanelContactCRTest() override {
    // Without this the hook would keep a pointer to a destroyed fixture.
    platform::UrlOpener::SetBrowser(nullptr);
    platform::Settings::Instance().LoadFromJson(nlohmann::json::object());
  }
  // Taps the screen at the button's centre instead of calling its handler, so a locked button
  // receives the tap and has to ignore it. It needs the button to exist, not to be clickable.
  void Click(const char* name) {
    UIButtonState b = UIQuery::FindButton(name);
    ASSERT_TRUE(b.found) << name;
    Tap(UIQuery::WindowToScreen(b.center));
  }
  bool Clickable(const char* name) { return UIQuery::FindButton(name).clickable(); }
};

TEST_F(PanelContactCRTest, ShowsItsThreeButtonsAndItsAnimationFitsIt) {
  for (const char* name : {"Button_OpenTwitter", "Button_OpenBlog", "Button_ContactBack"})
    EXPECT_TRUE(Clickable(name)) << name;
  auto* animator = panel->GetComponent<Animator>();
  EXPECT_TRUE(ValidateController(*animator->controller(), panel).empty());
  EXPECT_EQ(animator->currentStateName(), "Shown");
  // Saves a picture only when the environment variable is set; its value is the file path.
  if (const char* shot = std::getenv("BRAINLAB_SHOT")) display.Screenshot(shot);
}

TEST_F(PanelContactCRTest, EachLinkOpensItsAddressLocksThePanelAndCloses) {
  struct Case {
    const char* button;
    const char* url;
  };
  for (Case c : {Case{"Button_OpenTwitter", "https://social.example.com/@maker"},
                 Case{"Button_OpenBlog", "https://blog.example.com/"}}) {
    SCOPED_TRACE(c.button);
    urls.clear();
    // A press locks and closes its panel, so each case makes a new one.
    panel = PanelContactCR::Create(canvas);
    Frames(30);
    Ref<GameObject> alive(panel);
    // Opened before the click, so that the unanswered sound request is counted.
    LogCapture log;
    Click(c.button);
    EXPECT_EQ(urls, std::vector<std::string>{c.url});
    EXPECT_EQ(log.Count("I Cant't Handle Event!"), 1) << "no receiver for the button sound";
    EXPECT_FALSE(Clickable("Button_ContactBack")) << "every button is locked after the first press";
    // Both taps land on locked buttons, so the address count and the log count must stay at one.
    Click("Button_OpenBlog");
    Click("Button_ContactBack");
    EXPECT_EQ(urls.size(), 1u) << "a second tap does nothing";
    // Still one: the locked taps ask for no sound, and a close without confirmation sends no
    // message.
    EXPECT_EQ(log.Count("Cant't Handle Event!"), 1);
    Frames(30);
    EXPECT_FALSE(alive) << "its hide animation removed it";
  }
}

TEST_F(PanelContactCRTest, BackClosesWithoutOpening) {
  Ref<GameObject> alive(panel);
  Click("Button_ContactBack");
  EXPECT_TRUE(urls.empty());
  // Clearing Show starts the hide animation; the object itself goes some frames later, hence the
  // wait before the last check.
  EXPECT_FALSE(panel->GetComponent<Animator>()->GetBool("Show"));
  Frames(30);
  EXPECT_FALSE(alive);
}

TEST_F(PanelContactCRTest, WithConfirmationTheReceiverDecides) {
  auto* receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
  cr->EventReceiver = receiver->gameObject();
  // Only Twitter and the close now ask first; the blog link keeps its default, which the last part
  // relies on.
  cr->SetOpenTwitterWithNoConfirm(false);
  cr->SetPanelCloseWithNoConfirm(false);
  Click("Button_OpenTwitter");
  // The sound request comes before the message about the button.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SE", "Twitter"}));
  EXPECT_TRUE(urls.empty()) << "the receiver would confirm and open it";
  EXPECT_TRUE(panel->GetComponent<Animator>()->GetBool("Show")) << "and the panel stays";

  // Back, with a confirming close: the receiver is told, the panel stays.
  receiver->calls.clear();
  // Called directly, so the result does not depend on whether the earlier press left the button
  // clickable.
  cr->ButtonBack_Pushed();
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SE", "Back"}));
  EXPECT_TRUE(panel->GetComponent<Animator>()->GetBool("Show"));

  // A receiver object that cannot take the messages: log lines, nothing sent.
  cr->EventReceiver = GameObject::Create("NotAReceiver");
  LogCapture log;
  cr->ButtonOpenBlog_Pushed();  // blog opens without confirmation by default
  EXPECT_EQ(urls, std::vector<std::string>{"https://blog.example.com/"});
  // The close still asks first, so it sends a message besides the sound. The link opened directly
  // and sent none.
  EXPECT_EQ(log.Count("Cant't Handle Event!"), 2) << "the sound request and the close request";
}

}  // namespace
