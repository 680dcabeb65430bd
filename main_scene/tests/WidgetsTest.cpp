// The main scene's widgets: the gauge's fill and text, the menu's cascade and
// arrows, the tank's bubbles and the monitor's face change.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_scene/BubbleCreator.h"
#include "main_scene/MonitorCR.h"
#include "main_scene/ScrollView_MainSceneCR.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"

namespace {

// Six frames make 0.1 s, the step the menu test counts in.
constexpr float kDt = 1.0f / 60;

class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEchoToStderr(false);
    graphics = std::make_unique<eng::Graphics>(engine);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  // Wires by hand the references a gauge needs and empties the bar, so the fill that a test
  // measures starts from 0.
  GuageCR* MakeGuage(float max) {
    auto* o = eng::GameObject::Create("Guage");
    auto* bar = eng::GameObject::Create("Bar", o)->AddComponent<eng::Image>();
    bar->SetFillAmount(0);
    auto* text = eng::GameObject::Create("Text", o)->AddComponent<eng::Text>();
    auto* g = o->AddComponent<GuageCR>();
    g->_ImageGuage = bar;
    g->_TextValue = text;
    g->MAX_VALUE = max;
    return g;
  }
  // Declared before graphics, which is built from it: members are destroyed in reverse order, so
  // graphics goes first while the engine still exists.
  eng::Engine engine;
  std::unique_ptr<eng::Graphics> graphics;
};

// The bar should move by about 0.005 of its length a frame: near 0.5 after 100 frames and full by
// frame 201. The text shows the target as soon as it is set, then counts along with the bar.
TEST_F(Widgets, AnEmptyGaugeFillsIn200FramesItsTextFollowingTheBar) {
  GuageCR* g = MakeGuage(10000);
  Frames(1);
  g->SetNowValue(10000);
  EXPECT_EQ(g->_TextValue->text(), "10000/10000") << "the value is written at once";
  Frames(100);
  EXPECT_NEAR(g->_ImageGuage->fillAmount(), 0.5f, 0.01f);
  // The fill may be off by 0.01 here, so a reading just under 5000 is accepted as well as one just
  // over.
  const std::string halfway = g->_TextValue->text();
  EXPECT_TRUE(halfway.rfind("49", 0) == 0 || halfway.rfind("50", 0) == 0) << halfway << ": the text follows the bar";
  EXPECT_TRUE(g->NeedUpdate());
  Frames(101);
  EXPECT_FLOAT_EQ(g->_ImageGuage->fillAmount(), 1);
  EXPECT_EQ(g->_TextValue->text(), "10000/10000");
  EXPECT_FALSE(g->NeedUpdate());
}

TEST_F(Widgets, AGaugeKeepsItsValueWithinZeroAndItsMaximum) {
  struct Case {
    float set;
    const char* text;
  };
  // A new gauge for each case keeps one value from affecting the next. 2500.7 must read 2500: the
  // fraction is cut off, not rounded.
  for (Case c : {Case{-5, "0/10000"}, Case{12000, "10000/10000"}, Case{2500.7f, "2500/10000"}}) {
    GuageCR* g = MakeGuage(10000);
    g->SetNowValue(c.set);
    EXPECT_EQ(g->_TextValue->text(), c.text) << c.set;
  }
  GuageCR* g = MakeGuage(10000);
  // No frame runs after this call, so the fill has to jump to 5000/10000 = 0.5 by itself and leave
  // nothing to animate.
  g->SetValueImmediate(5000);
  EXPECT_FLOAT_EQ(g->_ImageGuage->fillAmount(), 0.5f);
  EXPECT_FALSE(g->NeedUpdate());
}

TEST_F(Widgets, TheMenuBringsItsEntriesInOneAfterAnotherAndShowsOnlyOnce) {
  auto* menu = eng::GameObject::Create("MainMenu");
  std::vector<HiddenController*> entries;
  for (int i = 0; i < 4; ++i) entries.push_back(eng::GameObject::Create("Entry", menu)->AddComponent<HiddenController>());
  auto* view = menu->AddComponent<ScrollView_MainSceneCR>();
  Frames(1);
  view->Show();
  Frames(1);
  EXPECT_TRUE(entries[0]->IsShowing());
  EXPECT_FALSE(entries[1]->IsShowing());
  Frames(6);
  EXPECT_TRUE(entries[1]->IsShowing()) << "0.1 s apart";
  EXPECT_FALSE(entries[2]->IsShowing());
  // Now 19 frames, about 0.32 s, have run since Show; the fourth entry is due after three steps of
  // 0.1 s.
  Frames(12);
  EXPECT_TRUE(entries[3]->IsShowing());
  // Hidden by hand as a probe: if the second Show started the cascade again, this entry would
  // reappear within the 30 frames, which are 0.5 s.
  entries[3]->Hide();
  view->Show();  // already showing: nothing
  Frames(30);
  EXPECT_FALSE(entries[3]->IsShowing());
  view->Hide();
  Frames(30);
  for (auto* e : entries) EXPECT_FALSE(e->IsShowing());
}

TEST_F(Widgets, TankBubblesAtFullRateComeOneEveryChance) {
  int made = 0;
  auto* tank = eng::GameObject::Create("Tank");
  auto* bc = tank->AddComponent<BubbleCreator>();
  // Both prefabs share this counter, so the total holds whichever size is picked.
  auto count = [&made](eng::GameObject* parent) {
    ++made;
    return eng::GameObject::Create("Bubble", parent);
  };
  bc->_PrefabBubbleBig = eng::Template("Big", count);
  bc->_PrefabBubbleSmall = eng::Template("Small", count);
  // Shorter than a frame of about 0.017 s, so a chance is due in every frame and the rate of 100
  // alone decides whether it yields a bubble.
  bc->IntervalBubbleCreate = 0.01f;
  bc->BubbleCreateRate = 100;
  Frames(30);
  EXPECT_GE(made, 29) << "at most one per frame, every frame";
  EXPECT_LE(made, 30);
  const float y = tank->Child(0)->transform().localPosition.y;
  EXPECT_FLOAT_EQ(y, bc->POSITION_Y);
  eng::LogCapture log;
  bc->GenerateBubbleStop();
  EXPECT_TRUE(log.Contains("泡の生成を停止"));
  const int before = made;
  Frames(10);
  EXPECT_EQ(made, before);
  // Creation must be running again before the rate drops to 0; otherwise the unchanged count would
  // only prove that the stop still holds.
  bc->GenerateBubbleStart();
  EXPECT_TRUE(log.Contains("泡の生成を開始"));
  bc->BubbleCreateRate = 0;
  Frames(10);
  EXPECT_EQ(made, before) << "a rate of 0 makes none";
}

TEST_F(Widgets, TheMonitorChangesItsFaceOnlyAtTheChange) {
  auto* monitor = eng::GameObject::Create("Monitor");
  auto* face = eng::GameObject::Create("Face", monitor)->AddComponent<eng::SpriteRenderer>();
  auto* m = monitor->AddComponent<MonitorCR>();
  m->_SR_Face = face;
  // The pattern is only remembered here; the sprite is touched when ChangeFaceSprite runs.
  m->SetFPattern(MonitorCR::FacePattern::Cry);
  EXPECT_EQ(face->sprite, nullptr) << "setting the pattern changes nothing on screen";
  m->SetFPattern(MonitorCR::FacePattern::Disappear);
  m->ChangeFaceSprite();
  EXPECT_EQ(face->sprite, nullptr) << "Disappear shows no face";
  EXPECT_EQ(MonitorCR::FileName(MonitorCR::FacePattern::Tehepero), "Face_Tehepero");
  EXPECT_EQ(MonitorCR::FileName(MonitorCR::FacePattern::Bikkuri), "Face_Bikkuri");
  m->InActiveSelf();
  EXPECT_FALSE(monitor->activeSelf());
}

}  // namespace
