#include "app/GameScenes.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "app/StartScreen.h"
#include "engine/render/Display.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/render/Sprite.h"
#ifdef BRAINLAB_HAS_MAIN_SCENE
#include "main_scene/MainSceneBuilder.h"
#endif

namespace GameScenes {

void Install(eng::Engine& engine, eng::Display& display, const eng::Options& options) {
  (void)display;
  (void)options;
  (void)engine;
  eng::Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
  eng::AnimationLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/animations");
#ifdef BRAINLAB_HAS_MAIN_SCENE
  MainSceneBuilder::Register();
#endif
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
