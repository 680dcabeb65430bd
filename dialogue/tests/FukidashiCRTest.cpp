// The speech bubble: letter-by-letter reveal, the tap that completes and the
// tap that advances, the order of page events, the close rules and the
// failure lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/FukidashiCR.h"
#include "dialogue/FukidashiReceiver.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"

namespace {

// Seconds divides by this step, so the times in the tests become whole frames: 0.2 s is 12 frames
// and 0.3 s is 18.
constexpr float kDt = 1.0f / 60;
using E = FukidashiEventType;

// Records every message of the bubble, as "pre:<event>", "after:<event>", "text", "gone".
struct Receiver : eng::Component, IRecieveFukidashiEvent {
  std::vector<std::string> got;
  // Text updates are only counted, not put into got, so the tests can compare got exactly with the
  // page events they expect.
  int textUpdates = 0;
  void FukidashiPageEnded(const Page& p) override { got.push_back("after:" + ToString(p.AfterEType)); }
  void FukidashiNewPageSet(const Page& p) override { got.push_back("pre:" + ToString(p.PreEType)); }
  void FukidashiTextUpdate() override { ++textUpdates; }
  void FukidashiDissapeared() override { got.push_back("gone"); }
};

// Drives a real bubble, with its text as a child object and a recording receiver, through engine
// frames and injected pointer input. Tests change the bubble's public fields before they hand over
// pages.
class FukidashiCRTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEchoToStderr(false);
    graphics = std::make_unique<eng::Graphics>(engine);  // input sampling, no display
    auto* bubbleObj = eng::GameObject::Create("Fukidashi");
    auto* textObj = eng::GameObject::Create("Text", bubbleObj);
    text = textObj->AddComponent<eng::Text>();
    bubble = bubbleObj->AddComponent<FukidashiCR>();
    bubble->_TextFukidashi = text;
    receiverObj = eng::GameObject::Create("Receiver");
    receiver = receiverObj->AddComponent<Receiver>();
    bubble->_FukidashiEventReceiver = receiverObj;
    // One frame runs with the wiring complete before a test hands over any page.
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  // Adding 0.5 rounds to the nearest frame; plain truncation could turn a quotient of 11.999 into
  // 11 frames instead of 12.
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
  // The pointer goes down in one frame and up in the next.
  void Tap() {
    // Each injected state is followed by its own frame, so the press and the release are sampled
    // separately. A tap therefore costs two frames, about 0.033 s.
    eng::Input::InjectPointerDown({100, 100});
    Frames(1);
    eng::Input::InjectPointerUp();
    Frames(1);
  }
  static std::string Chars(int n) {
    std::string s;
    // This character takes three bytes in UTF-8, so Chars(40) is 120 bytes long. Comparisons of
    // size() count bytes, not letters.
    for (int i = 0; i < n; ++i) s += "あ";
    return s;
  }

  // Declared before graphics, which is built on it: members are destroyed in reverse order, so
  // graphics goes first while the engine still exists.
  eng::Engine engine;
  std::unique_ptr<eng::Graphics> graphics;
  FukidashiCR* bubble = nullptr;
  eng::Text* text = nullptr;
  eng::GameObject* receiverObj = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(FukidashiCRTest, RevealsLetterByLetterAndATapCompletesBeforeItAdvances) {
  bubble->SetPageList(PageList{Page(Chars(40), E::Face_Smile, E::LoveAdd500), Page("次のページ", E::Face_Cry, E::Nothing)});
  EXPECT_TRUE(bubble->IsShowing());
  Seconds(0.2f);
  EXPECT_TRUE(receiver->got.empty()) << "the first page waits for the appear animation (0.25 s)";
  Seconds(0.1f);
  ASSERT_EQ(receiver->got, (std::vector<std::string>{"pre:Face_Smile"})) << "its PreEType fires before any letter";
  Seconds(1.0f);
  const size_t shownBytes = text->text().size();
  EXPECT_GT(shownBytes, 0u);
  EXPECT_LT(shownBytes, Chars(40).size()) << "40 characters take 2.0 s at 0.05 s each";
  // 1.3 s have run since the list was set, about 1.05 s of it after the appear animation. At 0.05
  // s a letter that makes 21 letters, which is the upper bound, while the last second alone had 60
  // frames.
  const int updates = receiver->textUpdates;
  EXPECT_GE(updates, 15);
  EXPECT_LE(updates, 21) << "the talk sound follows the letters, not the frames";

  Tap();
  EXPECT_EQ(text->text(), Chars(40)) << "a tap while the page appears shows it whole";
  // CurrentPage reads 1 while the first page is on display, and 2 once the second has been put up.
  EXPECT_EQ(bubble->CurrentPage(), 1) << "and does not advance";
  EXPECT_EQ(receiver->got.size(), 1u);

  Tap();
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"pre:Face_Smile", "after:LoveAdd500", "pre:Face_Cry"}))
      << "leaving a page: its AfterEType, then the next page's PreEType, in the same frame";
  EXPECT_EQ(bubble->CurrentPage(), 2);
}

TEST_F(FukidashiCRTest, LeavingTheLastPageSendsItsEndOnceAndCloses) {
  bubble->SetPageList(PageList{Page("おわり", E::Nothing, E::MainMenu)});
  // The animation (0.25 s) and three letters (0.15 s) are over after 0.4 s, so the tap finds a
  // whole page and leaves it instead of completing it.
  Seconds(1.0f);
  Tap();
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"pre:Nothing", "after:MainMenu", "gone"}));
  EXPECT_TRUE(bubble->Untouchable);
  EXPECT_FALSE(bubble->IsShowing()) << "CloseAtEnd hides it after CloseTimeForAtEnd (0 s)";
  Tap();
  Tap();
  EXPECT_EQ(receiver->got.size(), 3u) << "later taps are ignored";
}

TEST_F(FukidashiCRTest, WithoutCloseAtEndItStaysAndIgnoresTapsUntilItsOwnerClearsUntouchable) {
  bubble->CloseAtEnd = false;
  bubble->SetPageList(PageList{Page("いち")});
  Seconds(1.0f);
  Tap();
  EXPECT_TRUE(bubble->IsShowing());
  // Setting a new list does not clear Untouchable, which leaving the last page had set; the new
  // page is revealed but cannot be tapped away.
  bubble->SetPageList(PageList{Page("に", E::Nothing, E::Red_Alert)});
  Seconds(0.5f);
  EXPECT_EQ(text->text(), "に") << "a new list is put up at once and revealed";
  Tap();
  EXPECT_EQ(receiver->got.back(), "pre:Nothing") << "taps are ignored while Untouchable";
  bubble->Untouchable = false;
  Tap();
  EXPECT_EQ(receiver->got.back(), "after:Red_Alert");
}

TEST_F(FukidashiCRTest, AutoCloseClosesOnceAfterTheFirstFullyDrawnPage) {
  bubble->AutoClose = true;
  bubble->CloseTimeForAutoClose = 1.0f;
  bubble->SetPageList(PageList{Page("あ", E::Nothing, E::LoveAdd100), Page("い", E::Nothing, E::LoveAdd250)});
  // The first page is whole after about 0.3 s, which starts the 1 s close; it falls due at about
  // 1.3 s. The tap at 0.5 s moves to the second page without restarting the wait, so the run to
  // 1.5 s covers the close.
  Seconds(0.5f);
  EXPECT_FALSE(bubble->FukidashiIsAlive()) << "not alive once the close is under way";
  Tap();  // taps before the close still advance
  Seconds(1.0f);
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"pre:Nothing", "after:LoveAdd100", "pre:Nothing", "after:LoveAdd250",
                                                     "gone"}))
      << "the page end sent at the close is the page then on display";
  eng::LogCapture log;
  bubble->SetPageList(PageList{Page("もう一度")});
  EXPECT_TRUE(log.Contains("吹き出しは消えるところです。新しく生成してね。"));
}

TEST_F(FukidashiCRTest, FailuresAreLogLines) {
  eng::LogCapture log;
  // An absent list is refused with a warning, unlike an empty PageList, which does show the
  // bubble.
  bubble->SetPageList(std::nullopt);
  EXPECT_TRUE(log.Contains("W FukidashiController PageList is Null!"));
  Seconds(1.0f);
  EXPECT_FALSE(bubble->IsShowing()) << "an absent list never shows";

  // A receiver object without the interface: page set and text updates say
  // so; the bubble goes on working.
  auto* mute = eng::GameObject::Create("Mute");
  bubble->_FukidashiEventReceiver = mute;
  bubble->SetPageList(PageList{Page("ねえ")});
  Seconds(1.0f);
  // At least two lines are expected: one for setting the page and one for a text update of its two
  // letters.
  EXPECT_GE(log.Count("IReceiveFukidashiEvent Cant't Handle Event!"), 2);
  EXPECT_EQ(text->text(), "ねえ");
}

TEST_F(FukidashiCRTest, AnEmptyListShowsTheBubbleWithoutText) {
  // With no page to set or leave, the receiver gets no page event, though the bubble itself
  // appears.
  bubble->SetPageList(PageList{});
  Seconds(1.0f);
  EXPECT_TRUE(bubble->IsShowing());
  EXPECT_EQ(text->text(), "");
  EXPECT_TRUE(receiver->got.empty());
}

}  // namespace
