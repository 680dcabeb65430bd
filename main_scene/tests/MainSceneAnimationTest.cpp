// The contract between the main scene's code and its animation data: every
// controller loads, every cue an event calls is offered by a component of
// its target, every parameter a condition names is declared, and the scene
// animation has a state for every "State" value.
#include <gtest/gtest.h>

#include "engine/TemplateLibrary.h"
#include "engine/anim/AnimationValidator.h"
#include "engine/anim/AnimatorController.h"
#include "main_scene/MainSceneMode.h"
#include "main_scene/tests/MainSceneFixture.h"

using namespace mainscene_test;

namespace {

class MainSceneAnimation : public MainSceneFixture {
 protected:
  // Checks the animator of `obj` and of every object under it.
  void Validate(eng::GameObject* obj, const std::string& what) {
    std::vector<eng::Animator*> animators;
    obj->GetComponentsInChildren(animators, true);
    for (auto* a : animators) {
      ASSERT_TRUE(a->controller()) << what;
      EXPECT_FALSE(a->controller()->empty()) << what << ": " << a->controller()->name << " did not load";
      for (const auto& p : eng::ValidateController(*a->controller(), a->gameObject())) ADD_FAILURE() << what << ": " << p;
      ++checked;
    }
  }
  int checked = 0;
};

TEST_F(MainSceneAnimation, EveryCueAndParameterOfTheSceneAndItsTemplatesExists) {
  eng::LogCapture log;
  StartScene();
  for (auto& root : eng::SceneManager::ActiveScene().roots()) Validate(root.get(), root->name);
  auto* canvas = Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  // Every template the scene loaded, and the examples of the template guide.
  auto& templates = eng::Engine::Current().templates();
  EXPECT_EQ(templates.LoadFolder("examples"), 0);
  const std::vector<std::string> names = templates.Names();
  EXPECT_GE(names.size(), 20u);
  for (const std::string& name : names) {
    eng::GameObject* copy = eng::Template::Get(name).Instantiate(canvas);
    ASSERT_NE(copy, nullptr) << name;
    Validate(copy, name);
  }
  EXPECT_GE(checked, 20);
  for (const auto& line : log.Lines()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
}

TEST_F(MainSceneAnimation, EveryStateValueHasItsSequence) {
  StartScene();
  const auto& c = *SceneAnimator()->controller();
  const auto& mode = c.layers.at(0);
  for (AnimatorIntKey k : {AnimatorIntKey::Regenerate, AnimatorIntKey::Upgrade, AnimatorIntKey::Present,
                           AnimatorIntKey::GivePresent, AnimatorIntKey::CharactorList, AnimatorIntKey::Status,
                           AnimatorIntKey::EndingList, AnimatorIntKey::RegenerateRegion, AnimatorIntKey::SuiSide,
                           AnimatorIntKey::Talk, AnimatorIntKey::Tutrial, AnimatorIntKey::ED01, AnimatorIntKey::ED02,
                           AnimatorIntKey::ED03, AnimatorIntKey::ED04, AnimatorIntKey::ED05, AnimatorIntKey::ED06,
                           AnimatorIntKey::ED07, AnimatorIntKey::MainMenuHide, AnimatorIntKey::BackToMainMenu}) {
    bool entered = false;
    for (const auto& t : mode.transitions)
      for (const auto& cond : t.conditions)
        if (cond.param == "State" && cond.op == eng::ConditionOp::Equals && cond.threshold == static_cast<float>(k))
          entered = true;
    EXPECT_TRUE(entered) << "no sequence enters on State " << static_cast<int>(k);
  }
  for (const char* trigger : {"Opening", "OpeningEnd", "RedAlert", "RedAlert_F", "RedAlert_F_Stop", "ShakeTrigger",
                              "ShakeTriggerBig", "NextTrigger", "BrainDestroy", "ToCollectScene"})
    EXPECT_TRUE(SceneAnimator()->HasParameter(trigger)) << trigger;
  EXPECT_TRUE(SceneAnimator()->HasParameter("State_Brain"));
}

}  // namespace
