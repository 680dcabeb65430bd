/*
 * Builds the ending and comment scenes in code, as functions that SceneManager runs under the
 * registered names. Both follow the same path: set the sorting layer, load the shared templates,
 * then create a root with a camera, a background and a canvas. The scene's controller sits on that
 * root and is handed the objects and templates it needs. The ending scene gets its bubble at build
 * time, while the comment scene's controller receives the bubble's template instead.
 */
#include "story_scenes/StoryScenesBuilder.h"

#include <algorithm>

#include "dialogue/FukidashiCR.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/FlashCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"
#include "story_scenes/CommentSceneCR.h"
#include "story_scenes/EndingSceneCR.h"

using eng::GameObject;

namespace {

// The backgrounds are 2.4 x 3.4 world units; the camera shows as much of
// them as fills the screen, never beyond their edges.
constexpr float kBackgroundHalfWidth = 1.2f, kBackgroundHalfHeight = 1.7f;

// Keeps the picture filling the screen as the window changes size. The work is done again only
// when the width or height differs from the last one seen, so the check in Update costs little.
struct FitBackgroundToScreen : eng::Component {
  eng::Camera* cam = nullptr;
  int w = 0, h = 0;
  void Apply() {
    if (!cam || (eng::Screen::width() == w && eng::Screen::height() == h)) return;
    w = eng::Screen::width();
    h = eng::Screen::height();
    // A window without area would divide by zero below. The camera keeps its former size until a
    // later size change brings real dimensions.
    if (w <= 0 || h <= 0) return;
    // orthographicSize is half the visible height. At 1080 x 1920, 1.2 * 1920 / 1080 = 2.13, so
    // the limit of 1.7 holds and the sides are cropped. At 1920 x 1080 it is 0.675, which shows
    // the full width and crops top and bottom.
    cam->orthographicSize =
        std::min(kBackgroundHalfHeight, kBackgroundHalfWidth * static_cast<float>(h) / static_cast<float>(w));
  }
  void Awake() override { Apply(); }
  void Update() override { Apply(); }
};

eng::SpriteRenderer* Backdrop(GameObject* root, const char* sprite) {
  auto* camObj = GameObject::Create("Main Camera", root);
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->backgroundColor = eng::Color{0.02f, 0.03f, 0.05f, 1};
  // If Awake runs inside AddComponent, cam is still null there. Apply then returns before it notes
  // the screen size, so the next Update still does the fitting.
  camObj->AddComponent<FitBackgroundToScreen>()->cam = cam;
  auto* bg = GameObject::Create("Background", root);
  auto* sr = bg->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(sprite);
  return sr;
}

GameObject* NewCanvas(GameObject* root) {
  auto* canvas = GameObject::Create("Canvas", root);
  canvas->AddComponent<eng::RectTransform>();
  canvas->AddComponent<eng::Canvas>();
  return canvas;
}

// Her bubble (the main scene's template), standing low on the screen so the
// picture stays in view.
GameObject* NewBubble(GameObject* canvas) {
  // Returns null when the template yields no object, so callers must test the result.
  GameObject* obj = eng::Template::Get("main_scene/Fukidashi").Instantiate(canvas);
  if (!obj) return nullptr;
  if (auto* tail = obj->FindPath("Tail")) tail->SetActive(false);
  return obj;
}

void LoadTemplates() {
  eng::TemplateLibrary& templates = eng::Engine::Current().templates();
  templates.LoadFolder("shared");
}

}  // namespace

namespace StoryScenesBuilder {

void Register() {
  eng::SceneManager::Register("EndingScene", BuildEndingScene);
  eng::SceneManager::Register("CommentScene", BuildCommentScene);
}

void BuildEndingScene(eng::Scene&) {
  eng::SortingLayers::Set({"Default"});
  LoadTemplates();
  auto* root = GameObject::Create("EndingScene");
  SoundCR* sc = SoundCR::CreateSoundObject(nullptr, "", "Ambience_Tank");
  eng::SpriteRenderer* bg = Backdrop(root, "ED01_01");
  GameObject* canvas = NewCanvas(root);
  auto* cr = root->AddComponent<EndingSceneCR>();
  GameObject* bubble = NewBubble(canvas);
  if (bubble)
    if (auto* f = bubble->GetComponent<FukidashiCR>()) {
      // Page events go to the root because EndingSceneCR sits on it; without this the talks would
      // play but the scene's script would not run.
      f->_FukidashiEventReceiver = root;
      // The bubble stays for both talks.
      f->CloseAtEnd = false;
      cr->_FukidashiMain = f;
    }
  cr->_SC = sc;
  cr->_Canvas = canvas;
  cr->_SpriteR_BG = bg;
  GameObject* flash = FlashCR::Template().Instantiate(canvas);
  // This instance serves the opening flash; the template stored next makes a separate one for the
  // slow flash between the backgrounds.
  cr->_Flash = flash ? flash->GetComponent<FlashCR>() : nullptr;
  cr->_PrefabFlash = FlashCR::Template();
  cr->_SpriteAtlas = eng::Sprites::Atlas("endings");
  cr->_PrefabTextEndingTitle = eng::Template::Get("shared/EndingTitle");
  eng::Engine::Current().templates().PrepareSpritesForScreen();
}

void BuildCommentScene(eng::Scene&) {
  eng::SortingLayers::Set({"Default"});
  LoadTemplates();
  auto* root = GameObject::Create("CommentScene");
  SoundCR* sc = SoundCR::CreateSoundObject(nullptr, "", "Ambience_Tank");
  Backdrop(root, "CommentBackground");
  GameObject* canvas = NewCanvas(root);
  auto* cr = root->AddComponent<CommentSceneCR>();
  cr->PrefabFukidashi = eng::Template::Get("main_scene/Fukidashi");
  cr->Canvas = canvas;
  cr->SoundCR_ = sc;
  cr->PrefabFlash = FlashCR::Template();
  // The cover: shown at the start, it fades away to reveal the scene.
  if (GameObject* cover = eng::Template::Get("main_scene/FadeOut").Instantiate(canvas))
    cr->FadeOut = cover->GetComponent<HiddenController>();
  eng::Engine::Current().templates().PrepareSpritesForScreen();
}

}  // namespace StoryScenesBuilder
