#include "app/GameScenes.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "app/StartScreen.h"
#include "engine/render/Display.h"

namespace GameScenes {

void Install(eng::Engine& engine, eng::Display& display, const eng::Options& options) {
  (void)display;
  (void)options;
  (void)engine;
}

void Start(eng::Engine& engine) {
  if (eng::SceneManager::IsRegistered("MainScene")) {
    eng::SceneManager::LoadScene("MainScene");
  } else {
    StartScreen::Register();
    eng::SceneManager::LoadScene("StartScreen");
  }
}

}  // namespace GameScenes
