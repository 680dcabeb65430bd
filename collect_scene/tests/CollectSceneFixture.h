#pragma once
// A headless collect scene on a fresh store: the engine with a display of the
// given size and the graphics module, the game's sprites, animations and
// sounds, a fixed frame time, a seeded random source and scripted pointer
// input. The main scene is registered too, for the scene's way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "collect_scene/Charactor.h"
#include "collect_scene/CollectSceneBuilder.h"
#include "collect_scene/CollectSceneCR.h"
#include "data/CharactorValue_Mono.h"
#include "data/DataController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIQuery.h"
#include "main_scene/MainSceneBuilder.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"

namespace collect_test {

inline constexpr float kDt = 1.0f / 60;

class CollectSceneFixture : public ::testing::Test {
 public:
  explicit CollectSceneFixture(int w = 720, int h = 1280) : w_(w), h_(h) {}

  void SetUp() override {
    eng::Log::SetEchoToStderr(false);
    eng::Screen::ClearSafeArea();
    static int n = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("brainlab-collect-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(store_.Open(dir_.string()));
    engine_ = std::make_unique<eng::Engine>();
    eng::DisplayConfig cfg;
    cfg.width = w_;
    cfg.height = h_;
    cfg.headless = true;
    ASSERT_TRUE(display_.Open(cfg));
    graphics_ = std::make_unique<eng::Graphics>(*engine_, &display_);
    eng::Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
    eng::AnimationLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/animations");
    eng::AudioClip::AddSearchPath(std::string(BRAINLAB_GENERATED_DIR) + "/sounds");
    eng::Random::Seed(7);
    platform::Clock::Instance().SetFake("2026-12-23T10:00:00+09:00");
    DataController::ResetInstance(store_);
    MainSceneBuilder::Register();
    CollectSceneBuilder::Register();
  }

  void TearDown() override {
    graphics_.reset();
    engine_.reset();
    display_.Close();
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
    platform::Clock::Instance().UseSystemClock();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  DataController& Data() { return DataController::instance(); }

  /// A player who has seen the tutorial.
  void TutorialDone() {
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      Data().AddGameFlag(f);
  }

  /// Loads the collect scene and runs its first frames.
  void StartScene() {
    eng::SceneManager::LoadScene("CollectScene");
    Frames(2);
  }

  /// Starts the scene with the schedule off and an empty field (what the
  /// first frame spawned is taken away), so that a test spawns by hand.
  void StartQuiet() {
    StartScene();
    CollectSceneCR* cr = Cr();
    cr->_NoCharactor = true;
    for (auto& r : cr->_ListCharactorInScene)
      if (r) eng::GameObject::Destroy(r.get());
    cr->_ListCharactorInScene.clear();
    cr->_OrderInLayerController = 0;
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(kDt);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

  /// Runs frames until `done` holds (true) or `timeout` seconds pass (false).
  template <class F>
  bool RunUntil(F&& done, float timeout) {
    for (float t = 0; t < timeout; t += kDt) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  CollectSceneCR* Cr() {
    auto* o = eng::SceneManager::ActiveScene().Find("CollectScene");
    return o ? o->GetComponent<CollectSceneCR>() : nullptr;
  }
  std::string SceneName() { return eng::SceneManager::ActiveScene().name(); }
  eng::GameObject* Find(const std::string& name) { return eng::SceneManager::ActiveScene().Find(name); }

  /// The screen point over a world point.
  static eng::Vec2 ScreenOf(eng::Vec2 world) {
    const eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void PressWorld(eng::Vec2 world) { eng::Input::InjectPointerDown(ScreenOf(world)); }
  void MoveWorld(eng::Vec2 world) { eng::Input::InjectPointerMove(ScreenOf(world)); }
  void Release() { eng::Input::InjectPointerUp(); }
  /// A tap at a window point (fractions, y down).
  void Tap(float fx = 0.5f, float fy = 0.35f) {
    eng::Input::InjectPointerDown(eng::Input::FractionToScreen(fx, fy));
    Frames(1);
    eng::Input::InjectPointerUp();
    Frames(1);
  }
  bool Click(const std::string& name) {
    auto s = eng::UIQuery::FindButton(name);
    if (!s.clickable()) return false;
    Tap(s.center.x, s.center.y);
    return true;
  }

  /// Spawns a kind and puts it at a world point, still alive.
  eng::GameObject* SpawnAt(CharactorType kind, eng::Vec2 at) {
    const size_t before = Cr()->_ListCharactorInScene.size();
    if (!Cr()->AppearCharactor(kind) || Cr()->_ListCharactorInScene.size() == before) return nullptr;
    eng::GameObject* o = Cr()->_ListCharactorInScene.back().get();
    o->transform().localPosition = {at.x, at.y, 0};
    Frames(1);
    return o;
  }
  /// Puts an enemy down as a strike would.
  void KnockDown(eng::GameObject* o) {
    Cr()->CharactorDamageCommon(o, 100000);
    Frames(1);
  }
  static float HP(eng::GameObject* o) { return o->GetComponent<CharactorValue_Mono>()->HP; }
  static bool Alive(eng::GameObject* o) { return o->GetComponent<AI_Base>()->Alive(); }

 protected:
  int w_, h_;
  std::filesystem::path dir_;
  platform::PreferenceStore store_;
  std::unique_ptr<eng::Engine> engine_;
  eng::Display display_;
  std::unique_ptr<eng::Graphics> graphics_;
};

}  // namespace collect_test
