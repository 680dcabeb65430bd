#pragma once
// A headless main scene on a fresh store: the engine with a display of the
// given size and the graphics module, the game's sprites and animations, a
// fixed frame time and scripted taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/DataController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIQuery.h"
#include "main_scene/MainSceneBuilder.h"
#include "main_scene/MainSceneCR.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"

namespace mainscene_test {

inline constexpr float kDt = 1.0f / 60;

class MainSceneFixture : public ::testing::Test {
 public:
  explicit MainSceneFixture(int w = 720, int h = 1280) : w_(w), h_(h) {}

  void SetUp() override {
    eng::Log::SetEchoToStderr(false);
    eng::Screen::ClearSafeArea();
    static int n = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("brainlab-main-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(store_.Open(dir_.string()));
    // The scene tests play without ads unless a test answers the consent itself.
    store_.SetString("ConsentStatus", "Declined");
    engine_ = std::make_unique<eng::Engine>();
    eng::DisplayConfig cfg;
    cfg.width = w_;
    cfg.height = h_;
    cfg.headless = true;
    ASSERT_TRUE(display_.Open(cfg));
    graphics_ = std::make_unique<eng::Graphics>(*engine_, &display_);
    eng::Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
    eng::AnimationLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/animations");
    eng::TemplateLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/templates");
    eng::AudioClip::AddSearchPath(std::string(BRAINLAB_GENERATED_DIR) + "/sounds");
    eng::Random::Seed(7);
    platform::Clock::Instance().SetFake("2026-12-23T10:00:00+09:00");
    DataController::ResetInstance(store_);
    MainSceneBuilder::Register();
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

  /// Loads the main scene (after the store was prepared) and runs its first frame.
  void StartScene() {
    eng::SceneManager::LoadScene("MainScene");
    Frames(2);  // loaded at the end of the first frame, started in the second
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(kDt);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

  /// A tap at a window point (fractions, y down): down in one frame, up in the next.
  void Tap(float fx = 0.5f, float fy = 0.35f) {
    eng::Input::InjectPointerDown(eng::Input::FractionToScreen(fx, fy));
    Frames(1);
    eng::Input::InjectPointerUp();
    Frames(1);
  }

  /// Whether the named button could be clicked now.
  bool Clickable(const std::string& name) { return eng::UIQuery::FindButton(name).clickable(); }

  /// Taps the centre of the named button; fails the test when it cannot be clicked.
  void Click(const std::string& name) {
    auto s = eng::UIQuery::FindButton(name);
    ASSERT_TRUE(s.clickable()) << name << " found=" << s.found << " interactable=" << s.interactable
                               << " covered=" << s.covered << " inViewport=" << s.inViewport;
    Tap(s.center.x, s.center.y);
  }

  /// Taps (every 0.25 s) until the button can be clicked; false after the timeout.
  bool TapUntilClickable(const std::string& name, float timeout = 60) {
    for (float t = 0; t < timeout; t += 0.25f) {
      if (Clickable(name)) return true;
      Tap();
      Seconds(0.25f - 2 * kDt);
    }
    return false;
  }
  /// Taps until the button can be clicked, then clicks it.
  bool TapUntilClick(const std::string& name, float timeout = 60) {
    if (!TapUntilClickable(name, timeout)) return false;
    Click(name);
    return true;
  }

  MainSceneCR* Cr() {
    auto* o = eng::SceneManager::ActiveScene().Find("MainSceneController");
    return o ? o->GetComponent<MainSceneCR>() : nullptr;
  }
  eng::Animator* SceneAnimator() { return Cr() ? Cr()->_Animator.get() : nullptr; }
  eng::GameObject* Find(const std::string& name) { return eng::SceneManager::ActiveScene().Find(name); }

 protected:
  int w_, h_;
  std::filesystem::path dir_;
  platform::PreferenceStore store_;
  std::unique_ptr<eng::Engine> engine_;
  eng::Display display_;
  std::unique_ptr<eng::Graphics> graphics_;
};

}  // namespace mainscene_test
