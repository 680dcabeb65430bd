// The question panel: which events are questions, the buttons it builds and
// their order, the answering rule (every button locks at the first answer,
// the panel hides 0.5 s later), and the report to the main scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dialogue/FukidashiCR.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "dialogue/PanelQACR.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/HiddenController.h"

namespace {

constexpr float kDt = 1.0f / 60;
using E = FukidashiEventType;

// Takes only the question panel's report; every other message is not used here.
struct MainScene : eng::Component, IReceiveMainSceneEvent {
  // Every report is appended with its question and answer number, so a test sees how many were
  // sent as well as what they said.
  std::vector<std::pair<E, int>> reports;
  void QAPanelDisappeared(E EType, int No) override { reports.emplace_back(EType, No); }
  void GuageAppear(UpgradeType) override {}
  void GuageDisappear(UpgradeType) override {}
  void GuageAppear_Parts() override {}
  void GuageDisappear_Parts() override {}
  void GuageUpdate_Parts() override {}
  void PresentItem(PresentType) override {}
  void TextValueAppear(float, eng::GameObject*) override {}
  void TextValueAppear_Guage_Parts(float) override {}
  void Talk(std::optional<PageList>) override {}
  void EndingListButtonPushed(EndingType) override {}
  void Upgrade_Taberu_Reflesh() override {}
  void Upgrade_Disappear() override {}
  void PanelQA_Taberu_Predetor_OFF() override {}
};

// Builds a panel with its answer list and question bubble as child objects, and a separate scene
// object that collects the report. The panel is given that object, not the component, and must
// find the interface on it.
class PanelQACRTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEchoToStderr(false);
    graphics = std::make_unique<eng::Graphics>(engine);
    auto* o = eng::GameObject::Create("PanelQA");
    hidden = o->AddComponent<HiddenController>();
    // Shown from the start, so that a later IsShowing() of false can only come from the panel
    // hiding itself.
    hidden->Show();
    auto* list = eng::GameObject::Create("Answers", o);
    auto* q = eng::GameObject::Create("Question", o);
    question = q->AddComponent<FukidashiCR>();
    panel = o->AddComponent<PanelQACR>();
    // Stands in for the button prefab. The text and the FukidashiButtonCR sit on the same object
    // as the eng::Button, and _TextMain must point at that text; Numbers and ButtonAt look these
    // components up on every button.
    panel->_PrefabFukidashiButton = eng::Template("Answer", [](eng::GameObject* parent) {
      auto* b = eng::GameObject::Create("Button", parent);
      b->AddComponent<eng::Button>();
      auto* t = b->AddComponent<eng::Text>();
      b->AddComponent<FukidashiButtonCR>()->_TextMain = t;
      return b;
    });
    panel->_VerticalLayouter = list;
    panel->_FukidashiQuestion = question;
    sceneObj = eng::GameObject::Create("MainScene");
    scene = sceneObj->AddComponent<MainScene>();
    panel->_EventReceiver = sceneObj;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  std::vector<int> Numbers() const {
    std::vector<int> out;
    // Collects the answer numbers in button order. These are not positions: the talk menu's third
    // button is number 999.
    for (auto& b : panel->Buttons()) out.push_back(b->GetComponent<FukidashiButtonCR>()->MyNo());
    return out;
  }
  // The index starts at 0 and is not checked, so a test must first build enough buttons with
  // UpdatePanelQA.
  eng::Button* ButtonAt(size_t i) const { return panel->Buttons()[i]->GetComponent<eng::Button>(); }

  eng::Engine engine;
  std::unique_ptr<eng::Graphics> graphics;
  PanelQACR* panel = nullptr;
  HiddenController* hidden = nullptr;
  FukidashiCR* question = nullptr;
  eng::GameObject* sceneObj = nullptr;
  MainScene* scene = nullptr;
};

TEST_F(PanelQACRTest, OnlyQuestionsMakeAPanel) {
  // The two refusals come first, on a panel that has no buttons yet, so an empty Buttons()
  // afterwards shows that neither event built one.
  EXPECT_FALSE(panel->UpdatePanelQA(E::LoveAdd500));
  EXPECT_FALSE(panel->UpdatePanelQA(E::MainMenu));
  EXPECT_TRUE(panel->Buttons().empty()) << "no buttons for an event that is not a question";
  EXPECT_TRUE(panel->UpdatePanelQA(E::OpeningEvent_Quastion_01));
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(panel->Buttons()[0]->name, "Button_Answer_1");
  EXPECT_EQ(panel->Buttons()[3]->name, "Button_Answer_4");
}

TEST_F(PanelQACRTest, TheTalkMenuWithoutAReadyAdHasChatAskAndNothing) {
  ASSERT_TRUE(panel->UpdatePanelQA(E::Talk_PanelQA_Open));
  // Number 2 is absent because an ad answer, 2 or 5, stands between 1 and 3 only when an ad is
  // ready, and this fixture prepares none.
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 3, 999}));
}

TEST_F(PanelQACRTest, TheQuestionIsPutUpByTheAppearCueAndAnswersWaitUntilItStandsWhole) {
  ASSERT_TRUE(panel->UpdatePanelQA(E::QA_Reset_1));
  Frames(3);
  EXPECT_FALSE(ButtonAt(0)->interactable) << "no answer while the panel comes in";
  // UpdatePanelQA has built the buttons, but the question reaches its bubble only with this cue.
  panel->UpdateFukidashiQuastion();
  ASSERT_TRUE(question->GetPageList().has_value());
  EXPECT_EQ(question->GetPageList()->size(), 1u) << "one page: the question";
  Frames(1);
  EXPECT_TRUE(question->CurrentText().empty()) << "its bubble is still coming in";
  EXPECT_FALSE(ButtonAt(0)->interactable) << "the panel is in, the question not yet written";
  int frames = 0;
  // The check for empty text keeps the loop going through the bubble's appear animation, before
  // the first letter is there.
  while (question->CurrentText().empty() || !question->IsCompleteDisplayText()) {
    // 600 frames are 10 s; a question that never completes fails here instead of looping for ever.
    ASSERT_LT(++frames, 600) << "the question is never whole";
    for (size_t i = 0; i < panel->Buttons().size(); ++i)
      ASSERT_FALSE(ButtonAt(i)->interactable) << "button " << i + 1 << " while the question is written, frame " << frames;
    Frames(1);
  }
  // The panel gets one more frame after the text is whole, and must have unlocked every button by
  // its end.
  Frames(1);
  EXPECT_GT(frames, 10) << "the question takes a while to write";
  for (size_t i = 0; i < panel->Buttons().size(); ++i) EXPECT_TRUE(ButtonAt(i)->interactable) << "button " << i + 1;
}

TEST_F(PanelQACRTest, TheFirstAnswerLocksEveryButtonAndThePanelHidesHalfASecondLater) {
  ASSERT_TRUE(panel->UpdatePanelQA(E::GenerateRegion_QA_MURDER_02_03));
  panel->UpdateFukidashiQuastion();
  ASSERT_EQ(panel->Buttons().size(), 4u);
  // Invoke runs the click handlers directly, without pointer input. Index 2 is the button with
  // number 3.
  ButtonAt(2)->onClick.Invoke();  // one of the three identical admissions
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(ButtonAt(i)->interactable) << "button " << i + 1;
  EXPECT_EQ(panel->AnswerNo(), 3) << "the number of the button tapped";
  // Locked buttons do not stop a direct Invoke, so this checks that the panel itself ignores an
  // answer after the first.
  ButtonAt(3)->onClick.Invoke();
  EXPECT_EQ(panel->AnswerNo(), 3) << "a second answer changes nothing";
  // 27 frames are 0.45 s and the six that follow make 0.55 s, on either side of the 0.5 s delay.
  Frames(27);
  EXPECT_TRUE(hidden->IsShowing());
  Frames(6);
  EXPECT_FALSE(hidden->IsShowing()) << "hidden 0.5 s after the answer";

  // The report goes out on this call, not on hiding: the single entry shows that answering and
  // hiding had sent nothing.
  panel->NoticeQAPanelDisappeared();
  ASSERT_EQ(scene->reports.size(), 1u);
  EXPECT_EQ(scene->reports[0], std::make_pair(E::GenerateRegion_QA_MURDER_02_03, 3));
}

TEST_F(PanelQACRTest, AReceiverWithoutTheInterfaceGetsNothing) {
  ASSERT_TRUE(panel->UpdatePanelQA(E::QA_Reset_2));
  // The original scene object still exists, so its empty reports show that the panel uses only the
  // receiver set at the moment of the call.
  panel->_EventReceiver = eng::GameObject::Create("Elsewhere");
  eng::LogCapture log;
  panel->NoticeQAPanelDisappeared();
  EXPECT_TRUE(log.Contains("IReceiveMainSceneEvent Cant't Handle Event!"));
  EXPECT_TRUE(scene->reports.empty());
}

}  // namespace
