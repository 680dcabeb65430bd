#include "app/GameScenes.h"

#include <string>

#include "collect_scene/CollectSceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PhraseModel.h"
#include "main_scene/MainSceneBuilder.h"
#include "story_scenes/StoryScenesBuilder.h"

namespace GameScenes {

void Install() {
  // Assets are read from the source tree's assets/ and the build's generated files.
  eng::Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
  eng::AnimationLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/animations");
  eng::TemplateLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/templates");
  eng::AudioClip::AddSearchPath(std::string(BRAINLAB_GENERATED_DIR) + "/sounds");
  // Japanese lines break between phrases (the model is installed by tools/setup.sh).
  eng::LoadPhrases(std::string(BRAINLAB_ASSET_DIR) + "/" + eng::kPhraseModelFile);
  MainSceneBuilder::Register();
  CollectSceneBuilder::Register();
  StoryScenesBuilder::Register();
}

void Start() {
  eng::SceneManager::LoadScene("MainScene");
}

}  // namespace GameScenes
